#pragma once

#include "core/functions/json_read.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/company_info_model.h"
#include "data/store/store_answer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <cmath>
#include <optional>

// The closing form as the cashier filled it.
struct ClosingRequest {
    QString cashierName;
    QString userId;
    QString openingBalance;
    QString actualCash;
    QString notes;
};

// A closing that was saved: what its report opens with (the route's
// arguments) and the words about its journal (none: nothing to say).
struct ClosingDone {
    QVariantMap reportArgs;  // closure_id, closure_data (and online branch_name)
    QString journalError;
    QStringList journalNotes;
};

// The closures history's filters as set.
struct ClosuresHistoryQuery {
    QString cashier;
    QString closureId;
    std::optional<QDate> fromDate, toDate;
    // "all" or a branch id (a store whose closures belong to branches).
    QString branchFilter;
    std::optional<QString> ownBranch;  // the user's branch, for one who is no administrator
};

// A closure record's number, as the history's rows are keyed: -1 for a
// number with a fraction (no closure's).
inline qint64 closureKeyOf(const QVariantMap& record) {
    const double id = JsonRead::finiteDouble(record.value(QStringLiteral("id")));
    return id == std::trunc(id) ? qint64(id) : -1;
}

// One load of the history: its closures and their totals; a refusal's
// dialog title (empty: the usual error title).
struct ClosuresRead {
    SqlPagedRows<QVariantMap> rows;
    QVariantMap totals;
    QString errorTitle;
};

// Where the cashier's shift closing, its report and the closures history
// read and write: the local SQLite file (the closing in one transaction on a
// worker, the history read as it is shown) or the company server (the
// closing sent once, the history as it came).
class CashierClosureStore {
public:
    virtual ~CashierClosureStore() = default;

    // The company server's store (its routes, its paper's company).
    virtual bool online() const = 0;
    // The closing belongs to the installation's branch, and the history's
    // list to branches (the branch filter).
    virtual bool branches() const = 0;
    virtual QString homeRoute() const = 0;
    virtual QString reportRoute() const = 0;

    // --- the closing
    // The summary's returns the drawer paid out, by their kinds.
    virtual QStringList drawerReturns() const = 0;
    // The signed-in user's shift: done with its summary; refused with the
    // words to show; unreachable with how and the words.
    virtual void summary(const QString& userId, StoreReply<QVariantMap> reply) = 0;
    // Closes the shift: done; empty (a question let go, nothing sent);
    // refused with why; unreachable with how and why (it may be saved).
    virtual void close(const ClosingRequest& request, StoreReply<ClosingDone> reply) = 0;

    // --- the report
    // The company for the paper, read at the start; empty where the paper
    // reads it as it prints.
    virtual void company(StoreReply<CompanyInfoModel> reply) = 0;
    // The closing's report falls back on the last closure of the run when
    // its route hands over none.
    virtual bool keepsLastClosure() const = 0;

    // --- the history
    // An administrator's history offers the cashier and number searches.
    virtual bool showsSearchFields() const = 0;
    // A load leaves the page as it is while it reads (no loading layer over
    // a search field being typed in).
    virtual bool loadsBehindPage() const = 0;
    // Cleared filters list every closure again.
    virtual bool reloadsWhenCleared() const = 0;
    // One load: done with the closures and their totals; refused with the
    // words to show; unreachable with how and the words.
    virtual void history(const ClosuresHistoryQuery& query, StoreReply<ClosuresRead> reply) = 0;
    // Whether the newest load is still being read.
    virtual bool isLoadPending() const { return false; }
    // Drops a load still being read.
    virtual void dropLoad() {}
    // The history's details of a closure read again (a store whose list
    // holds them answers empty: the listed row is shown); refused with why.
    virtual void details(qint64 closureId, StoreReply<QVariantMap> reply) = 0;
};

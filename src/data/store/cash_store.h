#pragma once

#include "data/data_source/local/treasury/cash_kind.h"
#include "data/data_source/local/treasury/cash_movement_rows.h"
#include "data/model/cash_movement_statistics.h"
#include "data/model/company_info_model.h"
#include "data/store/store_answer.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <memory>
#include <optional>

// A cash box or bank as its add or edit form holds it. The texts are the
// fields' texts (never null); the bank's fields are empty for a cash box.
struct CashDraft {
    QVariant id;  // the edited row's, as the list gave it; null for an add
    QString nameAr, nameEn, description;
    QString accountNumber, iban, swiftCode, branchName, accountType;
    QString openingBalance;  // as typed
    std::optional<QString> accountId;
    bool active = true;
    bool isDefault = false;
    // The branch chosen on the form (the company server's boxes and banks).
    std::optional<QString> branch;
};

// One read of a movement screen: the day range of one cash box or bank.
struct CashMovementsAsked {
    QString id;
    std::optional<QDate> from, to;
};

// What a movement read brings. A store that holds the rows as they are shown
// (readsAsShown) brings none; statistics: the totals when the read gave them.
struct CashMovementsRead {
    std::shared_ptr<const CashMovementRows> rows;
    std::optional<CashMovementStatistics> statistics;
};

// The cash boxes and banks of one system: the local SQLite file (the rows
// and movements read there, each save one unit of work) or the company
// server (the branch's rows per request, the movements as one reply).
class CashStore {
public:
    virtual ~CashStore() = default;

    // The company server's store (the screens' route names and its papers).
    virtual bool online() const = 0;
    // Boxes and banks belong to branches: the lists filter and the forms choose one.
    virtual bool branches() const = 0;

    // --- the lists
    // Every row (as the list shows it, newest first): done, empty, refused,
    // or unreachable with how.
    virtual void list(CashKind kind, const std::optional<QString>& branch, StoreReply<QList<QVariantMap>> reply) = 0;
    // refused with why; unreachable: no reply (the row may still be there).
    virtual void remove(CashKind kind, const QString& id, StoreReply<> reply) = 0;

    // --- the forms
    // The asset accounts a box or bank may post to (maps with id, code,
    // names); a failed read answers refused and the form keeps its list.
    virtual void assetAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) = 0;
    // refused with the words to show; unreachable: no reply, nothing known.
    virtual void add(CashKind kind, const CashDraft& draft, StoreReply<> reply) = 0;
    virtual void edit(CashKind kind, const CashDraft& draft, StoreReply<> reply) = 0;

    // --- the movement screens
    // The rows are read as they are shown (a count, then the page on screen).
    virtual bool readsAsShown() const = 0;
    // One read: done or empty (with the rows unless read as shown), refused,
    // unreachable with how.
    virtual void movements(CashKind kind, const CashMovementsAsked& asked, StoreReply<CashMovementsRead> reply) = 0;
    virtual qsizetype shownCount() const { return 0; }
    virtual CashMovementRow shownAt(qsizetype row) const { (void)row; return {}; }
    virtual QVector<CashMovementRow> shownAll() const { return {}; }
    // The movements carry their reference numbers.
    virtual bool referenceNumbers() const = 0;
    // The company's record for the statement, when the store keeps it apart
    // from the paper's own read (done with none: the paper reads it).
    virtual void company(StoreReply<std::optional<CompanyInfoModel>> reply) = 0;
    // The logo file's bytes (empty: none, or not fetched).
    virtual void logo(const QString& name, StoreReply<QByteArray> reply) = 0;
    // A value of the rows that cannot be printed; empty when all can.
    virtual QString unprintable(const QVector<CashMovementRow>& rows, bool thermal) const {
        (void)rows, (void)thermal;
        return {};
    }
};

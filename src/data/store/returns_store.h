#pragma once

#include "data/data_source/local/returns/return_request.h"
#include "data/data_source/local/returns/return_side.h"
#include "data/data_source/local/returns/returns_register_rows.h"
#include "data/domain/returns/return_amounts.h"
#include "data/model/company_info_model.h"
#include "data/model/returns/saved_return.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// One load of a register: the rows, newest first as the store keeps them,
// or the query that reads them as they are shown (the local file), and the
// store's figures (none: the register counts the rows itself).
struct ReturnsRegisterLoad {
    bool ok = false;
    QString error;  // what the user is told when !ok
    QList<ReturnRegisterRow> rows;
    std::optional<SqlRowsQuery> query;
    std::optional<ReturnRegisterStatistics> statistics;
};

// The returns of one side (sales or purchases) of one system, for the
// return entry and the returns register: the local file or the company's
// server. The entry's replies are reply maps ("status", "message", data);
// an invalid QVariant, a return let go at the question of its retry
// (nothing sent); anything else means no reply came (a failed transport).
// Every answer runs only while receiver lives; the local store answers at
// once.
class ReturnsStore {
public:
    using Reply = std::function<void(const QVariant& reply)>;
    using Loaded = std::function<void(const ReturnsRegisterLoad& load)>;
    // A reply map ("status", "return_info", "return_details"), or anything
    // else when no reply came; failure then says why.
    using Details = std::function<void(const QVariant& reply, const QString& failure)>;
    // The printouts: done gets the error text (empty when the print went well).
    using Printed = std::function<void(const QString& error)>;
    virtual ~ReturnsStore() = default;

    virtual ReturnSide side() const = 0;
    // The company's server (its printouts take the company's record from it).
    virtual bool online() const = 0;
    // The company record the printouts head with; a store that has nothing
    // to fetch answers empty (a failed read answers nothing either).
    virtual void companyInfo(StoreReply<CompanyInfoModel> reply) = 0;

    // --- the entry
    // The values a return stores, and each one's name in the interface
    // language of the moment they are asked for.
    virtual QStringList reasons() const = 0;
    virtual QStringList refundMethods() const = 0;
    virtual QString reasonName(const QString& value) const = 0;
    virtual QString refundMethodName(const QString& value) const = 0;
    // The return records the signed-in user.
    virtual bool recordsUser() const = 0;
    // The entry shows its total with the invoice's tax (as the return books
    // it) rather than the lines' sum without it.
    virtual bool totalWithTax() const = 0;
    virtual void searchInvoice(const QString& code, QObject* receiver, Reply done) = 0;
    virtual void processReturn(const ReturnRequest& request, const ReturnAmounts& amounts, QObject* receiver,
                               Reply done) = 0;

    // --- the register
    // A register loads for one branch (branchOnly: the user's own, for a
    // user kept to it) and only once the branch is known.
    virtual bool branches() const = 0;
    virtual void load(const std::optional<QString>& branchOnly, QObject* receiver, Loaded done) = 0;
    virtual void details(const QString& returnId, QObject* receiver, Details done) = 0;
    // The returns that pass the filters and their figures, where the store
    // narrows them itself; none: the register narrows the loaded rows.
    virtual std::optional<ReturnsRegisterLoad> filtered(const ReturnRegisterFilters&) { return std::nullopt; }
    // Whether a row's stored refund method is the chosen one.
    virtual bool matchesRefund(const QString& stored, const QString& chosen) const = 0;
    // The refund method's row of the details dialog.
    virtual QString refundText(const QVariant& stored) const = 0;
    // The return of the loaded details as its printout takes it, or why
    // there is none.
    virtual SavedReturnRead savedReturn(const QVariantMap& details) const = 0;
};

/*
 * Declares the offline source of party statements, whose methods all run on the caller's thread.
 */
#pragma once

#include "data/store/statement_store.h"

// The party statements of the SQLite file (StatementHelper); a failure is
// logged and answered refused.
class LocalStatementStore : public StatementStore {
public:
    bool online() const override { return false; }
    // Holds because each method below calls its reply before it returns. A method changed to
    // answer later would break this promise.
    bool answersAtOnce() const override { return true; }

    void statement(const StatementAsked& asked, StoreReply<QVariantMap> reply) override;
    void unpaidInvoices(const StatementAsked& asked, StoreReply<QVariantList> reply) override;
    void unlinkedPayments(const StatementAsked& asked, StoreReply<QVariantList> reply) override;
    void link(const StatementAsked& asked, qint64 paymentId, qint64 invoiceId, StoreReply<> reply) override;
    void writeOff(const StatementAsked& asked, const std::optional<QString>& reason, double amount, StoreReply<> reply) override;
    void company(StoreReply<StatementCompany> reply) override;
};

#pragma once

#include "data/store/statement_store.h"

#include <QSet>

// The party statements of the company server. A link is sent only for ids
// this store's own lists offered for the party; a write-off goes on the
// send-once road (a write-off whose reply was lost is asked about before it
// is sent again).
class OnlineStatementStore : public StatementStore {
public:
    bool online() const override { return true; }
    bool answersAtOnce() const override { return false; }

    // "customer_id" (or "supplier_id"), "user_id", "branch_id", "from_date", "to_date".
    void statement(const StatementAsked& asked, StoreReply<QVariantMap> reply) override;
    void unpaidInvoices(const StatementAsked& asked, StoreReply<QVariantList> reply) override;
    void unlinkedPayments(const StatementAsked& asked, StoreReply<QVariantList> reply) override;
    // Refused (nothing sent) unless both ids came in this party's own lists
    // of unpaid invoices and unlinked payments.
    void link(const StatementAsked& asked, qint64 paymentId, qint64 invoiceId, StoreReply<> reply) override;
    void writeOff(const StatementAsked& asked, const std::optional<QString>& reason, double amount, StoreReply<> reply) override;
    // The company's row of "/company_info/viewcompanyinfo.php" and its logo's bytes.
    void company(StoreReply<StatementCompany> reply) override;

    // The shortest text that reads back as v; whole numbers keep one decimal ("150.0").
    static QString amountText(double v);

private:
    void list(const StatementAsked& asked, bool invoices, StoreReply<QVariantList> reply);

    QSet<QString> m_offeredInvoices, m_offeredPayments;
};

#pragma once

#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/store/purchases_register_store.h"

// The purchase invoices of the SQLite file: the lists as paged queries (the
// filters in SQL), an invoice, its lock and its line corrections through
// LocalPurchasesInvoiceData (its refusals answered with its words).
class LocalPurchasesRegisterStore : public PurchasesRegisterStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool confirmsRemovedLine() const override { return false; }

    void prepare(StoreReply<> reply) override { reply(StoreAnswer<>::done()); }
    std::optional<CompanyInfoModel> company() const override { return std::nullopt; }
    bool companyKnown() const override { return true; }

    void load(const std::optional<QString>& branch, StoreReply<PurchasesRegisterList> reply) override;
    PurchasesRegisterList byNumber(const QString& text) const override;
    PurchasesRegisterList filtered(const InvoiceRegisterRules::Filters& f) const override;
    void invoice(qint64 invoiceId, const QDateTime& now, StoreReply<PurchaseInvoiceRead> reply) override;

    void removeLine(qint64 lineId, StoreReply<> reply) override;
    void updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) override;
    // A line of nothing, or at no price, is refused before it reaches the file.
    void addLine(const PurchaseRegisterNewLine& line, StoreReply<> reply) override;

private:
    PurchasesRegisterList rowsOf(SqlRowsQuery query) const;

    LocalPurchasesInvoiceData m_data;
};

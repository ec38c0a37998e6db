#pragma once

#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/store/sales_register_store.h"

// The sales invoices of the SQLite file: the lists as paged queries (the
// filters in SQL), an invoice and its line changes through
// LocalSalesInvoiceData (its refusals answered with its words), the papers
// from the file as it holds them now.
class LocalSalesRegisterStore : public SalesRegisterStore {
public:
    LocalSalesRegisterStore();

    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool closedShiftLocksLines() const override { return false; }

    void prepare(StoreReply<> reply) override { reply(StoreAnswer<>::done()); }
    bool companyKnown() const override { return true; }

    void load(const std::optional<QString>& branch, StoreReply<SalesRegisterList> reply) override;
    SalesRegisterList byNumber(const QString& text) const override;
    SalesRegisterList filtered(const InvoiceRegisterRules::Filters& f) const override;
    void invoice(qint64 invoiceId, StoreReply<SalesInvoiceRead> reply) override;

    void removeLine(qint64 lineId, StoreReply<std::optional<qint64>> reply) override;
    void updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) override;
    void addLine(const SalesRegisterNewLine& line, StoreReply<> reply) override;

    void paperHead(StoreReply<SalesRegisterPaperHead> reply) override;
    void reprint(const SalesInvoiceModel& shown, const QDateTime& now, StoreReply<SalesInvoiceReprint> reply) override;

private:
    SalesRegisterList rowsOf(SqlRowsQuery query) const;

    LocalSalesInvoiceData m_data;
};

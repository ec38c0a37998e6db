#pragma once

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/store/purchases_register_store.h"

#include <QList>

#include <functional>

// The purchase invoices the company server keeps: its list (in its order)
// per load, held here and narrowed in memory, the branch among the filters;
// an invoice and its line changes through OnlinePurchasesInvoiceData; the
// company record the papers head with, read once the register opens.
class OnlinePurchasesRegisterStore : public PurchasesRegisterStore {
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool confirmsRemovedLine() const override { return true; }

    void prepare(StoreReply<> reply) override;
    std::optional<CompanyInfoModel> company() const override { return m_company; }
    bool companyKnown() const override { return m_company.has_value(); }

    void load(const std::optional<QString>& branch, StoreReply<PurchasesRegisterList> reply) override;
    PurchasesRegisterList byNumber(const QString& text) const override;
    PurchasesRegisterList filtered(const InvoiceRegisterRules::Filters& f) const override;
    void invoice(qint64 invoiceId, const QDateTime& now, StoreReply<PurchaseInvoiceRead> reply) override;

    void removeLine(qint64 lineId, StoreReply<> reply) override;
    void updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) override;
    // The line goes to the installation's branch (not the invoice's nor the
    // branch filter's); without one it is refused.
    void addLine(const PurchaseRegisterNewLine& line, StoreReply<> reply) override;

    // The rows of the last load.
    const QList<OnlineInvoiceRow>& heldRows() const { return m_rows; }
    // The company record forgotten (a register opened while it could not be read).
    void forgetCompanyForTesting() { m_company.reset(); }
    // Where the list request goes (the data source in the program).
    using ListSource = std::function<void(const Crud::FormFields& fields, QObject* receiver, OnlineEndpoints::Done done)>;
    void setListSourceForTesting(ListSource source) { m_listSource = std::move(source); }

private:
    StoreAnswer<PurchasesRegisterList> takeListReply(const CrudResult& r);
    PurchasesRegisterList held(const QList<OnlineInvoiceRow>& rows) const;

    OnlinePurchasesInvoiceData m_data{nullptr};
    std::optional<CompanyInfoModel> m_company;
    QList<OnlineInvoiceRow> m_rows;
    ListSource m_listSource;
};

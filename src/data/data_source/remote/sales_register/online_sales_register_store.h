#pragma once

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/company_info_model.h"
#include "data/store/sales_register_store.h"

#include <QList>

#include <functional>
#include <optional>

// The sales invoices the company server keeps: its list (in its order) per
// load, held here and narrowed in memory, the branch among the filters; an
// invoice and its line changes through OnlineSalesInvoiceData; the papers
// headed by the company record read once the register opens.
class OnlineSalesRegisterStore : public SalesRegisterStore {
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool closedShiftLocksLines() const override { return true; }

    void prepare(StoreReply<> reply) override;
    bool companyKnown() const override { return m_company.has_value(); }

    void load(const std::optional<QString>& branch, StoreReply<SalesRegisterList> reply) override;
    SalesRegisterList byNumber(const QString& text) const override;
    SalesRegisterList filtered(const InvoiceRegisterRules::Filters& f) const override;
    void invoice(qint64 invoiceId, StoreReply<SalesInvoiceRead> reply) override;

    void removeLine(qint64 lineId, StoreReply<std::optional<qint64>> reply) override;
    void updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) override;
    void addLine(const SalesRegisterNewLine& line, StoreReply<> reply) override;

    void paperHead(StoreReply<SalesRegisterPaperHead> reply) override;
    void reprint(const SalesInvoiceModel& shown, const QDateTime& now, StoreReply<SalesInvoiceReprint> reply) override;

    // The fields of the list request: "user_type", then the branch's
    // "branch_id" when there is one.
    static Crud::FormFields listFields(const std::optional<QString>& branch);
    // A list reply as Crud::postListData hands it over, read as load answers it.
    StoreAnswer<SalesRegisterList> takeListReply(const CrudResult& r);
    // The rows of the last load.
    const QList<OnlineInvoiceRow>& heldRows() const { return m_rows; }

    // Where the list and the detail requests go (the data source in the program).
    using ListSource = std::function<void(const Crud::FormFields& fields, QObject* receiver, OnlineSalesInvoiceData::Done done)>;
    using DetailLoader = std::function<void(qint64 invoiceId, QObject* receiver, OnlineSalesInvoiceData::DetailDone done)>;
    void setListSourceForTesting(ListSource source) { m_listSource = std::move(source); }
    void setDetailLoaderForTesting(DetailLoader loader) { m_detailLoader = std::move(loader); }
    // The company record forgotten (a register opened while it could not be read).
    void forgetCompanyForTesting() { m_company.reset(); }

private:
    // The company's logo from the server; a failed fetch only drops it.
    void withLogo(QObject* receiver, std::function<void(const QImage&)> next) const;
    SalesRegisterList held(QList<OnlineInvoiceRow> rows) const;

    OnlineSalesInvoiceData m_data{nullptr};
    std::optional<CompanyInfoModel> m_company;
    QList<OnlineInvoiceRow> m_rows;
    ListSource m_listSource;
    DetailLoader m_detailLoader;
};

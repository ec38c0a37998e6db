#pragma once

#include "core/class/newest_load.h"
#include "controller/quote_register/quote_register_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/company_info_model.h"

#include <QHash>
#include <QTimer>

// The online quotation register: the server's list (the branch's, or every
// branch's for an administrator), a quotation's lines on a tap, the branch
// filter, reprint, delete, and the conversion into a sales invoice through
// the online sale's one request, under its pending mark.
class OnlineQuoteInvoiceViewControllerImp : public QuoteRegisterController {
    Q_OBJECT
public:
    static constexpr int kBranchFilterDelayMs = 500;

    explicit OnlineQuoteInvoiceViewControllerImp(QObject* parent = nullptr);

    void onInit() override;
    // While the branches load, the start's own load is still to come.
    void onRevisit() override {
        if (!m_branches.isLoadingBranches()) getData();
    }

    BranchesMixin& branches() { return m_branches; }
    QString branchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> companyInfo;

    bool isOnline() const override { return true; }
    void getData() override;
    void selectQuote(int position) override;
    void loadQuoteDetails(qint64 id) override;
    void reprintQuote(const QuoteInvoiceModel& quote) override;
    void deleteQuote(qint64 id) override;
    void convertToSalesInvoice(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                               const QString& paymentType, const QString& paymentMethod) override;

    void applyBranchFilter(const QString& value);
    void applyFilters();

    // The sale a conversion posts (the online sale's request), from the
    // quotation's amounts and the lines given.
    static OnlineSaleInput saleOf(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines,
                                  const QString& paymentType, const QString& paymentMethod);
    // The preference that holds the pending mark of quotation id's sale.
    static QString pendingKey(qint64 quoteId);

private:
    void _loadCompanyInfo();
    void printWith(const QuoteInvoiceModel& quote);
    void printWithCompany(const QuoteInvoiceModel& quote);
    void postSale(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                  const QList<QuoteInvoiceDetailModel>& lines, const QString& paymentType, const QString& paymentMethod);
    void afterSale(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                   const QList<QuoteInvoiceDetailModel>& lines, const QString& invoiceId, const QString& paymentMethod,
                   const QString& branchId);
    void _sendConvertedInvoiceToZatca(const QList<QuoteInvoiceDetailModel>& lines, const QString& invoiceId,
                                      const QuoteInvoiceModel& quote);

    BranchesMixin m_branches{this};
    OnlineQuoteInvoiceData m_data;
    OnlineSalesInvoiceData m_sales{nullptr};
    QHash<qint64, QuoteInvoiceModel> m_records;
    QTimer m_filterTimer;
    NewestLoad m_loads;
};

using OnlineQuoteInvoiceViewController = OnlineQuoteInvoiceViewControllerImp;

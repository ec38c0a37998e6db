#pragma once

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data.h"
#include "data/model/company_info_model.h"

#include <optional>

// The online system's quotation cart: the company's information for the
// printed quotation and the customers of the installation's branch from the
// company server, the quotation stored there.
class OnlineQuoteCartController : public QuoteCartController {
    Q_OBJECT
public:
    static inline const QString kCartKey = QStringLiteral("online_quote_cart_items");
    // The mark of a quotation sent and not yet answered (its own file).
    static inline const QString kPendingKey = QStringLiteral("online_quote_pending");

    explicit OnlineQuoteCartController(QObject* parent = nullptr);

    std::optional<CompanyInfoModel> companyInfo;

    // The company, the stored lines, then the customers.
    void onInit() override;
    void loadCompanyInfo();
    void _loadCustomers();
    // The installation's branch, "1" when none is chosen.
    static QString getCurrentBranchId();

    QString cartKey() const override { return kCartKey; }
    bool isOnline() const override { return true; }
    const OnlineSaleGuard& guard() const { return m_guard; }

protected:
    void _store(const QuoteToStore& quote, std::function<void(const QVariantMap&)> done) override;
    void _printStored(qint64 id, std::function<void(const PrintOutcome&)> done) override;
    QString _numberLine(const QString& id) const override;

private:
    OnlineQuoteInvoiceData m_data;
    // A quotation whose answer never came is looked up before it is sent again.
    OnlineSaleGuard m_guard;
};

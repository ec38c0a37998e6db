#pragma once

#include "data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data.h"
#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "data/store/quote_cart_store.h"

#include <QObject>
#include <QVariantList>

// The online quotation cart's store: the customers of the installation's
// branch and the company's information from the company server, the
// quotation sent there once (a quotation whose answer never came is looked
// up before it is sent again).
class OnlineQuoteCartStore : public QuoteCartStore {
public:
    static inline const QString kCartKey = QStringLiteral("online_quote_cart_items");
    // The mark of a quotation sent and not yet answered (its own file).
    static inline const QString kPendingKey = QStringLiteral("online_quote_pending");

    OnlineQuoteCartStore();

    bool online() const override { return true; }
    QString cartKey() const override { return kCartKey; }

    void company(StoreReply<CompanyInfoModel> reply) override;
    void customers(StoreReply<QList<CustomersModel>> reply) override;
    void save(const QuoteToStore& quote, StoreReply<QString> reply) override;
    void printed(qint64 id, StoreReply<QuoteToPrint> reply) override;

    const OnlineSaleGuard& guard() const { return m_guard; }
    // The installation's branch, "1" when none is chosen.
    static QString getCurrentBranchId();
    // The lines as the server's item maps ("product_id" ... "addons_price").
    static QVariantList itemsOf(const QList<NewQuoteLine>& lines);

private:
    OnlineQuoteInvoiceData m_data;
    OnlineSaleGuard m_guard;
    // The company as its start read it, for the paper.
    std::optional<CompanyInfoModel> m_company;
};

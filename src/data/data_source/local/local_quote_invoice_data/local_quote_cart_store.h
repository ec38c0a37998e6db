#pragma once

#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "data/store/quote_cart_store.h"

// The local quotation cart's store: customers from the database, the
// quotation stored in one transaction that records the kept cart's mark,
// printed from what was committed.
class LocalQuoteCartStore : public QuoteCartStore {
public:
    static inline const QString kCartKey = QStringLiteral("quote_cart_items");
    // The kept cart's mark, recorded by the quotation's transaction.
    static inline const QString kCartMarkKey = QStringLiteral("quote_cart_mark");

    bool online() const override { return false; }
    QString cartKey() const override { return kCartKey; }

    std::optional<QString> keptCartSaved() override { return m_cartMark.takeStored(); }
    QList<QPair<QString, QString>> alongside() const override { return m_cartMark.alongside(); }
    void cartCleared() const override { m_cartMark.forget(); }

    void company(StoreReply<CompanyInfoModel> reply) override { reply(StoreAnswer<CompanyInfoModel>::empty()); }
    void customers(StoreReply<QList<CustomersModel>> reply) override;
    void save(const QuoteToStore& quote, StoreReply<QString> reply) override;
    void printed(qint64 id, StoreReply<QuoteToPrint> reply) override;

private:
    LocalQuoteInvoiceData m_data;
    StoredCartMark m_cartMark{kCartKey, kCartMarkKey, CartMarks::Document::Quotation};
};

#pragma once

#include "controller/sales/stored_cart_mark.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"

// The local system's quotation cart: customers from the database, the
// quotation stored in one transaction by the local store, printed from what
// was committed.
class LocalQuoteCartController : public QuoteCartController {
    Q_OBJECT
public:
    static inline const QString kCartKey = QStringLiteral("quote_cart_items");
    // The stored cart's mark, recorded by the quotation's transaction.
    static inline const QString kCartMarkKey = QStringLiteral("quote_cart_mark");

    explicit LocalQuoteCartController(QObject* parent = nullptr);

    // The stored lines, then the customers; a stored cart whose mark is on a
    // saved quotation is not restored, and the user is told which it became.
    void onInit() override;
    void _loadCustomers();

    QString cartKey() const override { return kCartKey; }
    bool isOnline() const override { return false; }

protected:
    void _store(const QuoteToStore& quote, std::function<void(const QVariantMap&)> done) override;
    void _printStored(qint64 id, std::function<void(const PrintOutcome&)> done) override;
    QString _numberLine(const QString& id) const override;
    QList<QPair<QString, QString>> _storedAlongside() const override { return m_cartMark.alongside(); }
    void _cartCleared() const override { m_cartMark.forget(); }

private:
    LocalQuoteInvoiceData m_data;
    StoredCartMark m_cartMark{kCartKey, kCartMarkKey, CartMarks::Document::Quotation};
};

#pragma once

#include "controller/sales/sale_stock.h"
#include "data/domain/sales/sale_completion.h"
#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "controller/sales/sales_cart_base.h"
#include "data/model/cart_items_model.h"
#include "data/model/customers_model.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class SalesInvoicePrinter;

// The cart of the local point of sale: a sale is written to the local store
// with its journal entry in one transaction (SaleCompletion), a return's
// credit is read from the store, and the company is company_info's row.
class LocalSalesCartController : public SalesCartBase {
    Q_OBJECT
public:
    // The mark of the cart being sold, stored in the same write as the cart
    // and recorded by the sale's transaction with the invoice.
    static inline const QString kCartMarkKey = QStringLiteral("sales_cart_mark");

    explicit LocalSalesCartController(QObject* parent = nullptr);
    ~LocalSalesCartController() override;

    // A stored cart whose mark is already on an invoice (the program stopped
    // between the sale and the emptied cart) is not restored: the cashier is
    // told which invoice it became.
    void onInit() override;
    void _storeCart() const override;
    void _dropStoredCart() const override;

    void fetchExchangeInvoiceAmount(const QString& returnNumber) override;

    // Checks the sale, writes it with its journal entry in one transaction,
    // then prints (the first only), hands it to e-invoicing, opens the
    // success dialog and empties the cart. A refusal or failure leaves the
    // cart as it was; a save asked for while one runs is ignored.
    // What the local store's stock routine lets the sale take of the item.
    std::optional<double> stockToSell(const ItemsModel& item, const std::optional<QString>& unit,
                                      const QList<ItemUnit>&) const override {
        return SaleStock::local(item.itemsId.value_or(QString()), unit);
    }
    void saveAndPrintInvoice() override;
    void saveInvoice() override;
    // Hands the saved sale to e-invoicing when it is linked and active.
    void _sendToZatcaIfEnabled(const SavedSale& sale);
    // Prints the sale saved last, not the cart (which is empty by then),
    // when it is the invoice asked for. Empty when printed, else why not.
    QString printInvoice(qint64 invoiceId);
    // The sale saved last, kept for printing after the cart was cleared.
    std::optional<SavedSale> lastSavedSale;
    // The printer used; the registered SalesInvoicePrinter when none is set.
    void setPrinter(SalesInvoicePrinter* printer) { m_printer = printer; }

    // The first row of company_info, read once per controller (empty when
    // there is none or the read fails).
    QVariantMap _companyInfo() override;

protected:
    QString _homeRoute() const override { return QStringLiteral("/localHome"); }

private:
    void _save(bool print);
    void _commitSale(bool print);
    // The committed sale with what only the till knows: the customer, the
    // tax switch and the cash received and given back.
    SavedSale _savedSale(SavedSale kept) const;
    // The dialog of a sale that was not written; the cart keeps the sale.
    static void _showRefusal(SaleRefusal why, const QString& message);
    // The mark the sale's transaction records; a stored cart without it (one
    // an older run stored) gets it in its own write, before the sale.
    QString _markForSale();

    SalesInvoicePrinter* m_printer = nullptr;
    // The cart's mark, drawn when a cart is stored for the first time since
    // it was emptied: it goes with every write of the cart, so a sale needs
    // no write of its own before its transaction.
    StoredCartMark m_cartMark;

    std::optional<QVariantMap> m_companyInfoCache;
    // The sale being saved as it was admitted: the company row it was
    // checked against and its customer's balance.
    std::optional<SaleAdmission> m_admission;
};

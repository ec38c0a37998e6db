#pragma once

#include "controller/sales/sales_cart_base.h"
#include "data/model/company_info_model.h"
#include "data/model/saved_sale.h"
#include "data/store/sales_cart_store.h"
#include "documents/sales_print/sales_invoice_printer.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class StoredCartMark;

// The cart of either system's point of sale (the lines, fields, totals,
// stored copy and display are the shared cart's), saved through its
// system's store. A save checks the cart, then what the store needs (the
// company row and a card sale's bank, or a branch), then the cash received
// and a credit customer's limit, and sends it; after a saved sale it prints
// (the first copy only), hands the sale to e-invoicing, books the journal
// summary where the store sends it apart, shows the success dialog and
// empties the cart. A refusal or failure leaves the cart as it was; a save
// asked for while one runs does nothing. The local cart keeps a mark with
// its stored lines that the invoice records, so a restart never restores a
// cart already sold.
class SalesCartController : public SalesCartBase {
    Q_OBJECT
public:
    // The local cart's mark, stored in the same write as the cart and
    // recorded by the sale's transaction with the invoice.
    static inline const QString kCartMarkKey = QStringLiteral("sales_cart_mark");

    explicit SalesCartController(std::unique_ptr<SalesCartStore> store, QObject* parent = nullptr);
    ~SalesCartController() override;

    SalesCartStore& store() const { return *m_store; }

    // Online: the company record (not awaited) and the branch warning; then
    // the shared start (rate, received amount, the stored lines). A stored
    // cart whose mark is already on an invoice (the program stopped between
    // the sale and the emptied cart) is not restored: the cashier is told
    // which invoice it became.
    void onInit() override;
    void _storeCart() const override;
    void _dropStoredCart() const override;

    // The company record the store fetched (none where it fetches none).
    std::optional<CompanyInfoModel> companyInfo;
    void loadCompanyInfo();
    // Warns on the next turn of the event loop when no branch is selected.
    void checkBranchAvailability();
    // A till page was built on this cart. Home and the menu push their pages
    // on top, so the route keeps its cart while an older page of it stays in
    // the stack and onInit does not run again: every page after the first
    // warns again (each opening of a till with branches checks the branch).
    void pageOpened() {
        if (m_pages++ > 0 && m_store->branches()) checkBranchAvailability();
    }

    void fetchExchangeInvoiceAmount(const QString& returnNumber) override;

    // What a line may take of the item's stock: the unit's stock as the
    // server's item rows carry it, or what the local store's stock routine
    // lets the sale take.
    std::optional<double> stockToSell(const ItemsModel& item, const std::optional<QString>& unit,
                                      const QList<ItemUnit>& units) const override;
    void saveAndPrintInvoice() override;
    void saveInvoice() override;
    bool savesAtOnce() const override { return !m_store->online(); }

    // The sale as it would be saved now.
    SaleDraft draft() const;
    // Prints the sale saved last, not the cart (which is empty by then),
    // when it is the invoice asked for; without a printer that is a failure.
    // Empty when printed, else why not.
    QString printInvoice(qint64 invoiceId);
    // The sale saved last, kept for printing after the cart was cleared.
    std::optional<SavedSale> lastSavedSale;
    // The printer used; the registered one of the store's system when none
    // is set.
    void setPrinter(SalesInvoicePrinter* printer) { m_printer = printer; }

    QVariantMap _companyInfo() override { return m_store->companyShown(companyInfo); }

Q_SIGNALS:
    // A sale the store holds, after its after-save steps.
    void saleSaved(const QString& invoiceId);

protected:
    QString _homeRoute() const override { return m_store->homeRoute(); }

private:
    void _save(bool print);
    void _post(bool print);
    void _afterSave(const SavedSale& sale, bool print);
    void _tellPrintFailure(const SavedSale& sale, const QString& failure) const;
    // Hands the saved sale to e-invoicing when it is linked and active.
    void _sendEInvoice(const SavedSale& sale);
    void _signEInvoiceHere(const SavedSale& sale);
    void _sendEInvoiceToServer(const SavedSale& sale);
    // The printer set on the cart, else the registered one.
    SalesInvoicePrinter* _printer() const;

    std::unique_ptr<SalesCartStore> m_store;
    // The cart's mark, drawn when a cart is stored for the first time since
    // it was emptied: it goes with every write of the cart, so a sale needs
    // no write of its own before its transaction.
    std::unique_ptr<StoredCartMark> m_cartMark;
    QPointer<SalesInvoicePrinter> m_printer;
    bool m_dropMarkWithCart = false;
    int m_pages = 0;
};

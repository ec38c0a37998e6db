#pragma once

#include "controller/sales/sale_stock.h"
#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "controller/sales/sales_cart_base.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/company_info_model.h"
#include "data/model/saved_sale.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <optional>

#include "documents/sales_print/online_sales_invoice_printer.h"

// The cart of the online point of sale. The lines, fields, totals, stored
// copy and display are the shared cart's; a sale is one request to the
// company server (through OnlineSaleGuard, so that a retry never records it
// twice), a return's credit and the company record come from the server,
// and the device must have a default branch to sell.
class OnlineSalesCartController : public SalesCartBase {
    Q_OBJECT
public:
    // The mark of a sale whose answer never came, beside "sales_cart_items".
    static inline const QString kPendingKey = QStringLiteral("sales_cart_pending_sale");

    explicit OnlineSalesCartController(QObject* parent = nullptr);
    ~OnlineSalesCartController() override;

    // The company record (not awaited), the branch warning, then the shared
    // start (rate, received amount, the stored lines).
    void onInit() override;

    std::optional<CompanyInfoModel> companyInfo;
    void loadCompanyInfo();
    // Warns on the next turn of the event loop when no branch is selected.
    void checkBranchAvailability();
    // A till page was built on this cart. Home and the menu push their pages
    // on top, so the route keeps its cart while an older page of it stays in
    // the stack and onInit does not run again: every page after the first
    // warns again (each opening of the till checks the branch).
    void pageOpened() {
        if (m_pages++ > 0) checkBranchAvailability();
    }
    // The preference "selected_branch_id", or "1" when unset.
    static QString getCurrentBranchId();

    void fetchExchangeInvoiceAmount(const QString& returnNumber) override;

    // Checks the cart, posts it, then prints (the first only), hands it to
    // e-invoicing, posts its journal summary, shows the success dialog and
    // empties the cart. A save asked for while one runs does nothing.
    // The unit's stock as the server's item rows carry it.
    std::optional<double> stockToSell(const ItemsModel& item, const std::optional<QString>& unit,
                                      const QList<ItemUnit>& units) const override {
        return SaleStock::online(units.isEmpty() ? item.units.value_or(QList<ItemUnit>()) : units, unit);
    }
    void saveAndPrintInvoice() override;
    void saveInvoice() override;
    bool savesAtOnce() const override { return false; }

    // The sale as the request takes it, from the cart's values now.
    OnlineSaleInput saleInput() const;
    // Yes at once unless a credit sale for a customer passes his limit; then
    // the question (or the refusal) decides.
    void _creditLimitPrecheck(std::function<void(bool)> decided);
    void _sendToZatcaIfEnabled(const SavedSale& sale);
    // Prints the sale saved last when it is the invoice asked for; without a
    // printer that is a failure. Empty when printed, else why not.
    QString printInvoice(qint64 invoiceId);
    // The sale saved last: what the cart sent, the number the server
    // answered and the moment it did, kept for printing after the cart was
    // cleared.
    std::optional<SavedSale> lastSavedSale;
    // The printer used; the registered OnlineSalesInvoicePrinter when none is set.
    void setPrinter(OnlineSalesInvoicePrinter* printer) { m_printer = printer; }

    QVariantMap _companyInfo() override;
    // After an accepted sale the stored lines and the sale's mark go in one
    // write, so no stop in between can leave either without the other.
    void _dropStoredCart() const override;
    const OnlineSaleGuard& guard() const { return m_guard; }
    OnlineSalesInvoiceData& data() { return m_data; }

Q_SIGNALS:
    // A sale the server holds, after its after-save steps.
    void saleSaved(const QString& invoiceId);

private:
    void _save(bool print);
    void _post(bool print);
    // sent and costCenter are what the request went with.
    void _afterSave(const QString& answeredId, bool print, SavedSale sale, const OnlineSaleInput& sent,
                    std::optional<qint64> costCenter);
    void _postJournalSummary(const SavedSale& sale, const OnlineSaleInput& sent, std::optional<qint64> costCenter);
    QString _homeRoute() const override { return QStringLiteral("/onlineHome"); }
    // The record of the sale the cart sends now, without its number and time.
    SavedSale _savedSale(const OnlineSaleInput& input) const;

    OnlineSalesInvoiceData m_data;
    OnlineSaleGuard m_guard;
    QPointer<OnlineSalesInvoicePrinter> m_printer;
    // The printer set on the cart, else the registered one.
    OnlineSalesInvoicePrinter* _printer() const;
    bool m_dropMarkWithCart = false;
    int m_pages = 0;
};

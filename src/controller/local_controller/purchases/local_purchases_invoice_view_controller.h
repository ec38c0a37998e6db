#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/purchases/purchases_register_rows.h"
#include "data/model/purchase_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The register of the local purchase invoices: every invoice newest first, a
// working list narrowed by number or by date, supplier and payment method,
// the invoice shown with its lines, its 24-hour edit window, the line
// corrections through the store and the two printouts (one invoice, the
// working list).
//
// After a line change the shown invoice is read again from the store, and
// its row in both lists follows: the stored totals are the right ones, and a
// later search, filter pass or list printout must show them.
class LocalPurchasesInvoiceViewControllerImp : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit LocalPurchasesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~LocalPurchasesInvoiceViewControllerImp() override;

    void onInit() override;

    // The time the edit window is measured against; the system clock when unset.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // The pause of a filter pass (500 ms in the program).
    void setFilterDelayForTesting(int ms) { m_filterDelayMs = ms; }

    // --- state the page reads (and, for the filters, sets) ------------------
    LocalPurchasesInvoiceData invoiceData;
    StatusRequest statusRequest = StatusRequest::none;
    QList<PurchaseRegisterRow> allInvoices;
    QList<PurchaseRegisterRow> filteredInvoices;
    std::optional<PurchaseInvoiceModel> currentInvoice;
    int currentIndex = 0;
    bool isExpired = false;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;
    std::optional<QString> supplierFilter;
    std::optional<QString> paymentFilter;
    bool isFilterActive = false;
    bool isFiltering = false;
    int visibleCount = 10;
    TextEditingController invoiceSearchController{QString()};
    bool isPrinting = false;
    bool isPrintingList = false;

    // Lets the page ask for a repaint after changing visibleCount.
    void refresh() { Q_EMIT changed(); }

    // --- operations ----------------------------------------------------------
    // Invokable by name: the entry page reloads the register after a save.
    Q_INVOKABLE void getData();
    void loadInvoiceDetails(qint64 invoiceId);
    void filterByInvoiceNumber(const QString& text);
    void applyFilters();
    void clearAllFilters();
    void nextInvoice();
    void previousInvoice();
    void firstInvoice();  // the oldest of the working list
    void lastInvoice();   // the newest
    void goToAddInvoice();
    void deleteInvoiceDetail(qint64 lineId);
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice);
    void addNewItemToInvoice(qint64 invoiceId, qint64 itemId, const QString& itemName, const QString& unit,
                             double quantity, double lineTotal, double unitPrice);

    // The reprint of the shown invoice and the printout of the working list
    // (done runs once the output step has answered).
    void printInvoice(std::function<void()> done = {});
    void printFilteredInvoices(std::function<void()> done = {});

    // The invoices of allInvoices that pass the date, supplier and payment criteria.
    QList<PurchaseRegisterRow> passingFilters() const;
    // created_at as a local wall-clock key (microseconds, comparable);
    // none when it is empty or unreadable.
    static std::optional<qint64> savedAtKey(const QString& createdAt);

Q_SIGNALS:
    // A filter pass has finished.
    void filtered();

private:
    void showFirstOf();
    void writeBack(const PurchaseInvoiceModel& invoice);
    void reloadCurrent();
    bool lineEditAllowed(const QString& permission) const;

    Clock m_clock;
    int m_filterDelayMs = 500;
};

using LocalPurchasesInvoiceViewController = LocalPurchasesInvoiceViewControllerImp;

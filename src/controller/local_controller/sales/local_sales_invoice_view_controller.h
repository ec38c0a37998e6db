#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/data_source/local/sales/sales_register_rows.h"
#include "data/model/sales_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class MyServices;

// The register of the local sales invoices: every invoice newest first, a
// working list narrowed by number or by date, customer and payment method,
// the invoice shown with its lines and add-ons, its 24-hour edit window, the
// line edits through the store and the two printouts (one invoice, the
// working list).
//
// After any line change the shown invoice is read again from the store: its
// stored totals are the only right ones (tax-inclusive prices, a discount
// taken on total plus tax), and a reprint must print what was saved.
class LocalSalesInvoiceViewControllerImp : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit LocalSalesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~LocalSalesInvoiceViewControllerImp() override;

    void onInit() override;

    // The time the edit window is measured against; the system clock when unset.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // The pause of a filter pass (500 ms in the program).
    void setFilterDelayForTesting(int ms) { m_filterDelayMs = ms; }

    // --- state the page reads (and, for the filters, sets) ------------------
    LocalSalesInvoiceData invoiceData;
    StatusRequest statusRequest = StatusRequest::none;
    // The lists hold what the register shows of each invoice; the shown
    // invoice is read whole.
    QList<SalesRegisterRow> invoices;
    QList<SalesRegisterRow> filteredInvoices;
    std::optional<SalesInvoiceModel> currentInvoice;
    int currentIndex = 0;
    bool isInvoiceLocked = false;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;
    std::optional<QString> customerFilter;
    std::optional<QString> paymentFilter;
    bool hasActiveFilters = false;
    bool isFiltering = false;
    int visibleCount = 10;
    TextEditingController invoiceSearchController;
    bool isPrinting = false;
    bool isPrintingList = false;

    // Whether the shown invoice refuses line changes on the page: past its
    // window when loaded, or counted by a closed cashier shift.
    bool currentLinesLocked() const;
    // Lets the page ask for a repaint after changing visibleCount.
    void refresh() { Q_EMIT changed(); }

    // --- operations ----------------------------------------------------------
    void getData();
    void loadInvoiceDetails(qint64 invoiceId);
    void applyFilters();
    void filterByInvoiceNumber(const QString& text);
    void clearAllFilters();
    void nextInvoice();
    void previousInvoice();
    void firstInvoice();  // the oldest of the working list
    void lastInvoice();   // the newest
    void goToAddInvoice();
    void deleteInvoiceDetail(qint64 lineId);
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice);
    void addNewItemToInvoice(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& itemName,
                             const QString& unit, double addonsTotal, double quantity, double lineTotal,
                             double unitPrice);

    // The reprint of the shown invoice and the printout of the working list
    // (asynchronous: done once the output step has answered).
    void printInvoice(std::function<void()> done = {});
    void printFilteredInvoices(std::function<void()> done = {});

    // Whole minutes from created_at to now; none when created_at is empty or unreadable.
    static std::optional<qint64> minutesSince(const QString& createdAt, const QDateTime& now);
    // created_at read as a local date-time (UTC marks converted); invalid when unreadable.
    static QDateTime readCreatedAt(const QString& createdAt);

Q_SIGNALS:
    // A filter pass has finished.
    void filtered();

private:
    void showFirstOf();
    void writeBack(const SalesInvoiceModel& invoice);
    void reloadCurrent();
    bool lineEditAllowed(const QString& permission) const;
    void reportFailure(const QVariantMap& reply);

    Clock m_clock;
    int m_filterDelayMs = 500;
};

using LocalSalesInvoiceViewController = LocalSalesInvoiceViewControllerImp;

#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/shared/branches_mixin.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/company_info_model.h"
#include "data/model/sales_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// The register of the sales invoices the company server keeps: the list in
// the server's order, a working list narrowed by number or by date,
// customer, payment method and branch, the invoice shown with its lines and
// payments, its 24-hour edit window, line changes through the server and
// the two printouts (one invoice, the working list).
//
// After a line change the server answered "success" for, the shown invoice
// is read again from the server: its stored totals are the only right ones
// (add-ons, a discount taken after tax), and a reprint must print them.
class OnlineSalesInvoiceViewControllerImp : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit OnlineSalesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~OnlineSalesInvoiceViewControllerImp() override;

    // The user and branches, then the list and the company record.
    void onInit() override;

    // The time the edit window is measured against; the system clock when unset.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // The pause of a filter pass (500 ms in the program).
    void setFilterDelayForTesting(int ms) { m_filterDelayMs = ms; }
    // Where the detail request goes (the data source in the program).
    using DetailLoader = std::function<void(qint64 invoiceId, QObject* receiver, OnlineSalesInvoiceData::DetailDone done)>;
    void setDetailLoaderForTesting(DetailLoader loader) { m_detailLoader = std::move(loader); }

    // --- state the page reads (and, for the filters, sets) ------------------
    OnlineSalesInvoiceData data;
    StatusRequest statusRequest = StatusRequest::none;
    QList<OnlineInvoiceRow> invoices;
    QList<OnlineInvoiceRow> filteredInvoices;
    std::optional<SalesInvoiceModel> currentInvoice;
    std::optional<CompanyInfoModel> companyInfo;
    int currentIndex = 0;
    bool isPastEditWindow = false;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;
    std::optional<QString> customerFilter;
    std::optional<QString> paymentFilter;
    QString branchFilter = QStringLiteral("all");
    int visibleRowCount = 10;
    bool hasActiveFilters = false;
    bool isFiltering = false;
    TextEditingController invoiceSearchController;
    bool isPrinting = false;
    bool isPrintingList = false;

    BranchesMixin& branches() { return m_branches; }
    // Past the window, or counted by a cashier closure.
    bool currentLinesLocked() const;
    // Lets the page ask for a repaint after changing visibleRowCount.
    void refresh() { Q_EMIT changed(); }

    // --- operations ----------------------------------------------------------
    void getData();
    void loadCompanyInfo();
    void loadInvoiceDetails(qint64 invoiceId);
    void applyFilters();
    void filterByInvoiceNumber(const QString& text);
    void applyBranchFilter(const QString& branch);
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

    // The fields of the list request: "user_type", then the branch's "branch_id".
    Crud::FormFields listFields() const;
    // A list reply as Crud::postListData hands it over.
    void takeListReply(const CrudResult& reply);
    // A detail reply for the invoice asked for.
    void takeDetailReply(qint64 invoiceId, const OnlineSalesInvoiceData::DetailReply& reply);

Q_SIGNALS:
    // A filter pass has finished.
    void filtered();
    // A list load, a detail load or a line request has been answered.
    void listLoaded();
    void detailsLoaded();
    void lineAnswered();

private:
    void showFirstOf();
    bool lineEditAllowed(const QString& permission) const;
    void reloadCurrent();

    BranchesMixin m_branches{this};
    Clock m_clock;
    int m_filterDelayMs = 500;
    quint64 m_detailLoad = 0;
    DetailLoader m_detailLoader;
};

using OnlineSalesInvoiceViewController = OnlineSalesInvoiceViewControllerImp;

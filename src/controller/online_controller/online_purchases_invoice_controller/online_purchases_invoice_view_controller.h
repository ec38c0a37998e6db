#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/shared/branches_mixin.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/model/company_info_model.h"
#include "data/model/purchase_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The register of the purchase invoices the company server keeps: the list
// in the server's order, a working list narrowed by number or by date,
// supplier, payment method and branch, the invoice shown with its lines,
// its 24-hour edit window, line changes through the server and the two
// printouts (one invoice, the working list).
//
// A line change is shown only as the server holds it: after a "success" the
// shown invoice is read again (its stored totals are the only right ones,
// and a reprint must print them); anything else leaves the line as it was
// and says why.
class OnlinePurchasesInvoiceViewControllerImp : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit OnlinePurchasesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~OnlinePurchasesInvoiceViewControllerImp() override;

    // The user and branches, then the list, the company record and the
    // installation's branch check.
    void onInit() override;
    // Opened again from the menu: the list is read again.
    void onRevisit() override { getData(); }

    // The time the edit window is measured against; the system clock when unset.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // The pause of a filter pass (500 ms in the program).
    void setFilterDelayForTesting(int ms) { m_filterDelayMs = ms; }

    // --- state the page reads (and, for the filters, sets) ------------------
    OnlinePurchasesInvoiceData data;
    StatusRequest statusRequest = StatusRequest::none;
    QList<OnlineInvoiceRow> invoices;
    QList<OnlineInvoiceRow> filteredInvoices;
    std::optional<PurchaseInvoiceModel> selectedInvoice;
    std::optional<CompanyInfoModel> companyInfo;
    int currentIndex = 0;
    bool isInvoiceLocked = false;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;
    std::optional<QString> supplierFilter;
    std::optional<QString> paymentFilter;
    int visibleRowCount = 10;
    bool hasActiveFilters = false;
    bool isFiltering = false;
    QString branchFilter = QStringLiteral("all");
    TextEditingController invoiceSearchController;
    bool isPrintingInvoice = false;
    bool isPrintingList = false;

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }
    // Lets the page ask for a repaint after changing visibleRowCount.
    void refresh() { Q_EMIT changed(); }
    // "invoice_template_type" is "detailed".
    static bool _isDetailedTemplate();

    // --- operations ----------------------------------------------------------
    // Invokable by name: the entry page reloads the register after a save.
    Q_INVOKABLE void getData();
    void loadCompanyInfo();
    void checkBranchAvailability();
    void loadInvoiceDetails(qint64 invoiceId);
    void applyFilters();
    void applyBranchFilter(const QString& branch);
    void filterByInvoiceNumber(const QString& text);
    void clearAllFilters();
    void nextInvoice();
    void previousInvoice();
    void firstInvoice();  // the oldest of the working list
    void lastInvoice();   // the newest
    void goToAddInvoice();
    void deleteInvoiceDetail(qint64 lineId);
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice);
    void addNewItemToInvoice(qint64 invoiceId, qint64 productId, const QString& productName, const QString& unit,
                             double quantity, double lineTotal, double unitPrice);

    // The reprint of the shown invoice and the printout of the working list
    // (done runs once the print is over either way).
    void printInvoice(std::function<void()> done = {});
    void printFilteredInvoices(std::function<void()> done = {});

    // The fields of the list request: "user_type", then "branch_id" for a
    // user kept to one branch.
    Crud::FormFields listFields() const;
    // A list reply as Crud::postListData hands it over.
    void takeListReply(const CrudResult& reply);
    // The filter pass itself, without its pause.
    void filterNowForTesting() { runFilterPass(); }
    void runFilterPass();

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
    void takeDetailReply(qint64 invoiceId, int index, const CrudResult& reply);

    BranchesMixin m_branches{this};
    Clock m_clock;
    int m_filterDelayMs = 500;
    quint64 m_detailLoad = 0;
};

using OnlinePurchasesInvoiceViewController = OnlinePurchasesInvoiceViewControllerImp;

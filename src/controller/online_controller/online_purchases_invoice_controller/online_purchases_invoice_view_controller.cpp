#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_view_controller.h"

#include "core/class/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "core/shared/invoice_register_rules.h"
#include "core/shared/no_branch_warning.h"
#include "data/model/json_read.h"
#include "helper/purchases_print/online_purchase_print.h"
#include "helper/purchases_register_print/online_purchases_list_print.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

QString purchaseRegisterStatus(const QJsonObject& reply) { return reply.value(QStringLiteral("status")).toString(); }

}  // namespace

OnlinePurchasesInvoiceViewControllerImp::OnlinePurchasesInvoiceViewControllerImp(QObject* parent)
    : Controller(parent), data(nullptr) {}

OnlinePurchasesInvoiceViewControllerImp::~OnlinePurchasesInvoiceViewControllerImp() = default;

void OnlinePurchasesInvoiceViewControllerImp::onInit() {
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->getData();
        self->loadCompanyInfo();
        self->checkBranchAvailability();
        self->invoiceSearchController.setText(QString());
    });
}

QDateTime OnlinePurchasesInvoiceViewControllerImp::now() const {
    // UTC: the window compares instants, and no time-zone file is read per step.
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

bool OnlinePurchasesInvoiceViewControllerImp::_isDetailedTemplate() {
    return prefs().getString(QStringLiteral("invoice_template_type"), QStringLiteral("standard")) ==
           QLatin1String("detailed");
}

// --- loading -----------------------------------------------------------------

Crud::FormFields OnlinePurchasesInvoiceViewControllerImp::listFields() const {
    const QString userType = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
    const std::optional<QString>& branch = m_branches.selectedBranchId();
    if (!m_branches.canViewAllBranches() && branch && !branch->isEmpty())
        fields.append({QStringLiteral("branch_id"), *branch});
    return fields;
}

void OnlinePurchasesInvoiceViewControllerImp::getData() {
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.getInvoiceList(listFields(), this, [self](const CrudResult& r) {
        if (self) self->takeListReply(r);
    });
}

void OnlinePurchasesInvoiceViewControllerImp::takeListReply(const CrudResult& r) {
    if (!r.isSuccess()) {
        statusRequest = r.status;
        Q_EMIT changed();
        Q_EMIT listLoaded();
        return;
    }
    CrudListReader::Outcome outcome;
    qsizetype unreadable = 0;
    QList<OnlineInvoiceRow> rows = OnlinePurchasesInvoiceData::registerRows(r.body, &outcome, &unreadable);
    if (!outcome.ok) {
        // Bytes that are no reply at all: a failed load, never "no data".
        qWarning().noquote() << QStringLiteral("❌ Unreadable purchase list: ") + outcome.error;
        statusRequest = StatusRequest::serverException;
    } else if (purchaseRegisterStatus(outcome.envelope) != QLatin1String("success")) {
        statusRequest = StatusRequest::empty;
    } else if (unreadable > 0) {
        // Records the invoice model cannot take: the register shows nothing
        // rather than invoices it half read.
        qWarning().noquote() << QStringLiteral("❌ %1 unreadable purchase invoices in the list").arg(unreadable);
        statusRequest = StatusRequest::empty;
        invoices.clear();
        filteredInvoices.clear();
        selectedInvoice.reset();
        isInvoiceLocked = false;
        currentIndex = 0;
    } else {
        statusRequest = StatusRequest::success;
        invoices = std::move(rows);
        filteredInvoices = invoices;
        if (!filteredInvoices.isEmpty()) {
            currentIndex = 0;
            loadInvoiceDetails(filteredInvoices.first().number);
        }
    }
    Q_EMIT changed();
    Q_EMIT listLoaded();
}

void OnlinePurchasesInvoiceViewControllerImp::loadCompanyInfo() { InvoiceRegisterActions::loadCompanyInfo(this); }

void OnlinePurchasesInvoiceViewControllerImp::checkBranchAvailability() {
    // The list loads all the same; the warning leads back home once closed.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("purchasesRegisterNoBranch")); });
}

void OnlinePurchasesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    // Only the last invoice asked for is shown: a search typed digit by
    // digit must not end on the answer for its first digit.
    const quint64 load = ++m_detailLoad;
    const int index = currentIndex;
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.getInvoiceById(QString::number(invoiceId), this, [self, invoiceId, index, load](const CrudResult& r) {
        if (!self) return;
        if (load != self->m_detailLoad) {
            Q_EMIT self->detailsLoaded();
            return;
        }
        self->takeDetailReply(invoiceId, index, r);
    });
}

void OnlinePurchasesInvoiceViewControllerImp::takeDetailReply(qint64 invoiceId, int index, const CrudResult& r) {
    try {
        if (!r.isSuccess()) {
            qDebug().noquote() << QStringLiteral("Invoice details not loaded: ") + r.error;
        } else if (purchaseRegisterStatus(r.data) != QLatin1String("success") ||
                   !r.data.value(QStringLiteral("data")).isObject()) {
            qDebug().noquote() << QStringLiteral("API Error: ") + r.data.value(QStringLiteral("message")).toString();
        } else {
            PurchaseInvoiceModel invoice =
                PurchaseInvoiceModel::fromJson(r.data.value(QStringLiteral("data")).toObject().toVariantMap());
            // The list holds the read record from now on; a late answer for
            // another position never overwrites the row shown there.
            if (index >= 0 && index < filteredInvoices.size() &&
                filteredInvoices.at(index).number == invoice.id.value_or(invoiceId)) {
                OnlineInvoiceRow& row = filteredInvoices[index];
                row.customerName = invoice.supplierName.value_or(QString());
                row.paymentMethod = invoice.selectedPaymentMethod.value_or(QString());
                row.createdAtText = invoice.createdAt.value_or(QString());
                row.stamp = InvoiceRegisterRules::wallMs(row.createdAtText);
                row.totalAmount = invoice.totalAmount.value_or(0);
                row.taxAmount = invoice.taxAmount.value_or(0);
                row.finalAmount = invoice.finalAmount.value_or(0);
                if (invoice.branchId && *invoice.branchId != QLatin1String("null")) row.branchId = *invoice.branchId;
            }
            isInvoiceLocked = InvoiceRegisterRules::pastEditWindow(invoice.createdAt.value_or(QString()), now());
            selectedInvoice = std::move(invoice);
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
    Q_EMIT detailsLoaded();
}

void OnlinePurchasesInvoiceViewControllerImp::showFirstOf() {
    currentIndex = 0;
    if (filteredInvoices.isEmpty()) {
        ++m_detailLoad;  // an answer still on its way shows nothing now
        selectedInvoice.reset();
        Q_EMIT changed();
        return;
    }
    loadInvoiceDetails(filteredInvoices.first().number);
}

// --- filters -----------------------------------------------------------------

void OnlinePurchasesInvoiceViewControllerImp::filterByInvoiceNumber(const QString& text) {
    filteredInvoices = InvoiceRegisterRules::byNumber(invoices, text, [](const OnlineInvoiceRow& r) { return r.number; });
    showFirstOf();
}

void OnlinePurchasesInvoiceViewControllerImp::applyBranchFilter(const QString& branch) {
    branchFilter = branch.isEmpty() ? QStringLiteral("all") : branch;
    applyFilters();
}

void OnlinePurchasesInvoiceViewControllerImp::applyFilters() {
    isFiltering = true;
    Q_EMIT changed();
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    QTimer::singleShot(m_filterDelayMs, this, [self] {
        if (self) self->runFilterPass();
    });
}

void OnlinePurchasesInvoiceViewControllerImp::runFilterPass() {
    InvoiceRegisterActions::runOnlineFilterPass(*this, &OnlinePurchasesInvoiceViewControllerImp::supplierFilter,
                                                [this] { showFirstOf(); });
}

void OnlinePurchasesInvoiceViewControllerImp::clearAllFilters() {
    InvoiceRegisterActions::clearFilters(*this, &OnlinePurchasesInvoiceViewControllerImp::supplierFilter,
                                         &OnlinePurchasesInvoiceViewControllerImp::hasActiveFilters);
}

// --- stepping ----------------------------------------------------------------

void OnlinePurchasesInvoiceViewControllerImp::nextInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Next, &OnlineInvoiceRow::number);
}

void OnlinePurchasesInvoiceViewControllerImp::previousInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Previous, &OnlineInvoiceRow::number);
}

void OnlinePurchasesInvoiceViewControllerImp::firstInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::First, &OnlineInvoiceRow::number);
}

void OnlinePurchasesInvoiceViewControllerImp::lastInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Last, &OnlineInvoiceRow::number);
}

void OnlinePurchasesInvoiceViewControllerImp::goToAddInvoice() {
    InvoiceRegisterActions::goToAdd(QStringLiteral("/onlinePurchasesInvoiceAdd"));
}

// --- line changes ------------------------------------------------------------

bool OnlinePurchasesInvoiceViewControllerImp::lineEditAllowed(const QString& permission) const {
    return InvoiceRegisterActions::lineEditAllowed(isInvoiceLocked, permission);
}

void OnlinePurchasesInvoiceViewControllerImp::reloadCurrent() {
    if (selectedInvoice && selectedInvoice->id) loadInvoiceDetails(*selectedInvoice->id);
}

void OnlinePurchasesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.deleteInvoiceDetail(QString::number(lineId), prefs().getString(QStringLiteral("id")), this,
                             [self](const CrudResult& r) {
                                 if (!self) return;
                                 if (r.isSuccess() && purchaseRegisterStatus(r.data) == QLatin1String("success")) {
                                     // The server's totals, not a sum of our own.
                                     self->reloadCurrent();
                                     CustomDefaultDialogs::success(txt("127"), txt("265"));
                                 } else {
                                     CustomDefaultDialogs::error(txt("105"), txt("266"));
                                 }
                                 Q_EMIT self->lineAnswered();
                             });
}

void OnlinePurchasesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.updateInvoiceDetail(QString::number(lineId), prefs().getString(QStringLiteral("id")), quantity, unitPrice, this,
                             [self](const CrudResult& r) {
                                 if (!self) return;
                                 if (r.isSuccess() && purchaseRegisterStatus(r.data) == QLatin1String("success")) {
                                     self->reloadCurrent();
                                 } else {
                                     InvoiceRegisterActions::lineNotChanged(r);
                                 }
                                 Q_EMIT self->lineAnswered();
                             });
}

void OnlinePurchasesInvoiceViewControllerImp::addNewItemToInvoice(qint64 invoiceId, qint64 productId,
                                                                  const QString& productName, const QString& unit,
                                                                  double quantity, double lineTotal, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    // The installation's branch, not the invoice's nor the branch filter.
    const QString branchId = BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.addInvoiceItem(branchId, QString::number(invoiceId), QString::number(productId), productName, unit, quantity,
                        lineTotal, unitPrice, prefs().getString(QStringLiteral("id")), this,
                        [self, invoiceId](const CrudResult& r) {
                            if (self) InvoiceRegisterActions::takeAddAnswer(*self, invoiceId, r);
                        });
}

// --- printouts ---------------------------------------------------------------

void OnlinePurchasesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    if (!selectedInvoice) {
        if (done) done();
        return;
    }
    isPrintingInvoice = true;
    Q_EMIT changed();
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    OnlinePurchasePrint::reprint(*selectedInvoice, companyInfo, this, [self, done](bool) {
        if (!self) return;
        self->isPrintingInvoice = false;
        Q_EMIT self->changed();
        if (done) done();
    });
}

void OnlinePurchasesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    QList<PurchaseRegisterRow> rows;
    rows.reserve(filteredInvoices.size());
    for (const OnlineInvoiceRow& inv : std::as_const(filteredInvoices))
        rows.append(PurchaseRegisterRow{inv.number, inv.customerName, inv.createdAtText, inv.paymentMethod, inv.finalAmount});
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    // The overlay is drawn before the long layout starts.
    QTimer::singleShot(0, this, [self, rows = std::move(rows), done] {
        if (!self) return;
        OnlinePurchasesListPrint::printRows(rows, self->fromDate, self->toDate, self->companyInfo, self.data(),
                                            [self, done](bool) {
                                                if (!self) return;
                                                self->isPrintingList = false;
                                                Q_EMIT self->changed();
                                                if (done) done();
                                            });
    });
}

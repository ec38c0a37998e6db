#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "core/shared/invoice_register_rules.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

QString onlineRegisterStatus(const QJsonObject& reply) { return reply.value(QStringLiteral("status")).toString(); }

}  // namespace

OnlineSalesInvoiceViewControllerImp::OnlineSalesInvoiceViewControllerImp(QObject* parent)
    : Controller(parent), data(nullptr) {}

OnlineSalesInvoiceViewControllerImp::~OnlineSalesInvoiceViewControllerImp() = default;

void OnlineSalesInvoiceViewControllerImp::onInit() {
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->getData();
        self->loadCompanyInfo();
    });
}

QDateTime OnlineSalesInvoiceViewControllerImp::now() const {
    // UTC: the window compares instants, and no time-zone file is read per step.
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

bool OnlineSalesInvoiceViewControllerImp::currentLinesLocked() const {
    if (isPastEditWindow) return true;
    return currentInvoice && currentInvoice->closureId && !currentInvoice->closureId->isEmpty();
}

// --- loading -----------------------------------------------------------------

Crud::FormFields OnlineSalesInvoiceViewControllerImp::listFields() const {
    const QString userType = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
    if (const std::optional<QString>& branch = m_branches.selectedBranchId(); branch && !branch->isEmpty())
        fields.append({QStringLiteral("branch_id"), *branch});
    return fields;
}

void OnlineSalesInvoiceViewControllerImp::getData() {
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    data.getAllInvoices(listFields(), this, [self](const CrudResult& r) {
        if (self) self->takeListReply(r);
    });
}

void OnlineSalesInvoiceViewControllerImp::takeListReply(const CrudResult& r) {
    if (!r.isSuccess()) {
        statusRequest = r.status;
        Q_EMIT changed();
        Q_EMIT listLoaded();
        return;
    }
    CrudListReader::Outcome outcome;
    QList<OnlineInvoiceRow> rows = OnlineSalesInvoiceData::invoiceRows(r.body, &outcome);
    if (!outcome.ok) {
        // Bytes that are no reply at all: a failed load, never "no data".
        qWarning().noquote() << QStringLiteral("❌ Unreadable invoice list: ") + outcome.error;
        statusRequest = StatusRequest::serverException;
    } else if (onlineRegisterStatus(outcome.envelope) == QLatin1String("success")) {
        statusRequest = StatusRequest::success;
        invoices = std::move(rows);
        filteredInvoices = invoices;
        if (!filteredInvoices.isEmpty()) {
            currentIndex = 0;
            loadInvoiceDetails(filteredInvoices.first().number);
        }
    } else {
        statusRequest = StatusRequest::empty;
    }
    Q_EMIT changed();
    Q_EMIT listLoaded();
}

void OnlineSalesInvoiceViewControllerImp::loadCompanyInfo() { InvoiceRegisterActions::loadCompanyInfo(this); }

void OnlineSalesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    // Only the last invoice asked for is shown: a search typed digit by
    // digit must not end on the answer for its first digit.
    const quint64 load = ++m_detailLoad;
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    OnlineSalesInvoiceData::DetailDone done = [self, invoiceId, load](const OnlineSalesInvoiceData::DetailReply& reply) {
        if (!self) return;
        if (load != self->m_detailLoad) {
            Q_EMIT self->detailsLoaded();
            return;
        }
        self->takeDetailReply(invoiceId, reply);
    };
    if (m_detailLoader) m_detailLoader(invoiceId, this, std::move(done));
    else data.getInvoiceDetails(invoiceId, this, std::move(done));
}

void OnlineSalesInvoiceViewControllerImp::takeDetailReply(qint64 invoiceId, const OnlineSalesInvoiceData::DetailReply& reply) {
    try {
        if (reply.httpStatus != 200) {
            qDebug().noquote() << QStringLiteral("HTTP Error: ") + QString::number(reply.httpStatus) + QLatin1Char(' ') + reply.error;
        } else if (reply.status != QLatin1String("success") || !reply.data) {
            qDebug().noquote() << QStringLiteral("API Error: ") + (reply.error.isEmpty() ? reply.message : reply.error);
        } else {
            SalesInvoiceModel invoice = SalesInvoiceModel::fromJson(*reply.data);
            // The list holds the full record from now on; a late answer for
            // another invoice never overwrites the row shown now.
            if (currentIndex >= 0 && currentIndex < filteredInvoices.size() &&
                filteredInvoices.at(currentIndex).number == invoice.id.value_or(invoiceId)) {
                OnlineInvoiceRow& row = filteredInvoices[currentIndex];
                row.customerName = invoice.customerName.value_or(QString());
                row.deliveryNumber = invoice.deliveryNumber.value_or(QString());
                row.paymentMethod = invoice.selectedPaymentMethod.value_or(QString());
                row.createdAtText = invoice.createdAt.value_or(QString());
                row.stamp = InvoiceRegisterRules::wallMs(row.createdAtText);
                row.totalAmount = invoice.totalAmount.value_or(0);
                row.taxAmount = invoice.taxAmount.value_or(0);
                row.finalAmount = invoice.finalAmount.value_or(0);
                if (invoice.branchId && *invoice.branchId != QLatin1String("null")) row.branchId = *invoice.branchId;
            }
            isPastEditWindow = InvoiceRegisterRules::pastEditWindow(invoice.createdAt.value_or(QString()), now());
            currentInvoice = std::move(invoice);
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
    Q_EMIT detailsLoaded();
}

void OnlineSalesInvoiceViewControllerImp::showFirstOf() {
    currentIndex = 0;
    if (filteredInvoices.isEmpty()) {
        currentInvoice.reset();
        isPastEditWindow = false;
        Q_EMIT changed();
        return;
    }
    loadInvoiceDetails(filteredInvoices.first().number);
}

// --- filters -----------------------------------------------------------------

void OnlineSalesInvoiceViewControllerImp::filterByInvoiceNumber(const QString& text) {
    filteredInvoices = InvoiceRegisterRules::byNumber(invoices, text, [](const OnlineInvoiceRow& r) { return r.number; });
    showFirstOf();
}

void OnlineSalesInvoiceViewControllerImp::applyBranchFilter(const QString& branch) {
    branchFilter = branch.isEmpty() ? QStringLiteral("all") : branch;
    applyFilters();
}

void OnlineSalesInvoiceViewControllerImp::applyFilters() {
    isFiltering = true;
    Q_EMIT changed();
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    QTimer::singleShot(m_filterDelayMs, this, [self] {
        if (!self) return;
        OnlineSalesInvoiceViewControllerImp* c = self.data();
        InvoiceRegisterActions::runOnlineFilterPass(*c, &OnlineSalesInvoiceViewControllerImp::customerFilter,
                                                    [c] { c->showFirstOf(); });
    });
}

void OnlineSalesInvoiceViewControllerImp::clearAllFilters() {
    InvoiceRegisterActions::clearFilters(*this, &OnlineSalesInvoiceViewControllerImp::customerFilter,
                                         &OnlineSalesInvoiceViewControllerImp::hasActiveFilters);
}

// --- stepping ----------------------------------------------------------------

void OnlineSalesInvoiceViewControllerImp::nextInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Next, &OnlineInvoiceRow::number);
}

void OnlineSalesInvoiceViewControllerImp::previousInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Previous, &OnlineInvoiceRow::number);
}

void OnlineSalesInvoiceViewControllerImp::firstInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::First, &OnlineInvoiceRow::number);
}

void OnlineSalesInvoiceViewControllerImp::lastInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Last, &OnlineInvoiceRow::number);
}

void OnlineSalesInvoiceViewControllerImp::goToAddInvoice() {
    InvoiceRegisterActions::goToAdd(QStringLiteral("/onlineSalesInvoiceAdd"));
}

// --- line changes ------------------------------------------------------------

bool OnlineSalesInvoiceViewControllerImp::lineEditAllowed(const QString& permission) const {
    return InvoiceRegisterActions::lineEditAllowed(currentLinesLocked(), permission);
}

void OnlineSalesInvoiceViewControllerImp::reloadCurrent() {
    if (currentInvoice && currentInvoice->id) loadInvoiceDetails(*currentInvoice->id);
}

void OnlineSalesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    if (prefs().getString(QStringLiteral("id")).isEmpty()) return;  // nobody signed in: nothing is sent
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    data.deleteInvoiceDetail(lineId, this, [self](const CrudResult& r) {
        if (!self) return;
        const QString status = r.isSuccess() ? onlineRegisterStatus(r.data) : QString();
        if (status == QLatin1String("success")) {
            const QJsonValue id = r.data.value(QStringLiteral("invoice_id"));
            bool ok = false;
            qint64 invoiceId = id.isDouble() ? qint64(id.toDouble()) : id.toString().toLongLong(&ok);
            if (id.isDouble()) ok = true;
            if (ok && invoiceId > 0) self->loadInvoiceDetails(invoiceId);
            else self->reloadCurrent();
            CustomDefaultDialogs::warning(txt("127"), txt("265"));
        } else {
            const QString message = status == QLatin1String("error") ? r.data.value(QStringLiteral("message")).toString()
                                                                      : QString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("266") : message);
        }
        Q_EMIT self->lineAnswered();
    });
}

void OnlineSalesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    if (!(quantity > 0) || !(unitPrice > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("106"));
        return;
    }
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    data.updateInvoiceDetail(lineId, quantity, unitPrice, this, [self](const CrudResult& r) {
        if (!self) return;
        if (r.isSuccess() && onlineRegisterStatus(r.data) == QLatin1String("success")) {
            self->reloadCurrent();
        } else {
            InvoiceRegisterActions::lineNotChanged(r);
        }
        Q_EMIT self->lineAnswered();
    });
}

void OnlineSalesInvoiceViewControllerImp::addNewItemToInvoice(const QVariantList& addons, qint64 invoiceId, qint64 itemId,
                                                              const QString& itemName, const QString& unit,
                                                              double addonsTotal, double quantity, double lineTotal,
                                                              double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    OnlineSalesInvoiceData::NewLine line{invoiceId, itemId, itemName, quantity, unitPrice, addonsTotal, lineTotal, unit, addons};
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    data.addInvoiceItem(line, this, [self, invoiceId](const CrudResult& r) {
        if (self) InvoiceRegisterActions::takeAddAnswer(*self, invoiceId, r);
    });
}

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/local/sales/sales_register_rows.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

QString registerReplyStatus(const QVariantMap& reply) { return reply.value(QStringLiteral("status")).toString(); }

}  // namespace

LocalSalesInvoiceViewControllerImp::LocalSalesInvoiceViewControllerImp(QObject* parent) : Controller(parent) {}

LocalSalesInvoiceViewControllerImp::~LocalSalesInvoiceViewControllerImp() = default;

void LocalSalesInvoiceViewControllerImp::onInit() { getData(); }

QDateTime LocalSalesInvoiceViewControllerImp::now() const {
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QDateTime LocalSalesInvoiceViewControllerImp::readCreatedAt(const QString& createdAt) {
    return InvoiceRegisterRules::readCreatedAt(createdAt);
}

std::optional<qint64> LocalSalesInvoiceViewControllerImp::minutesSince(const QString& createdAt, const QDateTime& now) {
    return InvoiceRegisterRules::minutesSince(createdAt, now);
}

bool LocalSalesInvoiceViewControllerImp::currentLinesLocked() const {
    if (isInvoiceLocked) return true;
    return currentInvoice && currentInvoice->closureId && !currentInvoice->closureId->isEmpty();
}

// --- loading -----------------------------------------------------------------

void LocalSalesInvoiceViewControllerImp::getData() {
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    try {
        // Straight into records: the store's column maps cost several times
        // the read itself over a shop's whole history.
        QString why;
        std::optional<QList<SalesRegisterRow>> list = SalesRegisterRows::readAll(&why);
        statusRequest = StatusRequest::success;
        if (list) {
            invoices = std::move(*list);
            filteredInvoices = invoices;
            if (!filteredInvoices.isEmpty()) {
                currentIndex = 0;
                loadInvoiceDetails(filteredInvoices.first().id);
            }
        } else {
            qWarning().noquote() << QStringLiteral("❌ ") + why;
            statusRequest = StatusRequest::empty;
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ ") + QString::fromUtf8(e.what());
        statusRequest = StatusRequest::serverFailure;
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    try {
        const QVariantMap reply = invoiceData.getInvoiceById(invoiceId);
        if (registerReplyStatus(reply) != QLatin1String("success")) return;
        SalesInvoiceModel invoice = SalesInvoiceModel::fromJson(reply.value(QStringLiteral("data")).toMap());
        if (currentIndex >= 0 && currentIndex < filteredInvoices.size()) writeBack(invoice);
        isInvoiceLocked = InvoiceRegisterRules::pastEditWindow(invoice.createdAt.value_or(QString()), now());
        currentInvoice = std::move(invoice);
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ ") + QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceViewControllerImp::writeBack(const SalesInvoiceModel& invoice) {
    // The working list usually shares its rows with the whole list: writing
    // into it would copy a shop's whole history. Write into the whole list
    // alone and share it again.
    const bool shared = filteredInvoices.constData() == invoices.constData();
    if (shared) filteredInvoices = QList<SalesRegisterRow>();
    const SalesRegisterRow row = SalesRegisterRow::of(invoice);
    // Newest first: the whole list is ordered by id, highest first.
    const auto at = std::lower_bound(invoices.cbegin(), invoices.cend(), row.id,
                                     [](const SalesRegisterRow& m, qint64 v) { return m.id > v; });
    if (at != invoices.cend() && at->id == row.id) invoices[at - invoices.cbegin()] = row;
    if (shared) filteredInvoices = invoices;
    else filteredInvoices[currentIndex] = row;
}

void LocalSalesInvoiceViewControllerImp::showFirstOf() {
    currentIndex = 0;
    if (filteredInvoices.isEmpty()) {
        currentInvoice.reset();
        isInvoiceLocked = false;
        Q_EMIT changed();
        return;
    }
    loadInvoiceDetails(filteredInvoices.first().id);
}

// --- filters -----------------------------------------------------------------

void LocalSalesInvoiceViewControllerImp::filterByInvoiceNumber(const QString& text) {
    filteredInvoices = InvoiceRegisterRules::byNumber(invoices, text, [](const SalesRegisterRow& r) { return r.id; });
    showFirstOf();
}

void LocalSalesInvoiceViewControllerImp::applyFilters() {
    isFiltering = true;
    Q_EMIT changed();
    QPointer<LocalSalesInvoiceViewControllerImp> self(this);
    QTimer::singleShot(m_filterDelayMs, this, [self] {
        if (!self) return;
        auto* c = self.data();
        namespace R = InvoiceRegisterRules;
        const R::Filters f{c->fromDate, c->toDate, c->customerFilter, c->paymentFilter};
        QList<SalesRegisterRow> kept = R::filter(
            c->invoices, f, [&f](const SalesRegisterRow& r) { return R::passesDates(readCreatedAt(r.createdAt), f); },
            [](const SalesRegisterRow& r) -> const QString& { return r.customerName; },
            [](const SalesRegisterRow& r) -> const QString& { return r.selectedPaymentMethod; },
            [](const SalesRegisterRow& r) -> const QString& { return r.branchId; },
            [](const SalesRegisterRow& r) { return r.id; });
        c->hasActiveFilters = f.anySet();
        c->filteredInvoices = std::move(kept);
        c->showFirstOf();
        c->isFiltering = false;
        Q_EMIT c->changed();
        Q_EMIT c->filtered();
    });
}

void LocalSalesInvoiceViewControllerImp::clearAllFilters() {
    InvoiceRegisterActions::clearFilters(*this, &LocalSalesInvoiceViewControllerImp::customerFilter,
                                         &LocalSalesInvoiceViewControllerImp::hasActiveFilters);
}

// --- stepping ----------------------------------------------------------------

void LocalSalesInvoiceViewControllerImp::nextInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Next, &SalesRegisterRow::id);
}

void LocalSalesInvoiceViewControllerImp::previousInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Previous, &SalesRegisterRow::id);
}

void LocalSalesInvoiceViewControllerImp::firstInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::First, &SalesRegisterRow::id);
}

void LocalSalesInvoiceViewControllerImp::lastInvoice() {
    InvoiceRegisterActions::step(*this, InvoiceRegisterRules::Step::Last, &SalesRegisterRow::id);
}

void LocalSalesInvoiceViewControllerImp::goToAddInvoice() {
    InvoiceRegisterActions::goToAdd(QStringLiteral("/localSalesInvoiceAdd"));
}

// --- line edits ----------------------------------------------------------------

bool LocalSalesInvoiceViewControllerImp::lineEditAllowed(const QString& permission) const {
    return InvoiceRegisterActions::lineEditAllowed(isInvoiceLocked, permission);
}

void LocalSalesInvoiceViewControllerImp::reportFailure(const QVariantMap& reply) {
    CustomDefaultDialogs::error(txt("105"), reply.value(QStringLiteral("message")).toString());
}

void LocalSalesInvoiceViewControllerImp::reloadCurrent() {
    if (currentInvoice && currentInvoice->id) loadInvoiceDetails(*currentInvoice->id);
}

void LocalSalesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    try {
        const QVariantMap reply = invoiceData.deleteInvoiceItem(lineId);
        if (registerReplyStatus(reply) != QLatin1String("success")) {
            reportFailure(reply);
            return;
        }
        reloadCurrent();
        CustomDefaultDialogs::warning(txt("127"), txt("265"));
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

void LocalSalesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    // The edit dialog leaves the bounds to us: nothing reaches the store below 0.
    if (!(quantity > 0) || !(unitPrice > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("106"));
        return;
    }
    try {
        const QVariantMap reply = invoiceData.updateInvoiceItem(lineId, quantity, unitPrice);
        if (registerReplyStatus(reply) != QLatin1String("success")) {
            reportFailure(reply);
            return;
        }
        reloadCurrent();
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

void LocalSalesInvoiceViewControllerImp::addNewItemToInvoice(const QVariantList& addons, qint64 invoiceId, qint64 itemId,
                                                             const QString& itemName, const QString& unit,
                                                             double addonsTotal, double quantity, double lineTotal,
                                                             double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    try {
        const QVariantMap reply = invoiceData.addItemToInvoice(addons, invoiceId, QString::number(itemId), itemName, unit,
                                                               addonsTotal, quantity, lineTotal, unitPrice);
        if (registerReplyStatus(reply) != QLatin1String("success")) {
            reportFailure(reply);
            return;
        }
        loadInvoiceDetails(invoiceId);
        CustomDefaultDialogs::success(txt("24"), txt("237"));
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

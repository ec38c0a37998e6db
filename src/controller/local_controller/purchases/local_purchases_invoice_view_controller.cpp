#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

bool purchaseReplyOk(const QVariantMap& reply) {
    return reply.value(QStringLiteral("status")).toString() == QLatin1String("success");
}

// The store's refusals reach the user as the failure text they raise.
void purchaseRefusal(const QString& message) { CustomDefaultDialogs::error(txt("105"), message); }

// Microseconds since year 0 of a local wall-clock time, comparable with <.
qint64 purchaseClockKey(int y, int mo, int d, int h, int mi, int s, qint64 us) {
    return ((((((qint64(y) * 13 + mo) * 32 + d) * 24 + h) * 60 + mi) * 60 + s) * 1000000) + us;
}

qint64 purchaseClockKey(const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    return purchaseClockKey(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), qint64(t.msec()) * 1000);
}

int purchaseDigits(const QString& s, int from, int count) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = s.at(i).unicode();
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::optional<qint64> LocalPurchasesInvoiceViewControllerImp::savedAtKey(const QString& createdAt) {
    // A filter pass reads every invoice's time: the saved shape
    // ("yyyy-MM-ddTHH:mm:ss.ffffff", local) is read by hand, anything else
    // through the date-time parser.
    const qsizetype n = createdAt.size();
    if (n >= 19 && createdAt.at(4) == QLatin1Char('-') && createdAt.at(7) == QLatin1Char('-') &&
        (createdAt.at(10) == QLatin1Char('T') || createdAt.at(10) == QLatin1Char(' ')) &&
        createdAt.at(13) == QLatin1Char(':') && createdAt.at(16) == QLatin1Char(':')) {
        const int y = purchaseDigits(createdAt, 0, 4), mo = purchaseDigits(createdAt, 5, 2), d = purchaseDigits(createdAt, 8, 2);
        const int h = purchaseDigits(createdAt, 11, 2), mi = purchaseDigits(createdAt, 14, 2), s = purchaseDigits(createdAt, 17, 2);
        qint64 us = 0;
        bool plain = y >= 0 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 &&
                     s < 60;
        qsizetype i = 19;
        if (plain && i < n && createdAt.at(i) == QLatin1Char('.')) {
            qint64 scale = 100000;
            for (++i; i < n && createdAt.at(i).isDigit(); ++i) {
                us += (createdAt.at(i).unicode() - '0') * scale;
                scale /= 10;
            }
        }
        if (plain && i == n && QDate(y, mo, d).isValid()) return purchaseClockKey(y, mo, d, h, mi, s, us);
    }
    const QDateTime at = LocalSalesInvoiceViewControllerImp::readCreatedAt(createdAt);
    if (!at.isValid()) return std::nullopt;
    return purchaseClockKey(at);
}

LocalPurchasesInvoiceViewControllerImp::LocalPurchasesInvoiceViewControllerImp(QObject* parent)
    : LocalPurchasesRegister(QStringLiteral("/localPurchasesInvoiceAdd"), false, parent) {}

LocalPurchasesInvoiceViewControllerImp::~LocalPurchasesInvoiceViewControllerImp() = default;

void LocalPurchasesInvoiceViewControllerImp::onInit() { getData(); }

// --- loading -----------------------------------------------------------------

void LocalPurchasesInvoiceViewControllerImp::getData() {
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    QString why;
    std::optional<QList<PurchaseRegisterRow>> list = PurchasesRegisterRows::readAll(&why);
    if (!list) {
        qWarning().noquote() << why << QStringLiteral("\n📌 StackTrace:\n");
        statusRequest = StatusRequest::failure;
        Q_EMIT changed();
        return;
    }
    takeRows(std::move(*list));
    statusRequest = StatusRequest::success;
    Q_EMIT changed();
}

void LocalPurchasesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    const QVariantMap reply = invoiceData.getInvoiceDetails(invoiceId);
    const QVariant data = reply.value(QStringLiteral("data"));
    if (purchaseReplyOk(reply) && !data.isNull()) {
        PurchaseInvoiceModel invoice = PurchaseInvoiceModel::fromJson(data.toMap());
        writeBack(PurchaseRegisterRow::of(invoice));
        isInvoiceLocked = invoiceData.isInvoiceExpired(invoiceId, now());
        currentInvoice = std::move(invoice);
    } else if (!purchaseReplyOk(reply)) {
        qWarning().noquote() << reply.value(QStringLiteral("message")).toString();
    }
    Q_EMIT changed();
}

QList<PurchaseRegisterRow> LocalPurchasesInvoiceViewControllerImp::passingFilters() const {
    const std::optional<qint64> from = fromDate ? std::optional<qint64>(purchaseClockKey(*fromDate)) : std::nullopt;
    // The whole day toDate counts.
    const std::optional<qint64> toEnd =
        toDate ? std::optional<qint64>(purchaseClockKey(toDate->addSecs(24 * 3600))) : std::nullopt;
    QList<PurchaseRegisterRow> kept;
    for (const PurchaseRegisterRow& inv : invoices) {
        // The text tests first: they are cheaper than reading a time.
        if (partyFilter && !InvoiceRegisterRules::sameText(inv.supplierName, *partyFilter)) continue;
        if (paymentFilter && !InvoiceRegisterRules::sameText(inv.selectedPaymentMethod, *paymentFilter)) continue;
        if (from || toEnd) {
            const std::optional<qint64> at = savedAtKey(inv.createdAt);
            if (!at) continue;
            if (from && !(*at > *from)) continue;
            if (toEnd && !(*at < *toEnd)) continue;
        }
        kept.append(inv);
    }
    return kept;
}

void LocalPurchasesInvoiceViewControllerImp::runFilterPass() {
    QList<PurchaseRegisterRow> kept = passingFilters();
    hasActiveFilters = fromDate || toDate || partyFilter || paymentFilter;
    std::stable_sort(kept.begin(), kept.end(),
                     [](const PurchaseRegisterRow& a, const PurchaseRegisterRow& b) { return a.id > b.id; });
    takeFilterResult(std::move(kept));
}

// --- line corrections ------------------------------------------------------------

void LocalPurchasesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    const QVariantMap reply = invoiceData.deleteInvoiceDetail(lineId);
    if (!purchaseReplyOk(reply)) {
        purchaseRefusal(reply.value(QStringLiteral("message")).toString());
        return;
    }
    reloadCurrent();
}

void LocalPurchasesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    const QVariantMap reply = invoiceData.updateInvoiceDetail(lineId, quantity, unitPrice);
    if (!purchaseReplyOk(reply)) {
        purchaseRefusal(reply.value(QStringLiteral("message")).toString());
        return;
    }
    reloadCurrent();
}

void LocalPurchasesInvoiceViewControllerImp::addNewItemToInvoice(qint64 invoiceId, qint64 itemId, const QString& itemName,
                                                                 const QString& unit, double quantity, double lineTotal,
                                                                 double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    // A line of nothing, or at no price, is never added.
    if (!(quantity > 0) || !(unitPrice > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("238"));
        return;
    }
    const QVariantMap reply = invoiceData.addInvoiceDetail({{QStringLiteral("invoice_id"), invoiceId},
                                                            {QStringLiteral("product_id"), QString::number(itemId)},
                                                            {QStringLiteral("product_name"), itemName},
                                                            {QStringLiteral("quantity"), quantity},
                                                            {QStringLiteral("unit_price"), unitPrice},
                                                            {QStringLiteral("total_price"), lineTotal},
                                                            {QStringLiteral("unit"), unit}});
    if (!purchaseReplyOk(reply)) {
        qWarning().noquote() << reply.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), txt("238"));
        return;
    }
    loadInvoiceDetails(invoiceId);
    CustomDefaultDialogs::success(txt("24"), txt("237"));
}

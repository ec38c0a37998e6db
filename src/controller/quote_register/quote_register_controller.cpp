#include "controller/quote_register/quote_register_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "documents/print/document_print_helper.h"

#include <QPointer>

#include <cmath>

QuoteRegisterController::QuoteRegisterController(QObject* parent) : Controller(parent) {
    bool ok = false;
    const qint64 center = prefs().getString(QStringLiteral("default_sales_cost_center")).trimmed().toLongLong(&ok);
    if (ok) defaultCostCenterId = center;
}

QString QuoteRegisterController::arEn(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

QString QuoteRegisterController::addRoute() const {
    return isOnline() ? QStringLiteral("/online_quote-invoice-add") : QStringLiteral("/local_quote-invoice-add");
}

void QuoteRegisterController::filterByInvoiceNumber(const QString& text) {
    if (text.isEmpty()) {
        filteredQuotes = allQuotes;
    } else {
        const QString lowered = text.toLower();
        QList<QuoteRegisterRow> out;
        QString number;
        for (const QuoteRegisterRow& r : allQuotes) {
            number.setNum(r.id);
            if (number.contains(text) ||
                (r.hasCustomerName && r.customerName.contains(lowered, Qt::CaseInsensitive)))
                out.append(r);
        }
        filteredQuotes.setRows(std::move(out));
    }
    Q_EMIT changed();
}

bool QuoteRegisterController::soldWithTaxIncluded(const QuoteInvoiceModel& quote) {
    return quote.taxInclusive && quote.taxPercent > 0;
}

QList<QuoteInvoiceDetailModel> QuoteRegisterController::soldLines(const QuoteInvoiceModel& quote,
                                                                  const QList<QuoteInvoiceDetailModel>& lines) {
    if (!soldWithTaxIncluded(quote)) return lines;
    const double factor = 1.0 + quote.taxPercent / 100.0;
    QList<QuoteInvoiceDetailModel> out = lines;
    QList<double> amounts;
    amounts.reserve(out.size());
    double sum = 0;
    for (QuoteInvoiceDetailModel& d : out) {
        // The quotation keeps the entered price divided; a price entered in
        // halalas comes back as it was typed.
        const double entered = d.unitPrice * factor;
        const double inHalalas = Money::round(entered);
        d.unitPrice = std::abs(entered - inHalalas) < 1e-6 ? inHalalas : entered;
        amounts.append(DocumentTotals::lineAmount(d.unitPrice * d.quantity + d.addonsPrice));
        sum += amounts.last();
    }
    // The lines hold what the quotation charged, its subtotal and tax, to
    // the halala.
    const double charged = Money::round(quote.totalAmount + quote.taxAmount);
    if (std::abs(Money::round(sum) - charged) >= 0.005) amounts = DocumentTotals::shareOut(charged, amounts);
    for (qsizetype i = 0; i < out.size(); ++i) out[i].totalPrice = amounts.at(i);
    return out;
}

QVariantList QuoteRegisterController::invoiceLines(const QList<QuoteInvoiceDetailModel>& lines) {
    QVariantList out;
    out.reserve(lines.size());
    for (const QuoteInvoiceDetailModel& d : lines)
        out.append(QVariantMap{{QStringLiteral("product_id"), d.productId.value_or(QStringLiteral(""))},
                               {QStringLiteral("product_name"), d.productName.value_or(QStringLiteral(""))},
                               {QStringLiteral("quantity"), d.quantity},
                               {QStringLiteral("unit_price"), d.unitPrice},
                               {QStringLiteral("total_price"), d.totalPrice},
                               {QStringLiteral("unit"), d.unit},
                               {QStringLiteral("addons"), QVariantList()},
                               {QStringLiteral("addons_price"), d.addonsPrice}});
    return out;
}

bool QuoteRegisterController::mayConvert(const QuoteInvoiceModel& quote) const {
    if (!PermissionService::guard(PermissionService::canApproveInvoice())) return false;
    if (quote.isConverted()) {
        warnConverted(quote.salesInvoiceId);
        return false;
    }
    return true;
}

void QuoteRegisterController::warnConverted(std::optional<qint64> salesInvoiceId) {
    CustomDefaultDialogs::warning(arEn("تنبيه", "Notice"),
                                  arEn("عرض السعر هذا تم تحويله مسبقاً إلى فاتورة رقم ",
                                       "This quote was already converted to invoice #") +
                                      (salesInvoiceId ? QString::number(*salesInvoiceId) : QString()));
}

void QuoteRegisterController::showConverted(qint64 quoteId, const QString& invoiceId) {
    const QString id = QString::number(quoteId);
    CustomDefaultDialogs::success(
        arEn("تم التحويل", "Converted"),
        MyTranslation::currentLanguage() == QLatin1String("ar")
            ? QStringLiteral("تم تحويل عرض السعر #") + id + QStringLiteral(" إلى فاتورة مبيعات رقم #") + invoiceId +
                  QStringLiteral(" بنجاح")
            : QStringLiteral("Quote #") + id + QStringLiteral(" converted to sales invoice #") + invoiceId +
                  QStringLiteral(" successfully"));
}

void QuoteRegisterController::setConverting(bool on) {
    isConverting = on;
    Q_EMIT changed();
}

bool QuoteRegisterController::takeRows(QList<QuoteRegisterRow> rows) {
    allQuotes.setRows(std::move(rows));
    return takeLists();
}

bool QuoteRegisterController::takeLists() {
    filteredQuotes = allQuotes;
    // With nothing left (the last one deleted) nothing stays selected: a
    // quotation that is gone must not keep offering Delete and Convert.
    if (allQuotes.isEmpty()) {
        selectedQuote.reset();
        selectedIndex = 0;
    }
    return !allQuotes.isEmpty();
}

void QuoteRegisterController::printQuoteDocument(const DocumentPrintData& data) {
    QPointer<QuoteRegisterController> self(this);
    DocumentPrintHelper::printDocument(data, [self](const PrintOutcome& outcome) {
        if (!self) return;
        self->isLoading = false;
        Q_EMIT self->changed();
        if (!outcome.ok && !outcome.cancelled)
            CustomDefaultDialogs::error(txt("105"), outcome.error, QStringLiteral("105"));
    });
}

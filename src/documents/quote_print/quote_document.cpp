/*
 * Turns a stored quotation into the data the A4 document prints, and reads its creation text for
 * the date shown. taxDivisor settles whether the prices include tax; data uses that divisor to
 * bring the lines to entered prices before TaxedDocumentPrint fills in the lines and amounts. The
 * three date functions share quoteMoment and differ only in what they give when there is no date.
 */
#include "documents/quote_print/quote_document.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "documents/print/taxed_document_print.h"

#include <QDateTime>

namespace {

// Tries the stricter forms first and falls back to the leading date alone, at midnight. The result
// is invalid when nothing fits.
QDateTime quoteMoment(const QString& text) {
    const QString t = text.trimmed();
    QDateTime at = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(t, Qt::ISODate);
    if (!at.isValid()) at = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid()) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        // The size test comes first, so at(10) is read only when an eleventh character exists. A
        // date followed directly by another digit is refused.
        if (d.isValid() && (t.size() == 10 || t.at(10) == QLatin1Char(' ') || t.at(10) == QLatin1Char('T')))
            at = QDateTime(d, QTime(0, 0));
    }
    return at;
}

QString quoteArEn(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

}  // namespace

namespace QuoteDocument {

// The quotation's own flag and rate win: 15 percent gives 1.15. Otherwise the stored lines decide.
double taxDivisor(const QuoteInvoiceModel& q) {
    if (q.taxInclusive && q.taxPercent > 0) return 1 + q.taxPercent / 100;
    return TaxedDocumentPrint::taxDivisor(q, q.lines());
}

QString localDate(const std::optional<QString>& createdAt, const QDate& today) {
    const QDateTime at = createdAt ? quoteMoment(*createdAt) : QDateTime();
    return (at.isValid() ? at.date() : today).toString(QStringLiteral("yyyy-MM-dd"));
}

QString onlineDate(const std::optional<QString>& createdAt) {
    const QDateTime at = createdAt ? quoteMoment(*createdAt) : QDateTime();
    return at.isValid() ? at.date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString displayDate(const std::optional<QString>& createdAt) {
    if (!createdAt || createdAt->isEmpty()) return QString();
    const QDateTime at = quoteMoment(*createdAt);
    return at.isValid() ? at.date().toString(QStringLiteral("yyyy-MM-dd")) : *createdAt;
}

DocumentPrintData data(const QuoteInvoiceModel& q, const std::optional<CompanyInfoModel>& company, bool local,
                       const QString& date, const std::optional<QByteArray>& logoBytes) {
    DocumentPrintData d;
    d.title = quoteArEn("عرض سعر", "Quotation");
    d.number = q.id ? QString::number(*q.id) : QString();
    d.date = date;
    d.partyCaption = quoteArEn("العميل", "Customer");
    d.partyName = q.customerName.value_or(QString());
    // Worked out before the lines are changed below, since it judges them as stored.
    const double divisor = taxDivisor(q);
    QList<QuoteInvoiceDetailModel> lines = q.lines();
    if (q.taxInclusive && divisor > 1) {
        // Kept before tax, each line's unit price the entered one divided:
        // the paper shares out what was entered, as the till's does.
        for (QuoteInvoiceDetailModel& l : lines) {
            // With divisor 1.15 a kept price of 100 becomes 115, and quantity 2 without add-ons
            // gives 230. Only this local copy of the lines changes, not the quotation.
            l.unitPrice *= divisor;
            l.totalPrice = Money::round(l.unitPrice * l.quantity + l.addonsPrice);
        }
    }
    TaxedDocumentPrint::fillLinesAndAmounts(d, q, lines, divisor);
    d.detailed = prefs().getString(QStringLiteral("invoice_template_type"), QStringLiteral("standard")) ==
                 QLatin1String("detailed");
    const CompanyInfoModel c = company.value_or(CompanyInfoModel());
    d.companyName = c.paperName();
    d.phone = c.phone.value_or(QString());
    d.address = c.address.value_or(QString());
    d.taxNumber = c.taxNumber.value_or(QString());
    // Only one logo source is filled, by the kind of system; given bytes are ignored for a local
    // quotation.
    if (local) {
        if (c.logo) d.logoPath = *c.logo;
    } else if (logoBytes && !logoBytes->isEmpty()) {
        d.logoBytes = *logoBytes;
    }
    return d;
}

}  // namespace QuoteDocument

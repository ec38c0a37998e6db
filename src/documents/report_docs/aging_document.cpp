#include "documents/report_docs/aging_document.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/cash_flow_document.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

const QColor kAgingOrange = KitPalette::Material::orange500;
const QColor kAgingAmber = KitPalette::Tailwind::amber600;
const QColor kAgingRed = KitPalette::Material::red500;
const QColor kAgingGrey = KitPalette::Material::grey600;

QVariantList agingListOf(const QVariant& value) {
    if (JsonRead::isNull(value) || !JsonRead::isList(value)) return {};
    return value.toList();
}

QVariantMap agingMapOf(const QVariant& value) { return CashFlowDocument::asRecord(value).value_or(QVariantMap{}); }

QString agingWholeNumber(const QVariant& value) {
    return QString::number(qint64(std::llround(JsonRead::safeDouble(value))));
}

Print::BlockPtr agingHeaderCell(const QString& label, Qt::Alignment align, const QColor& colour) {
    return Print::cell(label, {.size = 8, .bold = true, .color = colour}, Print::Edges::all(5), {.align = align});
}

Print::BlockPtr agingLeftOut(qsizetype count) {
    return Print::text(AgingDocument::leftOutLine(count), {.size = 8, .color = kAgingGrey});
}

QString agingRiskLabel(const QString& key) {
    if (key == QLatin1String("risk_level")) return Print::arEn(QStringLiteral("مستوى المخاطر"), QStringLiteral("Risk Level"));
    if (key == QLatin1String("overdue_percentage"))
        return Print::arEn(QStringLiteral("نسبة المتأخرات"), QStringLiteral("Overdue Percentage"));
    if (key == QLatin1String("over120_percentage"))
        return Print::arEn(QStringLiteral("نسبة أكثر من 120 يوم"), QStringLiteral("Over 120 Days Percentage"));
    if (key == QLatin1String("recommendations")) return Print::arEn(QStringLiteral("التوصيات"), QStringLiteral("Recommendations"));
    return CashFlowDocument::_formatKey(key);
}

Print::BlockPtr agingChip(const QString& text) {
    using namespace Print;
    return box(Print::text(text, {.size = 8}),
               {.padding = Edges::symmetric(6, 3), .background = KitPalette::Tailwind::orange200, .radius = 4});
}

}  // namespace

QString AgingDocument::leftOutLine(qsizetype count) {
    return QStringLiteral("+ ") + QString::number(count) + Print::arEn(QStringLiteral(" أخرى"), QStringLiteral(" more"));
}

QString AgingDocument::riskLevelName(const QString& level) {
    if (level == QLatin1String("high")) return Print::arEn(QStringLiteral("مرتفع"), QStringLiteral("High"));
    if (level == QLatin1String("medium")) return Print::arEn(QStringLiteral("متوسط"), QStringLiteral("Medium"));
    if (level == QLatin1String("low")) return Print::arEn(QStringLiteral("منخفض"), QStringLiteral("Low"));
    return level;
}

Print::BlockPtr AgingDocument::_agingCell(const QString& text, const Print::PrintFont&) {
    return Print::cell(text, {.size = 8}, Print::Edges::all(5), {.align = Qt::AlignHCenter});
}

Print::BlockPtr AgingDocument::_agingTotalsTable(const QVariantMap& totals, const Print::PrintFont& font, bool isCustomer) {
    using namespace Print;
    const QString days = arEn(QStringLiteral("يوم"), QStringLiteral("days"));
    const QStringList labels{arEn(QStringLiteral("الحالية"), QStringLiteral("Current")),
                             QStringLiteral("31-60 ") + days,
                             QStringLiteral("61-90 ") + days,
                             QStringLiteral("91-120 ") + days,
                             QStringLiteral("+120 ") + days,
                             arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total"))};
    const char* keys[] = {"current", "31_60", "61_90", "91_120", "over_120", "grand_total"};
    TableSpec spec;
    spec.columnShares = {1, 1, 1, 1, 1, 1};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    TableRow heading;
    for (const QString& label : labels)
        heading.cells.append(cell(label, {.size = 9, .bold = true, .color = Qt::white}, Edges::all(5), {.align = Qt::AlignHCenter}));
    heading.background = isCustomer ? ReportDocParts::headerBlue() : kAgingAmber;
    spec.headerRows = {heading};
    TableRow values;
    for (int i = 0; i < 6; ++i) {
        const QString amount = money(JsonRead::safeDouble(totals.value(QLatin1String(keys[i]))));
        const bool last = i == 5;
        const QColor colour = !last ? QColor(Qt::black) : isCustomer ? ReportDocParts::headerBlue() : kAgingOrange;
        values.cells.append(PrintHelper::buildTableCell(amount, font, {.bold = last, .color = colour}));
    }
    spec.rows = {values};
    return table(std::move(spec));
}

Print::BlockPtr AgingDocument::_agingRiskBox(const QVariantMap& risk, const Print::PrintFont&) {
    using namespace Print;
    Blocks chips;
    Blocks recommendations;
    for (const QString& key : CashFlowDocument::keysInPrintOrder(risk)) {
        const QVariant value = risk.value(key);
        if (key == QLatin1String("recommendations")) {
            const QVariantList list = JsonRead::isList(value) ? value.toList() : QVariantList{value};
            for (const QVariant& line : list) {
                const QString t = ReportDocParts::plainText(line);
                if (!t.isEmpty()) recommendations.append(text(QStringLiteral("• ") + t, {.size = 8}));
            }
            continue;
        }
        QString shown;
        if (key == QLatin1String("risk_level")) shown = riskLevelName(ReportDocParts::plainText(value));
        else if (key.endsWith(QLatin1String("_percentage"))) shown = money(JsonRead::safeDouble(value)) + QStringLiteral("%");
        else shown = money(JsonRead::safeDouble(value));
        chips.append(agingChip(agingRiskLabel(key) + QStringLiteral(": ") + shown));
    }
    Blocks content{text(QStringLiteral("تحليل المخاطر"), {.size = 10, .bold = true, .color = kAgingOrange}), gap(6)};
    // Three chips a row keeps the widest labels on an A4 line.
    for (qsizetype i = 0; i < chips.size(); i += 3) {
        Blocks line;
        for (qsizetype j = i; j < qMin(i + 3, chips.size()); ++j) {
            if (j > i) line.append(hgap(12));
            line.append(chips.at(j));
        }
        if (i > 0) content.append(gap(6));
        content.append(row(line, Spread::Start));
    }
    if (!recommendations.isEmpty()) {
        content.append(gap(6));
        content.append(text(agingRiskLabel(QStringLiteral("recommendations")) + QStringLiteral(":"), {.size = 8, .bold = true}));
        for (const BlockPtr& line : recommendations) content.append(line);
    }
    return box(column(content), {.padding = Edges::all(10),
                                 .background = KitPalette::Tailwind::orange50,
                                 .border = kAgingOrange,
                                 .borderWidth = 1});
}

Print::Blocks AgingDocument::_agingSummaryTable(const QVariantList& summary, const Print::PrintFont&, bool isCustomer) {
    using namespace Print;
    TableSpec spec;
    spec.columnShares = {3, 1.5, 1.5, 1.5, 1.5, 1.5};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    TableRow heading;
    for (const QString& label : {isCustomer ? QStringLiteral("العميل") : QStringLiteral("المورد"), QStringLiteral("عدد الفواتير"),
                                 QStringLiteral("إجمالي الفواتير"), QStringLiteral("المدفوع"), QStringLiteral("أقصى أيام"),
                                 QStringLiteral("الرصيد")})
        heading.cells.append(agingHeaderCell(label, Qt::AlignHCenter, Qt::black));
    heading.background = KitPalette::Material::grey200;
    spec.headerRows = {heading};
    const QString nameKey = isCustomer ? QStringLiteral("customer_name") : QStringLiteral("supplier_name");
    const qsizetype shown = qMin<qsizetype>(summary.size(), kSummaryRows);
    for (qsizetype i = 0; i < shown; ++i) {
        const QVariantMap party = agingMapOf(summary.at(i));
        auto centred = [](const QString& t) { return cell(t, {.size = 8}, Edges::all(5), {.align = Qt::AlignHCenter}); };
        spec.rows.append({{cell(ReportDocParts::plainText(party.value(nameKey)), {.size = 8}, Edges::all(5), {.align = Qt::AlignLeading}),
                           centred(agingWholeNumber(party.value(QStringLiteral("invoice_count")))),
                           centred(money(JsonRead::safeDouble(party.value(QStringLiteral("total_invoiced"))))),
                           centred(money(JsonRead::safeDouble(party.value(QStringLiteral("total_paid"))))),
                           centred(agingWholeNumber(party.value(QStringLiteral("max_days_outstanding")))),
                           centred(money(JsonRead::safeDouble(party.value(QStringLiteral("balance")))))},
                          {}});
    }
    Blocks out{table(std::move(spec))};
    if (summary.size() > shown) out.append(agingLeftOut(summary.size() - shown));
    return out;
}

Print::Blocks AgingDocument::_agingDetailsTables(const QVariantMap& agedInvoices, const Print::PrintFont& font) {
    using namespace Print;
    Blocks out;
    for (const QString& bucket : CashFlowDocument::keysInPrintOrder(agedInvoices)) {
        const QVariantList invoices = agingListOf(agedInvoices.value(bucket));
        if (invoices.isEmpty()) continue;
        out.append(text(CashFlowDocument::_formatKey(bucket), {.size = 10, .bold = true, .color = kAgingRed}));
        out.append(gap(4));
        TableSpec spec;
        spec.columnShares = {2, 2, 1.5, 1.5, 1};
        spec.borderWidth = 0.5;
        spec.borderColor = ReportDocParts::lineGrey();
        TableRow heading;
        for (const QString& label : {QStringLiteral("الرقم"), QStringLiteral("العميل/المورد"), QStringLiteral("التاريخ"),
                                     QStringLiteral("المبلغ"), QStringLiteral("الأيام")})
            heading.cells.append(agingHeaderCell(label, Qt::AlignLeading, Qt::black));
        heading.background = KitPalette::Tailwind::red100;
        spec.headerRows = {heading};
        const qsizetype shown = qMin<qsizetype>(invoices.size(), kInvoicesPerBucket);
        for (qsizetype i = 0; i < shown; ++i) {
            const QVariantMap inv = agingMapOf(invoices.at(i));
            const QVariant customer = inv.value(QStringLiteral("customer_name"));
            const QVariant party = JsonRead::isNull(customer) ? inv.value(QStringLiteral("supplier_name")) : customer;
            spec.rows.append({{_agingCell(ReportDocParts::plainText(inv.value(QStringLiteral("invoice_number"))), font),
                               _agingCell(ReportDocParts::plainText(party), font),
                               _agingCell(ReportDocParts::plainText(inv.value(QStringLiteral("invoice_date"))), font),
                               _agingCell(money(JsonRead::safeDouble(inv.value(QStringLiteral("balance")))), font),
                               _agingCell(agingWholeNumber(inv.value(QStringLiteral("days_outstanding"))), font)},
                              {}});
        }
        out.append(table(std::move(spec)));
        if (invoices.size() > shown) out.append(agingLeftOut(invoices.size() - shown));
        out.append(gap(8));
    }
    return out;
}

Print::Blocks AgingDocument::buildAgingPdf(const QVariantMap& data, bool isCustomer, const Print::PrintFont& font) {
    using namespace Print;
    const QVariantMap risk = agingMapOf(data.value(QStringLiteral("risk_analysis")));
    const QVariantList summary = agingListOf(data.value(QStringLiteral("summary_by_customer")));
    const QVariantMap aged = agingMapOf(data.value(QStringLiteral("aged_invoices")));

    Blocks body{_agingTotalsTable(agingMapOf(data.value(QStringLiteral("totals"))), font, isCustomer), gap(12)};
    if (!risk.isEmpty()) body << _agingRiskBox(risk, font) << gap(12);
    if (!summary.isEmpty()) {
        body << text(QStringLiteral("ملخص ") + (isCustomer ? QStringLiteral("العملاء") : QStringLiteral("الموردين")),
                     {.size = 12, .bold = true})
             << gap(6) << _agingSummaryTable(summary, font, isCustomer) << gap(12);
    }
    if (!aged.isEmpty()) {
        body << text(QStringLiteral("تفاصيل الفواتير المتأخرة"), {.size = 12, .bold = true}) << gap(6)
             << _agingDetailsTables(aged, font);
    }
    return body;
}

QString AgingDocument::title(bool isCustomer, bool online, const std::optional<QString>& branchName) {
    const QString ar = isCustomer ? QStringLiteral("أعمار ديون العملاء") : QStringLiteral("أعمار ديون الموردين");
    if (!online) return Print::arEn(ar, isCustomer ? QStringLiteral("Customer Aging Report") : QStringLiteral("Supplier Aging Report"));
    return branchName ? ar + QStringLiteral(" - فرع ") + *branchName : ar;
}

std::optional<QString> AgingDocument::asOfLine(const std::optional<QString>& asOfDate, bool online) {
    if (!asOfDate) return std::nullopt;
    // The date keeps its left-to-right order inside the Arabic line.
    const QString arabic = QStringLiteral("كما في: ") + ltrIsolate(*asOfDate);
    if (online) return arabic;
    return Print::arEn(arabic, QStringLiteral("As of: ") + *asOfDate);
}

ReportPrintRequest AgingDocument::request(QVariantMap data, bool isCustomer, const std::optional<QString>& asOfDate, bool online,
                                          const std::optional<QString>& branchName) {
    ReportPrintRequest r;
    r.title = title(isCustomer, online, branchName);
    r.fileName = (isCustomer ? QStringLiteral("customers_aging_") : QStringLiteral("suppliers_aging_")) +
                 AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    r.body = [data = std::move(data), isCustomer](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildAgingPdf(data, isCustomer, font);
    };
    r.extras.startDate = asOfLine(asOfDate, online);
    return r;
}

#include "documents/report_docs/cash_flow_document.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

struct CashFlowKeyLabel {
    const char* key;
    const char* ar;
    const char* en;
};

// In the order the producers write their records, so that lines print in it.
constexpr CashFlowKeyLabel kCashFlowKeyLabels[] = {
    {"net_income", "صافي الدخل", "Net Income"},
    {"depreciation", "الإهلاك", "Depreciation"},
    {"amortization", "الاستهلاك", "Amortization"},
    {"receivables_change", "التغير في المدينين", "Change in Receivables"},
    {"accounts_receivable", "الذمم المدينة", "Accounts Receivable"},
    {"inventory_change", "التغير في المخزون", "Change in Inventory"},
    {"inventory", "المخزون", "Inventory"},
    {"payables_change", "التغير في الدائنين", "Change in Payables"},
    {"accounts_payable", "الذمم الدائنة", "Accounts Payable"},
    {"tax_change", "التغير في ضريبة القيمة المضافة", "Change in VAT"},
    {"disposal_gain_loss", "أرباح وخسائر بيع الأصول", "Gain or Loss on Asset Disposals"},
    {"other_changes", "تغيرات أخرى", "Other Changes"},
    {"asset_purchases", "مشتريات الأصول", "Asset Purchases"},
    {"asset_disposals", "استبعادات الأصول", "Asset Disposals"},
    {"capital_increase", "زيادة رأس المال", "Capital Increase"},
    {"loans_received", "قروض مستلمة", "Loans Received"},
    {"loans_repaid", "قروض مسددة", "Loans Repaid"},
    {"dividends_paid", "أرباح موزعة", "Dividends Paid"},
    {"drawings", "المسحوبات الشخصية", "Owner Drawings"},
    {"operating_cash_flow", "صافي التشغيل", "Net Operating"},
    {"investing_cash_flow", "صافي الاستثمار", "Net Investing"},
    {"financing_cash_flow", "صافي التمويل", "Net Financing"},
    {"net_cash_change", "صافي التغير في النقدية", "Net Change in Cash"},
    {"net_change", "صافي التغيير", "Net Change"},
    {"beginning_cash", "رصيد البداية", "Beginning Balance"},
    {"opening_balance", "الرصيد الافتتاحي", "Opening Balance"},
    {"ending_cash", "رصيد النهاية", "Ending Balance"},
    {"closing_balance", "الرصيد الختامي", "Closing Balance"},
    {"reconciliation_difference", "فرق التسوية", "Reconciliation Difference"},
    {"current", "الحالية (غير متأخرة)", "Current (Not Overdue)"},
    {"1_30", "1 - 30 يوم", "1 - 30 days"},
    {"31_60", "31 - 60 يوم", "31 - 60 days"},
    {"61_90", "61 - 90 يوم", "61 - 90 days"},
    {"over_90", "أكثر من 90 يوم", "Over 90 days"},
    {"91_120", "91 - 120 يوم", "91 - 120 days"},
    {"over_120", "أكثر من 120 يوم", "Over 120 days"},
    {"total_amount", "الإجمالي", "Total"},
};

// Keys the producers write after the labelled ones (risk analysis).
constexpr const char* kCashFlowLateKeys[] = {"risk_level", "overdue_percentage", "over120_percentage", "recommendations"};

const QColor kCashFlowGreen = KitPalette::Material::green500;
const QColor kCashFlowRed = KitPalette::Material::red500;

QColor cashFlowSignColour(double amount) { return amount >= 0 ? kCashFlowGreen : kCashFlowRed; }

int cashFlowKeyRank(const QString& key) {
    int rank = 0;
    for (const CashFlowKeyLabel& l : kCashFlowKeyLabels) {
        if (key == QLatin1String(l.key)) return rank;
        ++rank;
    }
    for (const char* late : kCashFlowLateKeys) {
        if (key == QLatin1String(late)) return rank;
        ++rank;
    }
    return -1;
}

QVariantMap cashFlowRecordOrThrow(const QVariantMap& data, const QString& key) {
    const std::optional<QVariantMap> record = CashFlowDocument::asRecord(data.value(key));
    if (!record) throw PrintError(QStringLiteral("\"%1\" is not a keyed record").arg(key));
    return *record;
}

}  // namespace

std::optional<QVariantMap> CashFlowDocument::asRecord(const QVariant& value) {
    if (JsonRead::isNull(value)) return QVariantMap{};
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return value.toMap();
    case QMetaType::QJsonObject:
        return value.toJsonObject().toVariantMap();
    default:
        return std::nullopt;
    }
}

QStringList CashFlowDocument::keysInPrintOrder(const QVariantMap& record) {
    QStringList known;
    QStringList others;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        (cashFlowKeyRank(it.key()) >= 0 ? known : others).append(it.key());
    std::stable_sort(known.begin(), known.end(),
                     [](const QString& a, const QString& b) { return cashFlowKeyRank(a) < cashFlowKeyRank(b); });
    return known + others;
}

QString CashFlowDocument::_formatKey(const QString& key) {
    for (const CashFlowKeyLabel& l : kCashFlowKeyLabels)
        if (key == QLatin1String(l.key)) return Print::arEn(QString::fromUtf8(l.ar), QString::fromUtf8(l.en));
    return QString(key).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString CashFlowDocument::periodLine(const QVariant& period) {
    const std::optional<QVariantMap> p = asRecord(period);
    if (!p || p->isEmpty()) return {};
    const QString start = ReportDocParts::plainText(p->value(QStringLiteral("start")));
    const QString end = ReportDocParts::plainText(p->value(QStringLiteral("end")));
    if (start.isEmpty() && end.isEmpty()) return {};
    return Print::arEn(QStringLiteral("من ") + ltrIsolate(start) + QStringLiteral(" إلى ") + ltrIsolate(end),
                       QStringLiteral("From ") + start + QStringLiteral(" to ") + end);
}

Print::BlockPtr CashFlowDocument::_cashFlowNetIncomeBox(const QString& periodLine, const Print::PrintFont&, double netIncome) {
    using namespace Print;
    const QColor sign = cashFlowSignColour(netIncome);
    Blocks labels{text(QStringLiteral("صافي الدخل"), {.size = 13, .bold = true, .color = sign})};
    if (!periodLine.isEmpty()) labels.append(text(periodLine, {.size = 9, .color = KitPalette::Material::grey600}));
    return box(row(QList<RowItem>{{column(labels), 0}, {text(money(netIncome), {.size = 16, .bold = true, .color = sign}), 0}},
                   Spread::SpaceBetween),
               {.padding = Edges::all(12),
                .background = QColor(netIncome >= 0 ? KitPalette::hex(KitPalette::Tailwind::green50) : KitPalette::hex(KitPalette::Tailwind::red50)),
                .border = sign,
                .borderWidth = 1.5,
                .radius = 8});
}

Print::BlockPtr CashFlowDocument::_cashFlowSection(const QString& title, const QVariantMap& section, const Print::PrintFont&,
                                                   const QString& colourHex) {
    using namespace Print;
    if (section.isEmpty()) return nullptr;
    const QColor colour(colourHex);
    const QString totalKey = QStringLiteral("total");
    const QString netCashKey = QStringLiteral("net_cash");
    const double total = JsonRead::safeDouble(section.contains(totalKey) ? section.value(totalKey) : section.value(netCashKey));

    auto labelCell = [](const QString& label, bool bold) {
        return cell(label, {.size = 9, .bold = bold}, Edges::all(6), {.align = Qt::AlignLeading});
    };
    auto amountCell = [](double amount, bool bold) {
        // With its sign: on black and white paper the colour says nothing.
        return cell(money(amount), {.size = 9, .bold = bold, .color = cashFlowSignColour(amount)}, Edges::all(6),
                    {.align = Qt::AlignHCenter});
    };
    TableSpec spec;
    spec.columnShares = {4, 2};
    spec.borderWidth = 1;
    spec.borderColor = KitPalette::Material::grey300;
    for (const QString& key : keysInPrintOrder(section)) {
        if (key == totalKey || key == netCashKey) continue;
        const double amount = JsonRead::safeDouble(section.value(key));
        spec.rows.append({{labelCell(_formatKey(key), false), amountCell(amount, false)}, {}});
    }
    QColor totalBackground = colour;
    totalBackground.setAlphaF(0.12);
    spec.rows.append({{labelCell(QStringLiteral("الإجمالي"), true), amountCell(total, true)}, totalBackground});

    const BlockPtr bar = box(text(title, {.size = 11, .bold = true, .color = Qt::white}),
                             {.padding = Edges::symmetric(10, 6), .background = colour, .radius = 4});
    return column({bar, gap(6), table(std::move(spec))});
}

Print::BlockPtr CashFlowDocument::_cashFlowSummaryBox(const QVariantMap& summary, const Print::PrintFont&) {
    using namespace Print;
    if (summary.isEmpty()) return nullptr;
    Blocks lines{text(QStringLiteral("ملخص التدفقات النقدية"), {.size = 11, .bold = true}), gap(8)};
    for (const QString& key : keysInPrintOrder(summary)) {
        const double amount = JsonRead::safeDouble(summary.value(key));
        lines.append(row(Blocks{text(_formatKey(key), {.size = 9}),
                                text(money(amount), {.size = 9, .bold = true, .color = cashFlowSignColour(amount)})},
                         Spread::SpaceBetween));
        lines.append(gap(4));
    }
    return box(column(lines), {.padding = Edges::all(12),
                               .background = KitPalette::Tailwind::slate50,
                               .border = KitPalette::Material::grey400,
                               .borderWidth = 1,
                               .radius = 8});
}

Print::Blocks CashFlowDocument::buildCashFlowPdf(const QVariantMap& data, const Print::PrintFont& font) {
    using namespace Print;
    const QVariantMap operating = cashFlowRecordOrThrow(data, QStringLiteral("operating_activities"));
    const QVariantMap investing = cashFlowRecordOrThrow(data, QStringLiteral("investing_activities"));
    const QVariantMap financing = cashFlowRecordOrThrow(data, QStringLiteral("financing_activities"));
    const QVariantMap summary = cashFlowRecordOrThrow(data, QStringLiteral("summary"));

    Blocks body;
    auto add = [&body](const BlockPtr& block) {
        if (block) body.append(block);
    };
    add(_cashFlowNetIncomeBox(periodLine(data.value(QStringLiteral("period"))), font,
                              JsonRead::safeDouble(data.value(QStringLiteral("net_income")))));
    // The gaps stay where a section is empty.
    body.append(gap(12));
    add(_cashFlowSection(QStringLiteral("الأنشطة التشغيلية"), operating, font, KitPalette::hex(KitPalette::Tailwind::blue700)));
    body.append(gap(10));
    add(_cashFlowSection(QStringLiteral("الأنشطة الاستثمارية"), investing, font, KitPalette::hex(KitPalette::Tailwind::violet600)));
    body.append(gap(10));
    add(_cashFlowSection(QStringLiteral("الأنشطة التمويلية"), financing, font, KitPalette::hex(KitPalette::Tailwind::amber600)));
    body.append(gap(12));
    add(_cashFlowSummaryBox(summary, font));
    return body;
}

QString CashFlowDocument::title(bool online, const std::optional<QString>& branchName) {
    if (!online) return Print::arEn(QStringLiteral("قائمة التدفقات النقدية"), QStringLiteral("Cash Flow Statement"));
    QString t = QStringLiteral("قائمة التدفقات النقدية");
    if (branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

ReportPrintRequest CashFlowDocument::request(QVariantMap data, const std::optional<QString>& startDate,
                                             const std::optional<QString>& endDate, const QString& title) {
    ReportPrintRequest r;
    r.title = title;
    r.fileName = QStringLiteral("cash_flow_") + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    r.body = [data = std::move(data)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildCashFlowPdf(data, font);
    };
    r.extras.startDate = startDate;
    r.extras.endDate = endDate;
    return r;
}

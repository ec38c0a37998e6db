/*
 * Draws the cards of a cash flow report: the net income, one section with its lines and net flow,
 * and the summary of the cash movement. The cards do not depend on each other; each reads its
 * figures from the given variants in the constructor and keeps none of them, so new figures need a
 * new card. The sign of a figure picks its colour or arrow, and 0 counts as positive throughout.
 * Totals are taken from the data as given and not added up here.
 */
#include "widget/advanced_reports/cash_flow_cards.h"

#include "core/localization/bidi_text.h"
#include "data/model/report_figures.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

namespace {

// Gives a card its object name and a style limited to that name, so that labels and lines inside,
// which are QFrames too, do not get the border and background. The palette colour is joined in
// before arg() runs, so its text must not contain %1 or %2. background.name() has no alpha, so a
// translucent colour would come out solid.
void cashFlowFrame(QFrame* f, const QString& name, const QColor& background = Qt::white) {
    f->setObjectName(name);
    f->setStyleSheet((QStringLiteral("QFrame#%1 { background: %2; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"))
                         .arg(name, background.name()));
}

}  // namespace

NetIncomeCard::NetIncomeCard(const QVariant& netIncome, const QVariantMap& period, QWidget* parent) : QFrame(parent) {
    cashFlowFrame(this, QStringLiteral("netIncomeCard"));
    const double value = JsonRead::safeDouble(netIncome);
    // A result of exactly 0 is shown as a profit, in green with the rising arrow.
    const bool profit = value >= 0;
    const QColor colour = profit ? KitPalette::Material::green500 : RL::red;
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(16, 14, 16, 14);
    auto* badge = RL::iconSquare(profit ? AppIcon::TrendingUp : AppIcon::TrendingDown, colour, 52);
    // The object name carries the direction, so the badge can be found by its state as well as by
    // its look.
    badge->setObjectName(profit ? QStringLiteral("netIncomeRising") : QStringLiteral("netIncomeFalling"));
    h->addWidget(badge);
    auto* col = new QVBoxLayout;
    col->addWidget(RL::label(translateDatabase(QStringLiteral("صافي الربح / (الخسارة)"), QStringLiteral("Net Profit / (Loss)")), RL::grey, 10));
    col->addWidget(RL::amount(Money::text(value), colour, 22, true, QStringLiteral("netIncomeAmount"), 22));
    const QString start = period.value(QStringLiteral("start")).toString();
    const QString end = period.value(QStringLiteral("end")).toString();
    // The period line needs both ends; with only one of them it is left out.
    if (!start.isEmpty() && !end.isEmpty()) {
        // The range is given the layout direction so that start and end are put in the order in
        // which the reader's language runs.
        auto* line = RL::label(translateDatabase(QStringLiteral("الفترة"), QStringLiteral("Period")) + QStringLiteral(": ") +
                                   readingRange(start, end, QGuiApplication::layoutDirection() == Qt::RightToLeft),
                               RL::grey, 9, false, QStringLiteral("netIncomePeriod"));
        col->addWidget(line);
    }
    h->addLayout(col, 1);
}

// Finds the caption of a section line by its key. An unknown key is returned as it is, so a new
// kind of line still appears, under its raw key, until it gets an entry here.
QString CashFlowSectionCard::_label(const QString& key) {
    // The table is built once and therefore holds both languages. Storing the translated text
    // instead would freeze the language of the first call.
    static const QList<std::tuple<const char*, const char*, const char*>> labels = {
        {"net_income", "صافي الربح", "Net Income"},
        {"depreciation", "الإهلاك", "Depreciation"},
        {"receivables_change", "التغير في المدينين", "Change in Receivables"},
        {"inventory_change", "التغير في المخزون", "Change in Inventory"},
        {"payables_change", "التغير في الدائنين", "Change in Payables"},
        {"tax_change", "التغير في ضريبة القيمة المضافة", "Change in VAT"},
        {"disposal_gain_loss", "أرباح وخسائر بيع الأصول", "Gain or Loss on Asset Disposals"},
        {"other_changes", "تغيرات أخرى", "Other Changes"},
        {"asset_purchases", "شراء أصول ثابتة", "Fixed Asset Purchases"},
        {"asset_disposals", "بيع أصول ثابتة", "Fixed Asset Disposals"},
        {"capital_increase", "زيادة رأس المال", "Capital Increase"},
        {"drawings", "المسحوبات الشخصية", "Owner Drawings"},
        {"loan_proceeds", "قروض جديدة", "New Loans"},
        {"loan_repayments", "سداد قروض", "Loan Repayments"},
    };
    for (const auto& [k, ar, en] : labels)
        if (key == QLatin1String(k)) return translateDatabase(QString::fromUtf8(ar), QString::fromUtf8(en));
    return key;
}

// Builds the title row, then one row per key of the section, then the framed net flow. Apart from
// the total, each key becomes a line, also when its amount is 0, so the caller decides what is
// listed by what it puts into the map.
CashFlowSectionCard::CashFlowSectionCard(const QString& title, AppIcon icon, const QColor& colour, const QVariantMap& section,
                                         QWidget* parent)
    : QFrame(parent) {
    cashFlowFrame(this, QStringLiteral("cashFlowSection"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 14, 16, 14);
    auto* head = new QHBoxLayout;
    head->addWidget(RL::iconSquare(icon, colour, 36));
    head->addWidget(RL::label(title, colour, 14, true, QStringLiteral("cashFlowSectionTitle")), 1);
    col->addLayout(head);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(KitPalette::textSheet(KitPalette::border));
    col->addWidget(line);
    // A QVariantMap runs through its keys in sorted order, which would put "depreciation" before
    // "net_income", so the order comes from ReportFigures.
    for (const QString& key : ReportFigures::keysInPrintOrder(section)) {
        // The total sits in the same map as the lines; without this check it would appear twice,
        // as a line and in the foot.
        if (key == QLatin1String("total")) continue;
        const double v = JsonRead::safeDouble(section.value(key));
        auto* row = new QHBoxLayout;
        row->addWidget(RL::label(_label(key), KitPalette::neutral20, 11, false, QStringLiteral("cashFlowLabel_") + key), 1);
        // Lines are green or red by their own sign, independent of the section's colour.
        row->addWidget(RL::amount(Money::text(v), v >= 0 ? RL::green : RL::red, 13, false, QStringLiteral("cashFlowLine_") + key, 13));
        col->addLayout(row);
    }
    const double total = JsonRead::safeDouble(section.value(QStringLiteral("total")));
    auto* foot = new QFrame;
    foot->setObjectName(QStringLiteral("cashFlowNetFlow"));
    // The box keeps the section's colour even for a negative total; only the amount in it turns
    // red.
    foot->setStyleSheet(QStringLiteral("QFrame#cashFlowNetFlow { background: %1; border: 1px solid %2; border-radius: 8px; }")
                            .arg(RL::tint(colour, 8).name(), colour.name()));
    auto* fh = new QHBoxLayout(foot);
    fh->addWidget(RL::label(translateDatabase(QStringLiteral("صافي التدفق:"), QStringLiteral("Net Flow:")), colour, 12, true), 1);
    fh->addWidget(RL::amount(Money::text(total), total >= 0 ? colour : RL::red, 15, true, QStringLiteral("cashFlowTotal"), 15));
    col->addWidget(foot);
}

// Builds a card filled with the colour of the net change, with the change in the middle and the
// opening and closing cash below. Text, lines and arrow are white because the background is green
// or red.
CashFlowSummaryCard::CashFlowSummaryCard(const QVariantMap& summary, QWidget* parent) : QFrame(parent) {
    const double change = JsonRead::safeDouble(summary.value(QStringLiteral("net_cash_change")));
    const double beginning = JsonRead::safeDouble(summary.value(QStringLiteral("beginning_cash")));
    const double ending = JsonRead::safeDouble(summary.value(QStringLiteral("ending_cash")));
    const double gap = JsonRead::safeDouble(summary.value(QStringLiteral("reconciliation_difference")));
    const QColor colour = change >= 0 ? RL::green : RL::red;
    // The sign of the change alone picks the background: a rise from -500 to -200 is green
    // although the ending balance is negative.
    cashFlowFrame(this, QStringLiteral("cashFlowSummary"), colour);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    auto* arrow = new QLabel;
    arrow->setObjectName(change >= 0 ? QStringLiteral("cashUp") : QStringLiteral("cashDown"));
    arrow->setPixmap(AppIcons::pixmap(change >= 0 ? AppIcon::ArrowUpCircle : AppIcon::ArrowDownCircle, Qt::white, 48));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setStyleSheet(QStringLiteral("border: none;"));
    col->addWidget(arrow);
    auto* caption = RL::label(translateDatabase(QStringLiteral("صافي التغير في النقدية"), QStringLiteral("Net Change in Cash")), Qt::white, 16, true);
    caption->setAlignment(Qt::AlignCenter);
    col->addWidget(caption);
    auto* centre = new QHBoxLayout;
    // Equal stretches on both sides keep the amount in the centre at any width.
    centre->addStretch(1);
    centre->addWidget(RL::amount(Money::text(change), Qt::white, 30, true, QStringLiteral("netCashChange"), 30));
    centre->addStretch(1);
    col->addLayout(centre);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: white;"));
    col->addWidget(line);
    // Makes one captioned amount, centred in a widget of its own. The widget has no parent yet; it
    // gets one through the layout it is added to, so the result must be put into a layout. `name`
    // becomes the object name of the amount.
    auto item = [](const QString& caption, double v, const QString& name) {
        auto* w = new QWidget;
        auto* v2 = new QVBoxLayout(w);
        auto* c = RL::label(caption, Qt::white, 12);
        c->setAlignment(Qt::AlignCenter);
        v2->addWidget(c);
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        h->addWidget(RL::amount(Money::text(v), Qt::white, 16, true, name, 16));
        h->addStretch(1);
        v2->addLayout(h);
        return w;
    };
    auto* row = new QHBoxLayout;
    // Both balances get the same stretch, so the two halves share the width and the separator
    // stands between them.
    row->addWidget(item(translateDatabase(QStringLiteral("رصيد البداية"), QStringLiteral("Beginning Balance")), beginning,
                        QStringLiteral("beginningCash")),
                   1);
    auto* sep = new QFrame;
    sep->setFrameShape(QFrame::VLine);
    sep->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(sep);
    row->addWidget(item(translateDatabase(QStringLiteral("رصيد النهاية"), QStringLiteral("Ending Balance")), ending, QStringLiteral("endingCash")),
                   1);
    col->addLayout(row);
    // A gap of a cent or less is rounding; only a larger one is shown.
    if (std::round(std::abs(gap) * 100) > 1) {
        // The amount keeps its sign, and the isolation keeps minus and digits in order inside the
        // Arabic line.
        auto* rec = RL::label(translateDatabase(QStringLiteral("فرق التسوية (غير مفسَّر)"), QStringLiteral("Reconciliation difference (unexplained)")) +
                                  QStringLiteral(": ") + ltrIsolate(Money::text(gap)),
                              Qt::white, 9, false, QStringLiteral("reconciliationLine"));
        rec->setAlignment(Qt::AlignCenter);
        col->addWidget(rec);
    }
}

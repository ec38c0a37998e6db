/*
 * Draws the ageing of a balance as a card with one captioned bar for each age band, followed by
 * rows for other balances and the grand total. All of it is built in the constructor from one
 * totals map. bands() is the shared list behind both the drawing and share(), which works out
 * percentages from the band amounts alone. The previous balance, on-account payments and grand
 * total are read from the map as given and take no part in the shares.
 */
#include "widget/advanced_reports/aging_chart_widget.h"

#include "widget/general/accent_bar.h"
#include "widget/general/report_look.h"
#include "widget/general/padded_box.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

// Built on the first call and shared afterwards. The order is the order of the bars, from newest
// to oldest. Each key is used to read the totals map and to end the object names of that band's
// widgets, so renaming one affects both.
const QList<AgingChartWidget::Band>& AgingChartWidget::bands() {
    static const QList<Band> list = {
        {"current", "0-30", "حالي (0-30 يوم)", "Current (0-30 days)", RL::green},
        {"31_60", "31-60", "31-60 يوم", "31-60 days", RL::blue},
        {"61_90", "61-90", "61-90 يوم", "61-90 days", RL::gold},
        {"91_120", "91-120", "91-120 يوم", "91-120 days", RL::orange},
        {"over_120", "+120", "أكثر من 120 يوم", "Over 120 days", RL::red},
    };
    return list;
}

// Percentage of one band in the sum of all bands. With 600, 200, 100, 100 and 0 the sum is 1000
// and the first band gets 60. A sum of zero or less returns 0, which avoids dividing by zero when
// nothing is outstanding.
double AgingChartWidget::share(const QVariantMap& totals, const QString& band) {
    double sum = 0;
    for (const Band& b : bands()) sum += JsonRead::safeDouble(totals.value(QLatin1String(b.key)));
    if (sum <= 0) return 0;
    return JsonRead::safeDouble(totals.value(band)) / sum * 100;
}

AgingChartWidget::AgingChartWidget(const QString& title, const QVariantMap& totals, const QColor& accent, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("agingChart"));
    // The style is tied to the object name because labels and the rows below are QFrames too, and
    // a plain QFrame rule would put the border on them as well.
    setStyleSheet(QStringLiteral("QFrame#agingChart { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"));
    QVBoxLayout* col = paddedColumn(this, {16, 14, 16, 14}, 8);

    auto* head = new QHBoxLayout;
    head->addWidget(accentBar(RL::gold, 22));
    head->addWidget(RL::iconSquare(AppIcon::BarChart, accent, 32));
    head->addWidget(RL::label(title, RL::navy, 13, true, QStringLiteral("agingChartTitle")), 1);
    col->addLayout(head);

    const QString days = translateDatabase(QStringLiteral(" يوم"), QStringLiteral(" days"));
    for (const Band& b : bands()) {
        const QString key = QLatin1String(b.key);
        const double total = JsonRead::safeDouble(totals.value(key));
        const double pct = share(totals, key);
        auto* row = new QHBoxLayout;
        auto* dot = new QLabel;
        dot->setFixedSize(10, 10);
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px; border: none;").arg(b.colour.name()));
        row->addWidget(dot);
        row->addWidget(RL::label(QLatin1String(b.chartLabel) + days, KitPalette::neutral20, 10), 1);
        row->addWidget(RL::label(Money::text(total), b.colour, 10, true, QStringLiteral("agingBandTotal_") + key));
        // Rounded to a whole number for display, so the labels need not add up to 100: three equal
        // bands read 33% each.
        row->addWidget(RL::label(QString::number(pct, 'f', 0) + QStringLiteral("%"), RL::grey, 9, false,
                                 QStringLiteral("agingBandShare_") + key));
        col->addLayout(row);
        auto* fill = new QProgressBar;
        fill->setObjectName(QStringLiteral("agingBandBar_") + key);
        // A thousand steps let the bar move by tenths of a percent, finer than the label beside
        // it.
        fill->setRange(0, 1000);
        // A negative band can push shares outside 0 to 100. With 150 and -50 the sum is 100, so
        // the shares are 150 and -50; the bars are held at full and empty while the labels print
        // the real figures. Within the range, 12.34% becomes 123 steps.
        fill->setValue(int(std::lround(std::clamp(pct / 100.0, 0.0, 1.0) * 1000)));
        fill->setTextVisible(false);
        fill->setFixedHeight(8);
        fill->setStyleSheet((QStringLiteral("QProgressBar { background: ") + KitPalette::css(KitPalette::stripe) + QStringLiteral("; border: none; border-radius: 4px; }"
                                           "QProgressBar::chunk { background: %1; border-radius: 4px; }"))
                                .arg(b.colour.name()));
        col->addWidget(fill);
    }

    // Adds one tinted row to the column. The name serves as object name and style selector, and
    // with "Amount" added it names the figure, so it has to be unique within the card.
    auto extraRow = [&](const QString& name, const QString& caption, const QString& amountText, const QColor& colour) {
        auto* w = new QFrame;
        w->setObjectName(name);
        w->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 8px; border: none; }")
                             .arg(name, RL::tint(colour, 10).name()));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(10, 6, 10, 6);
        h->addWidget(RL::label(caption, colour, 10, true), 1);
        h->addWidget(RL::amount(amountText, colour, 10, true, name + QStringLiteral("Amount")));
        col->addWidget(w);
    };
    const double previous = JsonRead::safeDouble(totals.value(QStringLiteral("previous_balance")));
    // Tested against zero and not for being positive, so a negative previous balance gets its row
    // too.
    if (previous != 0)
        extraRow(QStringLiteral("agingPreviousBalance"), translateDatabase(QStringLiteral("رصيد سابق:"), QStringLiteral("Previous Balance:")),
                 Money::text(previous), KitPalette::Material::indigo500);
    const double underAccount = JsonRead::safeDouble(totals.value(QStringLiteral("under_account")));
    // The "- " is put in front of the text to present the payments as a deduction. Nothing is
    // subtracted here, and the bars do not change.
    if (underAccount != 0)
        extraRow(QStringLiteral("agingUnderAccount"),
                 translateDatabase(QStringLiteral("دفعات تحت الحساب:"), QStringLiteral("On-Account Payments:")),
                 QStringLiteral("- ") + Money::text(underAccount), KitPalette::Material::deepOrange700);

    // This row is added even when the total is zero. Its figure is the map's own grand_total, not
    // a sum of the rows above, so whoever fills the map has to keep them in agreement.
    auto* total = new QFrame;
    total->setObjectName(QStringLiteral("agingGrandTotalRow"));
    total->setStyleSheet(QStringLiteral("QFrame#agingGrandTotalRow { background: %1; border-radius: 8px; border: none; }")
                             .arg(RL::tint(accent, 10).name()));
    auto* th = new QHBoxLayout(total);
    th->setContentsMargins(12, 8, 12, 8);
    th->addWidget(RL::label(translateDatabase(QStringLiteral("الإجمالي المستحق:"), QStringLiteral("Total Outstanding:")), accent, 11, true), 1);
    th->addWidget(RL::amount(Money::text(JsonRead::safeDouble(totals.value(QStringLiteral("grand_total")))), accent, 16, true,
                             QStringLiteral("agingGrandTotal")));
    col->addWidget(total);
}

/*
 * Draws the risk part of an aging map as one card, filled once in the constructor and not updated
 * afterwards. The level decides the colour, the icon and the pill's text, the two shares become
 * tinted chips, and the advice follows under a line. Colour, text and icon are chosen in three
 * separate places with the same fallback, so a new level has to be added to all three or the badge
 * contradicts itself.
 */
#include "widget/advanced_reports/risk_badge_widget.h"

#include "data/model/aging_report.h"
#include "widget/general/report_look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

// The match is exact and case-sensitive: "high" gives red, but "High" or an empty string falls
// through to green.
QColor RiskBadgeWidget::levelColour(const QString& level) {
    if (level == QLatin1String("high")) return RL::red;
    if (level == QLatin1String("medium")) return RL::gold;
    return RL::green;
}

QString RiskBadgeWidget::levelText(const QString& level) {
    if (level == QLatin1String("high")) return translateDatabase(QStringLiteral("مخاطر عالية"), QStringLiteral("High Risk"));
    if (level == QLatin1String("medium")) return translateDatabase(QStringLiteral("مخاطر متوسطة"), QStringLiteral("Medium Risk"));
    return translateDatabase(QStringLiteral("مخاطر منخفضة"), QStringLiteral("Low Risk"));
}

RiskBadgeWidget::RiskBadgeWidget(const QVariantMap& risk, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("riskBadge"));
    // The selector names this object because QLabel is a QFrame too: a plain QFrame rule would put
    // the border around the labels inside.
    setStyleSheet(QStringLiteral("QFrame#riskBadge { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"));
    // The default covers a missing key only. A key that holds null reads as an empty string, which
    // ends at the same low colour, icon and text.
    const QString level = risk.contains(QStringLiteral("risk_level")) ? risk.value(QStringLiteral("risk_level")).toString()
                                                                       : QStringLiteral("low");
    const QColor colour = levelColour(level);
    const AppIcon icon = level == QLatin1String("high")     ? AppIcon::Cancel
                         : level == QLatin1String("medium") ? AppIcon::Info
                                                            : AppIcon::CheckCircle;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 14, 16, 14);
    auto* head = new QHBoxLayout;
    head->addWidget(RL::iconSquare(icon, colour, 32));
    head->addWidget(RL::label(translateDatabase(QStringLiteral("تحليل المخاطر"), QStringLiteral("Risk Analysis")), RL::navy, 13, true), 1);
    auto* pill = RL::label(levelText(level), Qt::white, 10, true, QStringLiteral("riskLevelPill"));
    // setStyleSheet() replaces the whole sheet, so the pill's look is appended to what the label
    // already carries.
    pill->setStyleSheet(pill->styleSheet() + QStringLiteral("background: %1; border-radius: 10px; padding: 3px 12px;").arg(colour.name()));
    head->addWidget(pill);
    col->addLayout(head);

    // The name serves as object name, as style selector and as prefix for the figure's label:
    // riskOverdue holds riskOverdueValue. It must therefore be a valid selector and differ between
    // chips.
    auto chip = [](const QString& name, const QString& value, const QString& caption, const QColor& c) {
        auto* f = new QFrame;
        f->setObjectName(name);
        f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 10px; border: none; }").arg(name, RL::tint(c, 10).name()));
        auto* v = new QVBoxLayout(f);
        auto* big = RL::label(value, c, 16, true, name + QStringLiteral("Value"));
        big->setAlignment(Qt::AlignCenter);
        // Keeps the figure and its percent sign in left-to-right order when the interface around
        // them runs right to left.
        big->setLayoutDirection(Qt::LeftToRight);
        auto* small = RL::label(caption, RL::grey, 9);
        small->setAlignment(Qt::AlignCenter);
        v->addWidget(big);
        v->addWidget(small);
        return f;
    };
    // A missing or null share shows as 0%. Any other value is printed as it comes, without
    // rounding: 12.5 gives 12.5%.
    auto pct = [&risk](const char* key) {
        const QVariant v = risk.value(QLatin1String(key));
        return (v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("0")) + QStringLiteral("%");
    };
    auto* chips = new QHBoxLayout;
    chips->addWidget(chip(QStringLiteral("riskOverdue"), pct("overdue_percentage"),
                          translateDatabase(QStringLiteral("متأخرة"), QStringLiteral("Overdue")), RL::gold));
    chips->addWidget(chip(QStringLiteral("riskOver120"), pct("over120_percentage"),
                          translateDatabase(QStringLiteral("+120 يوم"), QStringLiteral("+120 days")), RL::red));
    col->addLayout(chips);

    // A missing key gives an empty list, and then the separating line is left out together with
    // the advice.
    const QStringList advice = risk.value(QStringLiteral("recommendations")).toStringList();
    if (!advice.isEmpty()) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(KitPalette::textSheet(KitPalette::border));
        col->addWidget(line);
        for (int i = 0; i < advice.size(); ++i) {
            // Names count from 0, so the first advice is riskAdvice0.
            auto* l = RL::label(QStringLiteral("➜  ") + agingAdviceText(advice.at(i)), KitPalette::neutral20, 10, false,
                                QStringLiteral("riskAdvice%1").arg(i));
            l->setWordWrap(true);
            col->addWidget(l);
        }
    }
}

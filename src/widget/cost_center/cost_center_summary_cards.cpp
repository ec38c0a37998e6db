/*
 * Builds three money cards of equal width from a small table and repaints their figures when new
 * totals arrive. The constructor fills m_values in card order, keeps the third card's icon and
 * then calls setTotals, which relies on both. The first two cards change only their text, while
 * the third also takes its colour, icon and icon ground from the sign of the net figure.
 */
#include "widget/cost_center/cost_center_summary_cards.h"

#include "core/localization/bidi_text.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"
#include "core/functions/money.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

CostCenterSummaryCards::CostCenterSummaryCards(const QString& namePrefix, const char* revenueEnglish, QWidget* parent)
    : QFrame(parent) {
    setObjectName(namePrefix + QStringLiteral("SummaryCards"));
    QHBoxLayout* row = paddedRow(this, 0, 10);
    const struct {
        const char* ar;
        const char* en;
        AppIcon icon;
        QColor colour;
    } specs[] = {{"إجمالي الإيرادات", revenueEnglish, AppIcon::TrendingUp, RL::green},
                 {"إجمالي المصروفات", "Total Expenses", AppIcon::TrendingDown, RL::red},
                 {"صافي الدخل", "Net Income", AppIcon::Wallet, RL::navy}};
    int i = 0;
    for (const auto& s : specs) {
        auto* card = RL::card(namePrefix + QStringLiteral("Card%1").arg(i));
        auto* h = new QHBoxLayout(card);
        h->setContentsMargins(12, 10, 12, 10);
        auto* icon = RL::iconSquare(s.icon, s.colour, 40);
        h->addWidget(icon);
        auto* v = new QVBoxLayout;
        v->addWidget(RL::label(translateDatabase(QString::fromUtf8(s.ar), QString::fromLatin1(s.en)), RL::grey, 9));
        auto* value = RL::label(ltrIsolate(Money::text(0)), s.colour, 14, true, namePrefix + QStringLiteral("Value%1").arg(i));
        v->addWidget(value);
        h->addLayout(v, 1);
        m_values.append(value);
        // This icon alone is kept, because setTotals redraws it; the other two stay as built.
        if (i == 2) m_netIcon = icon;
        row->addWidget(card, 1);
        ++i;
    }
    // Must follow the loop: setTotals needs three entries in m_values and a set m_netIcon. It also
    // gives m_netColour its first real value.
    setTotals(0, 0, 0);
}

// The figures are shown as given; net is not worked out from the other two.
void CostCenterSummaryCards::setTotals(double revenue, double expenses, double net) {
    m_values.at(0)->setText(ltrIsolate(Money::text(revenue)));
    m_values.at(1)->setText(ltrIsolate(Money::text(expenses)));
    m_values.at(2)->setText(ltrIsolate(Money::text(net)));
    // Zero counts as not negative: 0 gives navy, -0.01 gives red.
    m_netColour = net >= 0 ? RL::navy : RL::red;
    const QColor ground = net >= 0 ? KitPalette::paleBlue : KitPalette::paleRed;
    // setStyleSheet replaces the label's whole sheet, so size and weight are stated again beside
    // the colour.
    m_values.at(2)->setStyleSheet(QStringLiteral("color: %1; font-size: 14pt; font-weight: bold; background: transparent; border: none;")
                                      .arg(m_netColour.name()));
    m_netIcon->setPixmap(AppIcons::pixmap(net >= 0 ? AppIcon::Wallet : AppIcon::Info, m_netColour, 24));
    m_netIcon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; border: none;").arg(ground.name()));
}

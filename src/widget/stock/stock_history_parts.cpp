/*
 * Free functions that build the widgets and table cells shared by the stock logs. They keep no
 * state: widgets are created without a parent and get one when the caller adds them to a layout.
 * filterBox and select belong together, as the first stores each entry's value as item data and
 * the second looks it up there.
 */
#include "widget/stock/stock_history_parts.h"

#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/page_column.h"
#include "widget/stock/stock_stat_card.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace StockHistoryParts {

QComboBox* filterBox(const QList<Choice>& entries, const QString& objectName) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    // The caption is translated while the value stays fixed as item data, so filtering does not
    // depend on the interface language.
    for (const Choice& e : entries) box->addItem(txt(e.textKey), QString::fromLatin1(e.value));
    return box;
}

QWidget* labelled(const QString& label, QWidget* field) {
    auto* w = new QWidget;
    auto* col = paddedColumn(w, 0, 4);
    auto* l = new QLabel(label);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    col->addWidget(l);
    col->addWidget(field);
    return w;
}

QPushButton* iconButton(AppIcon icon, const QColor& color, const QString& tip) {
    auto* b = new QPushButton;
    b->setIcon(QIcon(AppIcons::pixmap(icon, color, 20)));
    b->setToolTip(tip);
    b->setFixedSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(KitPalette::css(KitPalette::alpha(color, 0.12))));
    return b;
}

// The order is a contract with StockAdjustmentsHistoryViewBase::refresh, which assigns its figures
// by position.
QList<StockStatCard*> adjustmentCards() {
    return {new StockStatCard(AppIcon::History, KitPalette::navy, txt("1427"), true),
            new StockStatCard(AppIcon::Plus, KitPalette::green, txt("464"), true),
            new StockStatCard(AppIcon::Minus, KitPalette::red, txt("1428"), true),
            new StockStatCard(AppIcon::ShoppingCart, KitPalette::gold, txt("912"), true),
            new StockStatCard(AppIcon::Receipt, KitPalette::blue, txt("1429"), true)};
}

QFrame* statisticsBar(const QList<StockStatCard*>& cards) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("historyStats"));
    // The selector names this one frame. The cards and dividers inside are QFrames too and would
    // otherwise take on the border and the white background.
    bar->setStyleSheet(QStringLiteral("QFrame#historyStats { background: white; border: 1px solid %1; border-radius: 12px; }")
                           .arg(KitPalette::line.name()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    for (int i = 0; i < cards.size(); ++i) {
        // Dividers go between cards only: five cards get four.
        if (i > 0) {
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::VLine);
            divider->setStyleSheet(KitPalette::textSheet(KitPalette::line));
            row->addWidget(divider);
        }
        row->addWidget(cards[i], 1);
    }
    return bar;
}

QWidget* logBody(QWidget* statistics, QWidget* filters, QWidget* list) {
    return pageColumn(statistics, filters, list, 10);
}

void fillPage(QWidget* page, QWidget* frame) {
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}

// An unknown value gives -1 from findData and leaves the box unchanged. setCurrentIndex does not
// emit activated but does emit currentIndexChanged, so a listener that must ignore this call has
// to connect to activated.
void select(QComboBox* box, const QString& value) {
    const int i = box->findData(value);
    if (i >= 0 && i != box->currentIndex()) box->setCurrentIndex(i);
}

// Zero takes the second branch: it is shown in red and without a plus sign.
TableCell differenceBadge(double diff) {
    if (diff > 0)
        return TableCell::badged(QStringLiteral("+") + Print::money(diff), KitPalette::paleGreen, KitPalette::green);
    return TableCell::badged(Print::money(diff), KitPalette::paleRed, KitPalette::red);
}

// An absent key yields an invalid QVariant and so the fallback. A string that is present but empty
// counts as a value and comes back empty.
QString textOr(const QVariantMap& row, const char* key, const QString& missing) {
    const QVariant v = row.value(QString::fromLatin1(key));
    return !v.isValid() || v.isNull() ? missing : v.toString();
}

}  // namespace StockHistoryParts

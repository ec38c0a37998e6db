/*
 * Builds the cards, amount labels and column pairs that the closure screens are assembled from.
 * The helpers return widgets without a parent, so the caller has to put them into a layout, which
 * then takes ownership; inner parts that are filled later come back through pointer arguments.
 * Columns::build makes an empty narrow and an empty wide arrangement on one body. A page then
 * inserts its cards into one of them, makes it the current one, and calls endWithStretch so that
 * the cards stay at the top.
 */
#include "widget/cashier_closure/closure_parts.h"

#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ClosureParts {

QLabel* iconLabel(AppIcon icon, const QColor& color, int size) {
    auto* l = new QLabel;
    l->setPixmap(AppIcons::pixmap(icon, color, size));
    l->setFixedSize(size, size);
    return l;
}

QWidget* sectionCard(const QString& title, AppIcon icon, QVBoxLayout** body, const QString& objectName) {
    auto* card = new QFrame;
    // The name is also the selector of the sheet below. It keeps the border on this frame, since
    // labels are QFrames too and would otherwise get one each.
    card->setObjectName(objectName.isEmpty() ? QStringLiteral("closureCard") : objectName);
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 10px; }")
                            .arg(card->objectName(), KitPalette::css(KitPalette::line)));
    auto* col = paddedColumn(card, 0, 0);
    auto* head = new QWidget;
    // The band rounds its own top corners, because a parent's border radius does not clip its
    // children. The radius has to stay equal to the card's 10px.
    head->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 10px; border-top-right-radius: 10px;")
                            .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.06))));
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(14, 10, 14, 10);
    headRow->addWidget(iconLabel(icon, KitPalette::navy, 18));
    auto* titleLabel = new QLabel(title.toUpper());
    titleLabel->setObjectName(QStringLiteral("closureCardTitle"));
    // The band's sheet has no selector and reaches its children, so without the transparent
    // background the title would be tinted a second time.
    titleLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: %1; background: transparent;")
                                  .arg(KitPalette::css(KitPalette::darkNavy)));
    headRow->addWidget(titleLabel, 1);
    col->addWidget(head);
    auto* content = new QWidget;
    auto* inner = paddedColumn(content, {14, 12, 14, 14}, 10);
    col->addWidget(content);
    *body = inner;
    return card;
}

// Shows 0.00 until the caller sets a text through *amount, which is written without a check and
// must not be null.
QWidget* amountWithSymbol(QLabel** amount, int symbolSize, const QColor& color, bool bold) {
    auto* w = new QWidget;
    auto* row = paddedRow(w, 0, 4);
    auto* label = new QLabel(QStringLiteral("0.00"));
    label->setStyleSheet(QStringLiteral("color: %1; %2").arg(KitPalette::css(color),
                                                            bold ? QStringLiteral("font-weight: bold;") : QString()));
    // Figures read left to right in both languages.
    label->setLayoutDirection(Qt::LeftToRight);
    row->addWidget(label);
    row->addWidget(new DynamicCurrencyImage(symbolSize, symbolSize));
    *amount = label;
    return w;
}

Columns Columns::build(QWidget* body, const QString& name, int leftWidth, int rightSpacing) {
    auto scrolling = [](QWidget* content) {
        auto* s = new QScrollArea;
        s->setWidgetResizable(true);
        s->setFrameShape(QFrame::NoFrame);
        // Columns scroll down only: the vertical bar's width must not turn
        // a full column into a sideways scroll.
        s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        s->setWidget(content);
        return s;
    };
    Columns c;
    // The stack becomes the body's own layout, so the body must not have one yet.
    c.modes = new QStackedLayout(body);

    auto* narrow = new QWidget;
    c.narrowCol = paddedColumn(narrow, 16, 14);
    c.narrowScroll = scrolling(narrow);
    c.narrowScroll->setObjectName(name + QStringLiteral("Narrow"));
    c.modes->addWidget(c.narrowScroll);

    c.wideArea = new QWidget;
    c.wideArea->setObjectName(name + QStringLiteral("Wide"));
    auto* wideRow = paddedRow(c.wideArea, 0, 0);
    auto* left = new QWidget;
    c.leftCol = paddedColumn(left, 16, 14);
    auto* leftScroll = scrolling(left);
    leftScroll->setFixedWidth(leftWidth);
    auto* divider = new QFrame;
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::css(KitPalette::line)));
    auto* right = new QWidget;
    c.rightCol = new QVBoxLayout(right);
    c.rightCol->setContentsMargins(16, 16, 16, 16);
    if (rightSpacing >= 0) c.rightCol->setSpacing(rightSpacing);
    wideRow->addWidget(leftScroll);
    wideRow->addWidget(divider);
    // Only the right area stretches: with a body of 900 and a left width of 320, it gets 900 - 320
    // - 1 = 579 pixels.
    wideRow->addWidget(scrolling(right), 1);
    c.modes->addWidget(c.wideArea);
    return c;
}

// Can be called after every rearrangement, since a column that already holds a spacer gets no
// second one. Any spacer counts, so a column given addSpacing would end without a stretch.
void Columns::endWithStretch() const {
    for (QVBoxLayout* col : {narrowCol, leftCol, rightCol}) {
        bool hasStretch = false;
        for (int k = 0; k < col->count(); ++k) hasStretch = hasStretch || col->itemAt(k)->spacerItem();
        if (!hasStretch) col->addStretch(1);
    }
}

}  // namespace ClosureParts

/*
 * Makes the styled widgets and layouts that the stock screens and their dialogs are assembled
 * from. The functions keep no state between calls: they take texts, colours and object names and
 * hand back a ready piece. Apart from the panel that dialogColumn puts straight into its dialog,
 * new widgets come back without a parent, so the caller owns them until they go into a layout.
 */
#include "widget/stock/stock_view_parts.h"

#include "core/functions/json_read.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace StockViewParts {

QFrame* card(const QString& objectName) {
    auto* card = new QFrame;
    card->setObjectName(objectName);
    // QLabel is itself a QFrame, so a plain QFrame rule would also draw the border round labels
    // inside the card. With stockCard the selector reads QFrame#stockCard; renaming the card later
    // would lose the style.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 12px; }")
                            .arg(objectName, KitPalette::line.name()));
    return card;
}

QPushButton* button(const QString& text, AppIcon icon) {
    auto* b = new QPushButton(AppIcons::pixmap(icon, Qt::white, 18), text);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 16px; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(KitPalette::navy.name(), KitPalette::grey.name()));
    return b;
}

TableCell quantityBadge(double quantity, double lowStock) {
    // The low-stock test comes first and wins over the green one: with a mark of 30, a quantity of
    // 25 is red although it is above 20. With a mark of 5, exactly 5 is red, 20 is still gold and
    // 20.5 is green.
    QColor fg = KitPalette::gold;
    if (quantity <= lowStock) fg = KitPalette::red;
    else if (quantity > 20) fg = KitPalette::green;
    return TableCell::badged(JsonRead::realText(quantity), KitPalette::alpha(fg, 0.12), fg);
}

QVBoxLayout* dialogColumn(QDialog* dialog, const QString& panelName) {
    // This becomes the dialog's own layout, so the dialog must not have one yet; Qt refuses a
    // second.
    auto* outer = new QVBoxLayout(dialog);
    outer->setAlignment(Qt::AlignCenter);
    auto* panel = new QFrame;
    panel->setObjectName(panelName);
    panel->setMinimumWidth(420);
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border-radius: 14px; }").arg(panelName));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* col = paddedColumn(panel, {20, 18, 20, 18}, 10);
    return col;
}

QLabel* dialogTitle(const QString& text, const QString& objectName) {
    auto* title = new QLabel(text);
    title->setObjectName(objectName);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return title;
}

QFrame* dialogInfo(const QString& objectName, const QList<std::pair<QString, QString>>& lines) {
    auto* info = new QFrame;
    info->setObjectName(objectName);
    info->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 8px; }")
                            .arg(objectName, KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.06))));
    auto* col = new QVBoxLayout(info);
    bool first = true;
    for (const auto& [label, value] : lines) {
        auto* l = new QLabel(label + QStringLiteral(" : ") + value);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        l->setStyleSheet(first ? QStringLiteral("font-weight: bold; background: transparent;")
                               : QStringLiteral("background: transparent;"));
        col->addWidget(l);
        first = false;
    }
    return info;
}

QLabel* fieldLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    return l;
}

QPlainTextEdit* notesField(const QString& objectName) {
    auto* notes = new QPlainTextEdit;
    notes->setObjectName(objectName);
    // The height follows the font at the time of building: a line spacing of 17 gives 17 * 3 + 16
    // = 67 pixels.
    notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 3 + 16);
    return notes;
}

QHBoxLayout* dialogButtons(QPushButton* cancel, QPushButton* confirm, const QColor& accent) {
    // Enter in the dialog presses this button unless the focused widget takes the key itself.
    confirm->setDefault(true);
    confirm->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 6px 18px; border-radius: 6px;")
                               .arg(accent.name()));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    return buttons;
}

}  // namespace StockViewParts

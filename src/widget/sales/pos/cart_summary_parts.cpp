/*
 * Creates styled widgets for a cart panel and hands them back for the caller to lay out, fill and
 * connect. Each is built under the given parent, which deletes it along with itself. No state is
 * kept between calls, so every panel can build its own set.
 */
#include "widget/sales/pos/cart_summary_parts.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace CartSummaryParts {

QFrame* card(QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("summaryCard"));
    // The id selector keeps the border on the card itself. QLabel derives from QFrame, so a plain
    // QFrame rule would also draw a frame around labels placed inside the card.
    card->setStyleSheet(QStringLiteral("QFrame#summaryCard { background: white; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; "
                                       "border-radius: 12px; }"));
    return card;
}

QLabel* icon(AppIcon icon, const QColor& color, int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(AppIcons::pixmap(icon, color, size));
    return l;
}

QWidget* labelledField(const QString& label, AppIcon icon, QLineEdit* edit, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = paddedColumn(box, 0, 2);
    auto* caption = new QLabel(label, box);
    caption->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::Tailwind::gray500) + QStringLiteral("; font-size: 11px;"));
    column->addWidget(caption);
    edit->addAction(AppIcons::icon(icon, KitPalette::navy, 16), QLineEdit::LeadingPosition);
    edit->setMinimumHeight(34);
    // Laying the edit out inside box makes it a child of box, so the caller's edit is deleted with
    // the returned widget.
    column->addWidget(edit);
    return box;
}

QPushButton* deleteAllChip(QWidget* parent) {
    auto* chip = new QPushButton(AppIcons::icon(AppIcon::Delete, KitPalette::red, 14), txt("129"), parent);
    chip->setObjectName(QStringLiteral("deleteAllChip"));
    chip->setStyleSheet(QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::red) + QStringLiteral("; "
                                       "border-radius: 12px; padding: 3px 10px; background: white; }"));
    return chip;
}

// Returned without text: the caller sets the wording, and word wrap lets a long note grow
// downwards instead of widening the panel.
QLabel* taxNote(QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setObjectName(QStringLiteral("taxInclusiveNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::green) + QStringLiteral("; background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::green, 20)) + QStringLiteral("; border-radius: 6px; "
                                       "padding: 4px 6px;"));
    return note;
}

}  // namespace CartSummaryParts

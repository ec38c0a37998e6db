/*
 * Draws a category chip as a push button whose look comes wholly from a style sheet chosen by
 * setChosen. The constructor ends with setChosen(false), so a chip is styled before anyone has
 * told it the current choice.
 */
#include "widget/sales/pos/local_custom_sales_invoice_categories_list.h"
#include "core/constant/kit_palette.h"

LocalCustomSalesInvoiceCategoriesList::LocalCustomSalesInvoiceCategoriesList(const QString& text, int position,
                                                                             QWidget* parent)
    : QPushButton(text, parent), m_position(position) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(33);
    setChosen(false);
}

void LocalCustomSalesInvoiceCategoriesList::setChosen(bool chosen) {
    m_chosen = chosen;
    // The radius of 16 stays just under half the fixed height of 33, which gives round ends. Bold
    // text and the thicker border make a chosen chip ask for a little more width.
    setStyleSheet(chosen ? (QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 35)) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; "
                                          "border: 2px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border-radius: 16px; padding: 0 14px; "
                                          "font-weight: bold; }"))
                         : (QStringLiteral("QPushButton { background: white; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 16px; padding: 0 14px; }")));
}

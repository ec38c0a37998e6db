/*
 * Composes button style sheets as plain strings; the caller applies them with setStyleSheet().
 */
#include "widget/general/rounded_button_sheet.h"

#include "widget/general/kit_palette.h"

namespace RoundedButtonSheet {

QString filled(const QColor& colour, const QString& padding, const QColor& disabled) {
    QString sheet = QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; font-weight: bold; "
                                   "padding: %2; }")
                        .arg(KitPalette::css(colour), padding);
    // A default QColor is invalid and adds no disabled rule, so such a button keeps its colour
    // when disabled.
    if (disabled.isValid())
        sheet += QStringLiteral(" QPushButton:disabled { background: %1; }").arg(KitPalette::css(disabled));
    return sheet;
}

QString outlined(const QColor& colour, const QString& padding) {
    // %1 stands for both text and border, so one argument fills the two places and they cannot
    // differ.
    return QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1; border-radius: 8px; "
                          "padding: %2; }")
        .arg(KitPalette::css(colour), padding);
}

}  // namespace RoundedButtonSheet

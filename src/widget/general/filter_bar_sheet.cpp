/*
 * Fills a style sheet template with the kit's colours, limited to widgets inside the bar with the
 * given object name.
 */
#include "widget/general/filter_bar_sheet.h"

#include "widget/general/kit_palette.h"

QString filterBarSheet(const QString& barName, const QString& addName) {
    const QString bar = QStringLiteral("QWidget#") + barName;
    // The rule naming the add button's id is more specific than the general button rule, so its
    // filled look wins.
    return QStringLiteral("%1 QLineEdit, %1 QComboBox { background: %3; color: %4; border: 1px solid %5; border-radius: 10px; padding: 0 12px; }"
                          "%1 QPushButton { background: white; color: %6; border: 1px solid %6; border-radius: 8px; padding: 8px 14px; }"
                          "%1 QPushButton#%2 { background: %6; color: white; border: none; font-weight: bold; }")
        .arg(bar, addName, KitPalette::cream.name(), KitPalette::darkNavy.name(), KitPalette::line.name(), KitPalette::navy.name());
}

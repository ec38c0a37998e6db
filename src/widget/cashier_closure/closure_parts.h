#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QString>
#include "core/constant/kit_palette.h"

class QLabel;
class QScrollArea;
class QStackedLayout;
class QWidget;
class QVBoxLayout;

// Pieces the closure screens share: the titled section card, an icon label,
// an amount followed by the currency symbol, a tinted row.
namespace ClosureParts {

// A white card with a header band (icon and the title in capitals); content goes into *body.
QWidget* sectionCard(const QString& title, AppIcon icon, QVBoxLayout** body, const QString& objectName = {});
QLabel* iconLabel(AppIcon icon, const QColor& color, int size = 20);
// The amount label and the currency symbol after it; *amount receives the label.
QWidget* amountWithSymbol(QLabel** amount, int symbolSize, const QColor& color = Qt::black, bool bold = true);
inline const QColor kDiffGreen = KitPalette::Material::green500;
inline const QColor kDiffRed = KitPalette::red;
inline const QColor kBlue = KitPalette::Material::blue700;
inline const QColor kDarkGreen = KitPalette::green;

// The two arrangements of a closure screen, stacked on its body: a narrow
// scrolling column ("<name>Narrow"), and a wide area ("<name>Wide") of a
// fixed-width scrolling left column, a divider and a scrolling right column.
struct Columns {
    QStackedLayout* modes = nullptr;
    QVBoxLayout* narrowCol = nullptr;
    QVBoxLayout* leftCol = nullptr;
    QVBoxLayout* rightCol = nullptr;
    QScrollArea* narrowScroll = nullptr;
    QWidget* wideArea = nullptr;

    // rightSpacing < 0 leaves the right column's spacing to the style.
    static Columns build(QWidget* body, const QString& name, int leftWidth, int rightSpacing);
    // One stretch at the end of each column; cards are inserted before it.
    void endWithStretch() const;
};

}  // namespace ClosureParts

#pragma once

#include <QColor>
#include <QString>

// The style sheets of the rounded (8 px) push buttons of dialogs and forms,
// in one colour: filled (bold white text on the colour) or outlined (the
// colour's text and one-pixel border on white). padding is the CSS padding
// ("8px", "6px 14px"); a filled button may show disabled on its own colour.
namespace RoundedButtonSheet {

QString filled(const QColor& colour, const QString& padding = QStringLiteral("8px"),
               const QColor& disabled = QColor());
QString outlined(const QColor& colour, const QString& padding = QStringLiteral("8px"));
// The filled or the outlined sheet: a dialog's main and secondary buttons.
inline QString of(bool isFilled, const QColor& colour, const QString& padding = QStringLiteral("8px")) {
    return isFilled ? filled(colour, padding) : outlined(colour, padding);
}

}  // namespace RoundedButtonSheet

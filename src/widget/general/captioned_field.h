#pragma once

#include <QString>

class QLabel;
class QWidget;

// A form field under its grey caption, in a widget of its own: spacing
// between the lines, an optional button beside the field (trailing) and an
// optional error line under it.
QWidget* captionedField(const QString& caption, QWidget* field, int spacing, QLabel* error = nullptr,
                        QWidget* trailing = nullptr);

#pragma once

#include "core/constant/app_icon.h"

#include <QString>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QWidget;
class TextEditingController;

// Small pieces shared by the sign-in, set-up and pending pages.
namespace AuthPageParts {

QLabel* text(const QString& s, int px, const QString& color, bool bold, QWidget* parent);

// A filled, left-to-right line field with a leading icon, bound both ways to
// controller; the caption sits above it.
struct Field {
    QWidget* box = nullptr;
    QLineEdit* edit = nullptr;
    QToolButton* eye = nullptr;  // only for password fields
    QLabel* error = nullptr;
};
Field field(const QString& caption, AppIcon icon, TextEditingController* controller, bool password, QWidget* parent);

// The white scrolling pane that holds a page's form beside the brand pane.
QScrollArea* formPane(QWidget* parent);

// The product's brand pane: dark blue gradient, spinner, name and tagline.
QWidget* brandPane(QWidget* parent);

}  // namespace AuthPageParts

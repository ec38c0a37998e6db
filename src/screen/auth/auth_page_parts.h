#pragma once

#include "core/constant/app_icon.h"

#include <QString>

class FieldFrame;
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
// controller; the caption sits above it. Its outline is the kit's (navy
// while focused, red with an error).
struct Field {
    QWidget* box = nullptr;
    FieldFrame* frame = nullptr;
    QLineEdit* edit = nullptr;
    QToolButton* eye = nullptr;  // only for password fields
    QLabel* error = nullptr;
};
Field field(const QString& caption, AppIcon icon, TextEditingController* controller, bool password, QWidget* parent);

// The white scrolling pane that holds a page's form beside the brand pane.
QScrollArea* formPane(QWidget* parent);

// The form column inside a form pane: as wide as the pane allows up to
// maxWidth, centred both ways while there is room; the pane scrolls when
// the form is taller. The caller gives it a layout.
QWidget* centeredForm(QScrollArea* pane, int maxWidth = 420);

// The product's brand pane: dark blue gradient, spinner, name and tagline.
QWidget* brandPane(QWidget* parent);

}  // namespace AuthPageParts

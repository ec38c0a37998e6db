#pragma once

#include "core/constant/app_icon.h"

#include <QWidget>

#include <functional>

class QPushButton;

// A full-width action button: navy with white bold text, the icon before
// the text, at least 50 high, with 10 pixels of space above and below.
//
//   new CustomButton(txt("145"), AppIcon::Plus, [] { Navigator::get()->to("/localItemsAdd"); });
class CustomButton : public QWidget {
    Q_OBJECT
public:
    CustomButton(const QString& text, AppIcon icon, std::function<void()> onPressed, QWidget* parent = nullptr);
    QPushButton* button() const { return m_button; }

private:
    QPushButton* m_button;
};

#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QPushButton>

// The kit's filled button: rounded, the icon and the text centred together
// with the icon first in the reading direction, a lighter shade under the
// pointer and a gold ring with the keyboard focus.
class KitButton : public QPushButton {
    Q_OBJECT
public:
    KitButton(const QString& text, AppIcon icon, QWidget* parent = nullptr);
    void setFill(const QColor& c) {
        m_fill = c;
        update();
    }
    void setRadius(int r) {
        m_radius = r;
        update();
    }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    AppIcon m_icon;
    QColor m_fill;
    int m_radius = 10;
};

#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QPushButton>

class StatusAnimation;

// A full-width filled (or outlined) button that shows a small progress ring
// in place of its label, and takes no clicks, while its action runs. Its
// icon and label sit together in the middle, the icon first in the reading
// direction (a style sheet alone would pin the icon to the middle and the
// label to one edge).
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    enum class Style { Filled, Outlined };

    BusyButton(const QString& text, const QColor& color, int height, AppIcon icon = AppIcon::None,
               Style style = Style::Filled, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    QString label() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void placeSpinner();

    QString m_label;
    QIcon m_icon;
    QColor m_fg;
    StatusAnimation* m_spinner;
    bool m_busy = false;
};

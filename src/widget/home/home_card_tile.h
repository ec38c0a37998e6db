#pragma once

#include "core/constant/app_icon.h"
#include "widget/general/tap_target.h"

#include <QColor>

#include <functional>

class QVariantAnimation;

// One card of the dashboard's grid: an icon tile, the title on at most two
// lines and an "Open" pill. It enters by fading in while growing from 85 %
// of its size, later cards a little later than earlier ones.
class HomeCardTile : public TapTarget<QWidget> {
    Q_OBJECT
public:
    HomeCardTile(const QString& title, AppIcon icon, const QColor& color, std::function<void()> onOpen,
                 QWidget* parent = nullptr);

    QString title() const { return m_title; }
    // Plays the entrance; position counts from 0 in grid order.
    void animateIn(int position);
    static int entranceDurationMs(int position) { return 220 + 25 * position; }
    double entranceProgress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString m_title;
    AppIcon m_icon;
    QColor m_color;
    QVariantAnimation* m_entrance = nullptr;
    double m_progress = 1.0;
    bool m_hover = false;
};

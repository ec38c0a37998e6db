#pragma once

#include "core/constant/app_icon.h"
#include "widget/general/tap_target.h"


#include <functional>

class QVariantAnimation;

// One category of the dashboard's sidebar. The selected one is filled, with
// a white icon, a bold white title and an arrow in the reading direction;
// the fill fades in and out over 180 ms.
class HomeSidebarEntry : public TapTarget<QWidget> {
    Q_OBJECT
public:
    static constexpr int kHighlightMs = 180;

    HomeSidebarEntry(const QString& id, const QString& title, AppIcon icon, std::function<void()> onTap,
                     QWidget* parent = nullptr);

    QString id() const { return m_id; }
    QString title() const { return m_title; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override { return {160, 40}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_id;
    QString m_title;
    AppIcon m_icon;
    bool m_selected = false;
    double m_fill = 0.0;
    QVariantAnimation* m_anim;
};

#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <utility>

// A widget that a left click runs as a whole (a tile, a card, an entry).
// The press is taken, so that the release comes back here: inside the zoom
// frame's scene an ignored press leaves the release with nobody. A release
// inside the widget after that press is the tap.
//
//   class MyTile : public TapTarget<QFrame> {
//       MyTile(std::function<void()> onTap, QWidget* parent) : TapTarget(std::move(onTap), parent) {}
//   };
template <class Base>
class TapTarget : public Base {
public:
    explicit TapTarget(std::function<void()> onTap, QWidget* parent = nullptr)
        : Base(parent), m_onTap(std::move(onTap)) {}

protected:
    // Runs what a tap runs (for the keys that open the widget too).
    void tap() {
        if (m_onTap) m_onTap();
    }
    bool hasTap() const { return bool(m_onTap); }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            m_pressed = true;
            e->accept();
            return;
        }
        Base::mousePressEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool click = m_pressed && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click) tap();
    }

private:
    std::function<void()> m_onTap;
    bool m_pressed = false;
};

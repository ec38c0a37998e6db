#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QFrame;
class QScrollArea;
class QVBoxLayout;

// The drop-down list of a menu group or of the account button: one line per
// item (an icon in a small tinted square and the label, cut with an ellipsis
// when too long), 44 high, with thin dividers between sections.
//
// It is drawn inside the page, over a transparent layer that covers the page
// and closes the list on a click anywhere else, so it scales with the window
// zoom and never leaves the window. Choosing an item closes the list first
// and then runs the item's action, so an action that replaces the page never
// runs inside a list that is going away.
class MenuDropdown : public QWidget {
    Q_OBJECT
public:
    explicit MenuDropdown(QWidget* host);

    QAbstractButton* addItem(AppIcon icon, const QString& text, std::function<void()> action,
                             const QColor& color = QColor(), const QString& objectName = {});
    void addDivider();
    QList<QAbstractButton*> items() const { return m_items; }
    QFrame* panel() const { return m_panel; }

    // Opens with its top at `top` (host coordinates), aligned with anchor's
    // leading edge; a list taller than the room left scrolls.
    void openUnder(QWidget* anchor, int top);

    static constexpr int kItemHeight = 44;

Q_SIGNALS:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void dismiss();
    void choose(const std::function<void()>& action);
    QFrame* m_panel;
    QScrollArea* m_scroll;
    QWidget* m_list;
    QVBoxLayout* m_layout;
    QList<QAbstractButton*> m_items;
    bool m_closing = false;
};

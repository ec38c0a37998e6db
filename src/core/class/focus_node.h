#pragma once

#include <QObject>
#include <QPointer>

// A place the keyboard focus can be sent to, owned by a screen's controller.
// The kit attaches each node to the control that stands for it (the last
// control attached wins); a controller moves the focus by requesting it on a
// node, never by touching a widget. A request made while no control is
// attached waits for the next one, so a controller may ask for the initial
// focus before its page is drawn.
class FocusNode : public QObject {
    Q_OBJECT
public:
    explicit FocusNode(QObject* parent = nullptr) : QObject(parent) {}

    void requestFocus();
    bool hasFocus() const { return m_hasFocus; }

    // The binding side: the control now standing for this node.
    void attach(QObject* target);
    QObject* target() const { return m_target; }
    bool isAttached() const { return !m_target.isNull(); }
    // True once: a request that waited for a control.
    bool takePendingRequest();
    void setHasFocus(bool focused);

Q_SIGNALS:
    void focusRequested();
    void focusChanged(bool focused);

private:
    QPointer<QObject> m_target;
    bool m_hasFocus = false;
    bool m_pending = false;
};

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Restarts the inactivity lock timer on pointer activity inside one widget
// (its children and the pop-ups it owns included): a press, a move with a
// button held, a touch or a tablet press. Hover moves, the wheel and the
// keyboard do not count. It watches at the application level, so the
// controls underneath still get every event.
class PointerActivityWatcher : public QObject {
    Q_OBJECT
public:
    explicit PointerActivityWatcher(QWidget* watched);
    ~PointerActivityWatcher() override;

    static bool isActivity(const QEvent* e);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool isInside(QObject* o) const;
    QPointer<QWidget> m_watched;
};

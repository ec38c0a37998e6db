#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class ZoomController;

// Ctrl with "=", "-" and "0" anywhere in the application: one step per
// press. A held key steps once: the presses that the keyboard repeats do
// not step again, whether the platform marks them as repeats or sends them
// as release/press pairs stamped with the same time (X11 without detectable
// auto-repeat does).
class ZoomKeys : public QObject {
    Q_OBJECT
public:
    explicit ZoomKeys(ZoomController* zoom, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The step bound to the key, or nullptr for any other key.
    using Step = void (ZoomController::*)();
    static Step stepFor(const QKeyEvent* e);
    bool isRepeat(const QKeyEvent* e) const;

    QPointer<ZoomController> m_zoom;
    int m_releasedKey = 0;     // the last zoom key released
    quint64 m_releasedAt = 0;  // and the time stamp of that release
};

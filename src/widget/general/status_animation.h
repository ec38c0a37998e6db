#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// The looping pictures of a page's load state, drawn with QPainter: a
// spinner while loading, a crossed-out signal when offline, a failing
// server, and an empty tray when there is nothing to show. The spinner turns
// for as long as it shows (it shows only while something loads); the other
// pictures play once when they appear and then rest, so that a page left
// open costs the processor nothing. Hidden, nothing runs.
class StatusAnimation : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Loading, Offline, Server, NoData };

    StatusAnimation(Kind kind, int side, QWidget* parent = nullptr);
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    bool isRunning() const;
    // The spinner's ink (navy unless set), for a spinner inside a coloured control.
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    static int defaultLoops(Kind kind) { return kind == Kind::Loading ? -1 : 1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintLoading(class QPainter& p, const QRectF& r) const;
    void paintOffline(QPainter& p, const QRectF& r) const;
    void paintServer(QPainter& p, const QRectF& r) const;
    void paintNoData(QPainter& p, const QRectF& r) const;

    Kind m_kind;
    QColor m_color;
    int m_loops;
    qreal m_phase = 0;
    QVariantAnimation* m_anim;
};

#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class SplashController;
class QLabel;
class QVBoxLayout;
class QVariantAnimation;

// The first page of every start: logo, product name, tagline, a gold loading
// bar with its percentage and the controller's message over a moving
// geometric background. Its first frame is the background, the logo and the
// bar; the lines of text, each in a row of fixed height, are shown in the
// turn of the event loop after it (their fonts are the slowest thing to
// read at start-up), so nothing moves when they appear.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // What the bar shows now (it eases towards the controller's progress).
    double shownProgress() const { return m_shown; }
    QString percentText() const;
    QString messageText() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void onProgress(double p);
    void addLine(QVBoxLayout* col, QLabel* line, int pt);
    void showLines();
    QPointer<SplashController> m_controller;
    QVariantAnimation* m_bar = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_percent = nullptr;
    double m_shown = 0.0;
    QWidget* m_tile = nullptr;
    QImage m_tileShadow;
    QList<QWidget*> m_lines;  // hidden until the first frame is drawn
    bool m_linesQueued = false;
};

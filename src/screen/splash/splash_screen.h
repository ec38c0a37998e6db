#pragma once

#include <QPointer>
#include <QWidget>

class SplashController;
class QLabel;
class QVariantAnimation;

// The first page of every start: logo, product name, tagline, a gold loading
// bar with its percentage and the controller's message over a moving
// geometric background.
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
    QPointer<SplashController> m_controller;
    QVariantAnimation* m_bar = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_percent = nullptr;
    double m_shown = 0.0;
};

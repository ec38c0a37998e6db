#pragma once

#include "core/class/controller.h"

#include <QTimer>
#include <functional>

// Walks the splash page through its loading messages, reloads the server
// address, then replaces every route with the first working screen.
class SplashController : public Controller {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    struct Step {
        QString ar;
        QString en;
        double progress;
        int pauseMs;
        std::function<void()> before;  // work done before the message shows
    };

    explicit SplashController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    double progress() const { return m_progress; }
    QString message() const { return m_message; }

    // The first working route from the stored session.
    static QString nextRoute();
    static QList<Step> sequence();
    // Scales every pause (tests run the sequence fast; 1.0 in the program).
    static void setPauseScale(double scale);

Q_SIGNALS:
    void progressChanged(double);
    void messageChanged(const QString&);
    void finished(const QString& route);

private:
    void runStep(int index);
    void navigate();

    QList<Step> m_steps;
    QTimer m_stepTimer;
    double m_progress = 0.0;
    QString m_message;
};

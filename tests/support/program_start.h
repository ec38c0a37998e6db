#pragma once

#include "app/startup.h"
#include "controller/splash/splash_controller.h"
#include "core/services/startup_progress.h"

#include <QObject>

#include <memory>

// The program's start as main() runs it: Startup::Launch on a free port of
// the customer display, the splash's pauses shortened, the window shown
// through the splash. What a failure puts on screen is kept, since a
// failure may come after the start has returned (the page check runs
// behind the first screen).
class ProgramStart {
public:
    ProgramStart() { SplashController::setPauseScale(0.01); }
    ~ProgramStart() {
        SplashController::setPauseScale(1.0);
        StartupProgress::instance()->finish();
        m_launch.reset();
    }
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // Builds the start and shows its splash; the steps then run on the
    // event loop, until the start ends or fails.
    Startup::Launch& begin() {
        Startup::Options options;
        options.displayPort = 0;
        m_launch = std::make_unique<Startup::Launch>(options);
        failed = false;
        shownOnFailure.clear();
        QObject::connect(m_launch.get(), &Startup::Launch::failed, m_launch.get(), [this](const QString& text) {
            failed = true;
            shownOnFailure = text;
        });
        m_launch->showSplash();
        return *m_launch;
    }
    Startup::Launch* launch() const { return m_launch.get(); }

    bool failed = false;
    QString shownOnFailure;

private:
    std::unique_ptr<Startup::Launch> m_launch;
};

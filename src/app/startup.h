#pragma once

#include <QApplication>

// The application object: an exception that escapes an event handler is
// logged as "Uncaught" and the run goes on.
class NavoApplication : public QApplication {
    Q_OBJECT
public:
    NavoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace Startup {
// The source name of errors that the interface toolkit reports.
inline constexpr const char* kToolkitSource = "Toolkit";

void installErrorHandlers();
// Registers MyServices, SessionManager, CustomerDisplayService and PaymentService.
void initialServices();
// Every step before the root window opens; false when one failed (already logged).
bool prepare();
// main(): prepare, open the window on "/splash", run the event loop.
int run(int argc, char** argv);
}  // namespace Startup

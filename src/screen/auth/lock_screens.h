#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace LockScreens {

// OnlineLockScreen for "online", LocalLockScreen otherwise. The start-up
// hands it to the application root (MyApp::setLockScreenFactory), which opens
// it when the session locks.
QDialog* create(const QString& mode, QWidget* parent);

}  // namespace LockScreens

#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace LockScreens {

// OnlineLockScreen for "online", LocalLockScreen otherwise.
QDialog* create(const QString& mode, QWidget* parent);
// Hands create() to the application root, which opens it when the session locks.
void install();

}  // namespace LockScreens

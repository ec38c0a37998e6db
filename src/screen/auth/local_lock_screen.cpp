#include "screen/auth/local_lock_screen.h"

#include "controller/auth/local_lock_screen_controller.h"

LocalLockScreen::LocalLockScreen(QWidget* parent)
    : LockScreenDialog(new LocalLockScreenController, QStringLiteral("LocalLockScreenController"), parent) {}

LocalLockScreenController* LocalLockScreen::localController() const {
    return qobject_cast<LocalLockScreenController*>(controller());
}

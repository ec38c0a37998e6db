#include "screen/auth/online_lock_screen.h"

#include "controller/auth/online_lock_screen_controller.h"

OnlineLockScreen::OnlineLockScreen(QWidget* parent)
    : LockScreenDialog(new OnlineLockScreenController, QStringLiteral("OnlineLockScreenController"), parent) {}

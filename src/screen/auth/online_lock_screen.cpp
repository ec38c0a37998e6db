#include "screen/auth/online_lock_screen.h"

#include "controller/auth/lock_screen_controller.h"
#include "data/data_source/remote/auth/online_auth_store.h"

OnlineLockScreen::OnlineLockScreen(QWidget* parent)
    : LockScreenDialog(new LockScreenController(std::make_unique<OnlineAuthStore>()), QStringLiteral("LockScreenController"),
                       parent) {}

#include "screen/auth/local_lock_screen.h"

#include "controller/auth/lock_screen_controller.h"
#include "data/data_source/local/login/local_auth_store.h"

LocalLockScreen::LocalLockScreen(QWidget* parent)
    : LockScreenDialog(new LockScreenController(std::make_unique<LocalAuthStore>()), QStringLiteral("LockScreenController"),
                       parent) {}

LocalAuthStore* LocalLockScreen::localStore() const {
    return controller() ? dynamic_cast<LocalAuthStore*>(&controller()->store()) : nullptr;
}

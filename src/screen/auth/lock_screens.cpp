#include "screen/auth/lock_screens.h"

#include "screen/auth/local_lock_screen.h"
#include "screen/auth/online_lock_screen.h"

namespace LockScreens {

QDialog* create(const QString& mode, QWidget* parent) {
    if (mode == QLatin1String("online")) return new OnlineLockScreen(parent);
    return new LocalLockScreen(parent);
}

}  // namespace LockScreens

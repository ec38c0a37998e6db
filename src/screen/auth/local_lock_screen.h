#pragma once

#include "screen/auth/lock_screen_dialog.h"

class LocalAuthStore;

// The local system's lock dialog.
class LocalLockScreen : public LockScreenDialog {
    Q_OBJECT
public:
    explicit LocalLockScreen(QWidget* parent = nullptr);
    // Its password check (tests move the lockout clock).
    LocalAuthStore* localStore() const;
};

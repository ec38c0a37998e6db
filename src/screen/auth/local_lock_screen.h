#pragma once

#include "screen/auth/lock_screen_dialog.h"

class LocalLockScreenController;

// The local system's lock dialog.
class LocalLockScreen : public LockScreenDialog {
    Q_OBJECT
public:
    explicit LocalLockScreen(QWidget* parent = nullptr);
    LocalLockScreenController* localController() const;
};

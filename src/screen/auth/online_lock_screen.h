#pragma once

#include "screen/auth/lock_screen_dialog.h"

// The online system's lock dialog.
class OnlineLockScreen : public LockScreenDialog {
    Q_OBJECT
public:
    explicit OnlineLockScreen(QWidget* parent = nullptr);
};

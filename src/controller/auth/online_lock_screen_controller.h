#pragma once

#include "controller/auth/lock_screen_controller.h"

class Crud;

// The online system's lock: the company server checks the password
// ("/auth/login.php"); the server keeps its own login log.
class OnlineLockScreenController : public LockScreenController {
    Q_OBJECT
public:
    explicit OnlineLockScreenController(QObject* parent = nullptr);

    void unlock() override;

private:
    Crud* crud();
    Crud* m_ownCrud = nullptr;
};

#pragma once

#include "core/class/controller.h"
#include "data/store/auth_store.h"

#include <QString>

#include <memory>

class TextEditingController;

// The lock dialog of either system over its store: the password field, its
// show/hide switch, the busy flag and the signed-in user's names. The only
// way past the lock is the signed-in user's own password, checked by the store.
class LockScreenController : public Controller {
    Q_OBJECT
public:
    static constexpr int kSuccessNoticeDelayMs = 300;

    explicit LockScreenController(std::unique_ptr<AuthStore> store, QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    TextEditingController* password() const { return m_password; }
    bool obscure() const { return m_obscure; }
    bool isBusy() const { return m_busy; }
    QString displayName() const { return m_displayName; }
    QString userName() const { return m_userName; }
    // The message under the field after the last validation, empty when valid.
    QString passwordError() const { return m_passwordError; }

    void togglePassword();
    // The field's rule: not empty, at most the longest password a user can have.
    bool validatePassword();
    // Validates and, when valid, checks the password (Enter and the button).
    void submit();
    void unlock();

    AuthStore& store() { return *m_store; }

private:
    void setBusy(bool busy);
    // True when the id of the user who passed the check is the signed-in one.
    static bool isSignedInUser(const QString& id);
    // The signed-in user passed: the lock goes and the notice shows.
    void unlocked();

    std::unique_ptr<AuthStore> m_store;
    TextEditingController* m_password;
    bool m_obscure = true;
    bool m_busy = false;
    QString m_displayName;
    QString m_userName;
    QString m_passwordError;
};

#pragma once

#include "core/class/controller.h"

#include <QString>

class TextEditingController;

// What both lock dialogs share: the password field, its show/hide switch,
// the busy flag and the signed-in user's names. The only way past the lock
// is the signed-in user's own password.
class LockScreenController : public Controller {
    Q_OBJECT
public:
    explicit LockScreenController(QObject* parent = nullptr);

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
    virtual void unlock() = 0;

protected:
    void setBusy(bool busy);
    // True when the id of the user who passed the check is the signed-in one.
    static bool isSignedInUser(const QString& id);
    static void showError(const QString& messageKey);

private:
    TextEditingController* m_password;
    bool m_obscure = true;
    bool m_busy = false;
    QString m_displayName;
    QString m_userName;
    QString m_passwordError;
};

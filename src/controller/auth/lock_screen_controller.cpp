#include "controller/auth/lock_screen_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/password_hash.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

LockScreenController::LockScreenController(QObject* parent)
    : Controller(parent), m_password(new TextEditingController(this)) {}

void LockScreenController::onInit() {
    m_displayName = prefs().getString(QStringLiteral("name"));
    m_userName = prefs().getString(QStringLiteral("userName"));
    Q_EMIT changed();
}

void LockScreenController::onClose() { m_password->clear(); }

void LockScreenController::togglePassword() {
    m_obscure = !m_obscure;
    Q_EMIT changed();
}

void LockScreenController::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT changed();
}

bool LockScreenController::validatePassword() {
    const std::optional<QString> e = validInput(m_password->text(), 1, PasswordHash::kMaxLength, QStringLiteral("password"));
    m_passwordError = e.value_or(QString());
    Q_EMIT changed();
    return !e.has_value();
}

void LockScreenController::submit() {
    if (m_busy || !validatePassword()) return;
    unlock();
}

bool LockScreenController::isSignedInUser(const QString& id) {
    const QString signedIn = prefs().getString(QStringLiteral("id"));
    return !signedIn.isEmpty() && id == signedIn;
}

void LockScreenController::showError(const QString& messageKey) { CustomDefaultDialogs::error(txt("105"), txt(messageKey)); }

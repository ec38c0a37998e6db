/*
 * Runs the lock dialog: the typed password is validated, checked by the store, and the id that
 * comes back is compared with the signed-in id before the session is unlocked. submit() is the
 * guarded way in, since it drops calls while busy and stops on an invalid field; unlock() starts
 * the check and unlocked() ends it. onInit() must run first, because it loads the user name the
 * check sends.
 */
#include "controller/auth/lock_screen_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/password_hash.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/session_manager.h"

#include <QPointer>
#include <QTimer>

LockScreenController::LockScreenController(std::unique_ptr<AuthStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_password(new TextEditingController(this)) {}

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
    // With no id stored nothing matches, not even an empty id from the store.
    return !signedIn.isEmpty() && id == signedIn;
}

void LockScreenController::unlock() {
    setBusy(true);
    // An ok answer carries the id of the user who passed. With 7 signed in, an ok answer carrying
    // 9 still shows message 2146 and leaves the lock in place.
    m_store->checkPassword(userName(), m_password->text(), {this, [this](const StoreAnswer<QString>& a) {
                               if (a.ok() && isSignedInUser(a.value)) return unlocked();
                               CustomDefaultDialogs::error(txt("105"), a.ok() ? txt("2146") : a.message);
                               setBusy(false);
                           }});
}

void LockScreenController::unlocked() {
    setBusy(false);
    SessionManager* sm = SessionManager::get();
    if (!m_store->noticeAfterUnlock()) {
        CustomDefaultDialogs::success(txt("24"), txt("2145"));
        if (sm) sm->unlock();
        return;
    }
    if (!sm) return;
    // The delayed notice holds only the session manager, because this controller may be gone by
    // then. A session locked again within the 300 ms gets no notice.
    QPointer<SessionManager> guard(sm);
    // The notice follows once the lock dialog has gone.
    QTimer::singleShot(kSuccessNoticeDelayMs, sm, [guard] {
        if (guard && !guard->isLocked()) CustomDefaultDialogs::success(txt("24"), txt("2145"));
    });
    sm->unlock();  // closes the dialog, which releases this controller later
}

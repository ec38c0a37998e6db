/*
 * Checks the lock dialog's password with the company server and unlocks the session only when the
 * reply succeeds and carries the signed-in user's id. The result arrives in a callback, so each of
 * its branches clears the busy flag that was set before the request.
 */
#include "controller/auth/online_lock_screen_controller.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/session_manager.h"
#include "data/data_source/remote/auth/online_login_data.h"

#include <QJsonObject>

OnlineLockScreenController::OnlineLockScreenController(QObject* parent) : LockScreenController(parent) {}

Crud* OnlineLockScreenController::crud() {
    // The shared Crud comes first; without one, a private Crud is made once, owned by this
    // controller, and reused.
    if (Crud* c = Crud::get()) return c;
    if (!m_ownCrud) m_ownCrud = new Crud(this);
    return m_ownCrud;
}

void OnlineLockScreenController::unlock() {
    setBusy(true);
    OnlineLoginData(crud()).postData(userName(), password()->text(), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            showError(QStringLiteral("479"));
            setBusy(false);
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) {
            showError(QStringLiteral("1784"));
            setBusy(false);
            return;
        }
        const QJsonObject data = r.data.value(QStringLiteral("data")).toObject();
        // Going through a variant accepts the id as a number or as text: 7 and "7" compare equal.
        const QString id = data.value(QStringLiteral("id")).toVariant().toString();
        if (!isSignedInUser(id)) {
            showError(QStringLiteral("2146"));
            setBusy(false);
            return;
        }
        setBusy(false);
        CustomDefaultDialogs::success(txt("24"), txt("2145"));
        if (SessionManager* sm = SessionManager::get()) sm->unlock();
    });
}

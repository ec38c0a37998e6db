#include "controller/auth/local_lock_screen_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/session_manager.h"

#include <QPointer>
#include <QTimer>

void LocalLockScreenController::unlock() {
    setBusy(true);
    // Typed exactly: a blank at either end is part of the password here.
    const QVariantMap r = m_data.login(userName(), password()->text());
    const QString status = CrudOutcome::word(r);
    if (CrudOutcome::meansSuccess(status)) {
        const QString id = r.value(QStringLiteral("data")).toMap().value(QStringLiteral("id")).toString();
        if (isSignedInUser(id)) {
            setBusy(false);
            SessionManager* sm = SessionManager::get();
            if (sm) {
                QPointer<SessionManager> guard(sm);
                // The notice follows once the lock dialog has gone.
                QTimer::singleShot(kSuccessNoticeDelayMs, sm, [guard] {
                    if (guard && !guard->isLocked()) CustomDefaultDialogs::success(txt("24"), txt("2145"));
                });
                sm->unlock();  // closes the dialog, which releases this controller later
            }
            return;
        }
        showError(QStringLiteral("2146"));
    } else if (status == QLatin1String("failure") || status == QLatin1String("locked")) {
        showError(QStringLiteral("1784"));
    } else {
        showError(QStringLiteral("479"));
    }
    setBusy(false);
}

/*
 * Reads the acting user's id from the preferences and checks the user's type before a budget is
 * managed.
 */
#include "controller/budgets/budget_acting_user.h"

#include "core/class/custom_default_dialogs.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"

namespace BudgetActingUser {

std::optional<qint64> id() {
    bool ok = false;
    // Surrounding spaces are allowed: " 12 " gives 12. Empty text or "1a" fails to convert and
    // gives no id, which idText turns into "1".
    const qint64 v = prefs().getString(QStringLiteral("id")).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString idText() {
    const std::optional<qint64> v = id();
    return v ? QString::number(*v) : QStringLiteral("1");
}

bool guardManage() {
    const QString type = PermissionService::userType();
    if (type == QLatin1String("admin") || type == QLatin1String("accountant")) return true;
    CustomDefaultDialogs::permissionDenied();
    return false;
}

}  // namespace BudgetActingUser

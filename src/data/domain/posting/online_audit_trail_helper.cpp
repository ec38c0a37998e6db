/*
 * Sends one audit record to the company server and reports back through a callback, without
 * waiting for the reply. The user comes from the saved preferences, and the table name is fixed to
 * the accounting periods.
 */
#include "data/domain/posting/online_audit_trail_helper.h"

#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"

void OnlineAuditTrailHelper::logAction(const QString& action, const QString& branchId, const QString& description,
                                       qint64 recordId, std::function<void()> finished) {
    Crud* crud = Crud::get();
    // Without a client nothing is sent, and finished runs at once, before logAction returns;
    // callers must be ready for both timings.
    if (!crud) {
        JsonRead::console(QStringLiteral("❌ خطأ في تسجيل الحدث: ") + QStringLiteral("no server client"));
        if (finished) finished();
        return;
    }
    MyServices* services = Services::find<MyServices>();
    // When the services are not registered the record still goes out, with an empty user id.
    const QString userId = services ? services->sharedPreferences().getString(QStringLiteral("id")) : QString();
    const QVariantMap fields{{QStringLiteral("user_id"), userId},
                             {QStringLiteral("branch_id"), branchId},
                             {QStringLiteral("table_name"), QStringLiteral("accounting_periods")},
                             {QStringLiteral("action"), action},
                             {QStringLiteral("record_id"), QString::number(recordId)},
                             {QStringLiteral("old_values"), QString()},
                             {QStringLiteral("new_values"), QString()},
                             {QStringLiteral("description"), description},
                             {QStringLiteral("ip_address"), QString()}};
    // The reply is not read: an audit record the server refuses is lost.
    crud->postDataOnce(AppLink::auditLogAdd(), fields, nullptr, [finished](const CrudResult&) {
        // The lambda holds its own copy of finished, which outlives this call.
        JsonRead::console(QStringLiteral("✅ تم تسجيل الحدث في سجل التدقيق"));
        if (finished) finished();
    });
}

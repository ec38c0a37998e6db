/*
 * Filters user records, asks before a delete and opens the forms, keeping no state of its own.
 * Callers pass in their lists and routes, and the administrator check comes before any navigation.
 * The edit form receives its record as a route argument, wrapped in a QVariant.
 */
#include "controller/managers/managers_list_rules.h"

#include "controller/managers/managers_model_metatype.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include <QPointer>

namespace ManagersListRules {

bool matches(const ManagersModel& record, const QString& text) {
    const QString t = text.toLower();
    // Both sides are lowered, so "AL" finds the name "Salma"; a missing name or id is searched as
    // an empty text.
    return record.name.value_or(QString()).toLower().contains(t) || record.id.value_or(QString()).toLower().contains(t);
}

QList<ManagersModel> filter(const QList<ManagersModel>& records, const QString& text) {
    if (text.isEmpty()) return records;
    QList<ManagersModel> out;
    for (const ManagersModel& m : records)
        if (matches(m, text)) out.append(m);
    return out;
}

void confirmDelete(QObject* owner, std::function<void()> onYes) {
    // The owner can be destroyed while the dialog is open. The guard then turns null and onYes,
    // which may capture the owner, is not run.
    QPointer<QObject> guard(owner);
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"), [guard, onYes = std::move(onYes)](bool yes) {
        if (yes && guard && onYes) onYes();
    });
}

void openAddForm(const QString& route) {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get()) nav->to(route);
}

void openEditForm(const QString& route, const ManagersModel& record) {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get())
        nav->to(route, QVariantMap{{QStringLiteral("managersModel"), QVariant::fromValue(record)}});
}

void removeDeleted(QList<ManagersModel>& records, const QString& id) {
    // remove_if only moves the kept records forward; erase then cuts off the leftover tail.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&id](const ManagersModel& m) { return m.id.value_or(QString()) == id; }),
                  records.end());
}

}  // namespace ManagersListRules

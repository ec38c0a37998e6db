#pragma once

#include "data/model/managers_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// What both user lists (local and online) do alike: the search over the
// loaded records, the question before a delete, the way to the forms and
// the list after a delete.
namespace ManagersListRules {

// The display name, in lower case, or the id contains text in lower case.
bool matches(const ManagersModel& record, const QString& text);
// The records that match text, in their order; all of them for an empty text.
QList<ManagersModel> filter(const QList<ManagersModel>& records, const QString& text);
// Asks "Are you sure?" and runs onYes on Yes, unless owner is gone by then.
void confirmDelete(QObject* owner, std::function<void()> onYes);
// Opens the add form at route, for an administrator only.
void openAddForm(const QString& route);
// Opens the edit form at route with record, for an administrator only.
void openEditForm(const QString& route, const ManagersModel& record);
// Takes the deleted user with that id out of records.
void removeDeleted(QList<ManagersModel>& records, const QString& id);

}  // namespace ManagersListRules

#pragma once

#include "widget/managers/managers_form_body.h"
#include "widget/managers/managers_list_content.h"

#include <QPointer>

// What the user pages hand their bodies: the same calls for the local and
// the online controller. Each call holds a guarded pointer, so a body that
// outlives its route's controller does nothing instead of crashing.

template <class ListController>
ManagersListContent::Calls managersListCalls(QPointer<ListController> c) {
    return {.search = [c](const QString& t) { if (c) c->search(t); },
            .add = [c] { if (c) c->goToAddManagers(); },
            .edit = [c](const ManagersModel& m) { if (c) c->goToEditManagers(m); },
            .remove = [c](const QString& id) { if (c) c->requestDelete(id); },
            .loaded = [c] { return c ? c->data() : QList<ManagersModel>{}; },
            .shown = [c] { return c ? c->shownData() : QList<ManagersModel>{}; },
            .status = [c] { return c ? c->statusRequest() : StatusRequest::none; }};
}

// The branch card of the online add and edit forms.
template <class FormController>
ManagersFormBody::Branches managersBranchCalls(QPointer<FormController> c) {
    return {.list = [c] { return c ? c->branches() : QList<BranchesModel>{}; },
            .chosen = [c] { return c ? c->branchId() : std::nullopt; },
            .choose = [c](const std::optional<QString>& id) { if (c) c->setBranchId(id); },
            .shown = [c] { return c && c->showsBranchCard(); }};
}

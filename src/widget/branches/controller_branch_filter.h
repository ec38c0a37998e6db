#pragma once

#include "controller/branches/branches_mixin.h"
#include "widget/branches/branch_filter_widget.h"

#include <QPointer>

// The branch filter of an online screen whose controller C holds branches()
// and filterByBranch(id): it shows the controller's branch ("All Branches"
// while none is chosen) and hands a pick to filterByBranch.
template <class C>
BranchFilterWidget* controllerBranchFilter(C* controller, QWidget* parent = nullptr) {
    QPointer<C> c(controller);
    return new BranchFilterWidget(&controller->branches(),
                                  {.selectedBranchId =
                                       [c]() -> std::optional<QString> {
                                           if (!c) return std::nullopt;
                                           return c->branches().selectedBranchId().value_or(BranchesMixin::kAll);
                                       },
                                   .onChanged =
                                       [c](const QString& id) {
                                           if (c) c->filterByBranch(id);
                                       }},
                                  parent);
}

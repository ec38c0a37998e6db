#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class BranchesMixin;
class ExpenseEditForm;
class ExpenseEntryForm;
class FormScreen;

// What only the online forms add: the branch picker (administrators) and
// the server's cost centers.
struct ExpenseOnlineParts {
    BranchesMixin* branches = nullptr;
    std::function<std::optional<QString>()> selectedBranchId{};
    std::function<void(const std::optional<QString>&)> onBranchChanged{};
};

// The online parts for the online add or edit controller c: its branches,
// its branch choice read and changed while c lives.
template <class C>
ExpenseOnlineParts expenseOnlineParts(C* c) {
    QPointer<C> guard(c);
    return {.branches = &c->branches(),
            .selectedBranchId = [guard]() -> std::optional<QString> {
                if (!guard) return std::nullopt;
                return guard->selectedBranchId();
            },
            .onBranchChanged = [guard](const std::optional<QString>& id) {
                if (guard) guard->onBranchChanged(id);
            }};
}

// An empty expense form on page, for a page opened with no controller.
FormScreen* mountEmptyExpenseForm(QWidget* page);

// The expense entry form of either system on page ("434", button "30", no
// confirmation): every row of the entry page, kept in step with c.
FormScreen* buildExpenseEntryForm(QWidget* page, ExpenseEntryForm* c, const std::optional<ExpenseOnlineParts>& online);
// The edit form ("896", button "32").
FormScreen* buildExpenseEditForm(QWidget* page, ExpenseEditForm* c, const std::optional<ExpenseOnlineParts>& online);

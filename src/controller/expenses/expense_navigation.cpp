/*
 * Leaves an expense form for its list and reports the outcome in a dialog. The route change is
 * queued, so these functions return to a form that still exists and can finish its own work.
 * Without a navigator the page stays, but the dialogs are still asked for.
 */
#include "controller/expenses/expense_navigation.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

#include <QTimer>

#include <memory>

namespace {

// The route change deletes the form's controller: it runs after the current event.
void expenseLeaveFor(const QString& route) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QTimer::singleShot(0, nav, [nav, route] { nav->offAllNamed(route); });
}

}  // namespace

namespace ExpenseNavigation {

void afterSave(const QString& listRoute, const QString& warning) {
    expenseLeaveFor(listRoute);
    if (!warning.isEmpty()) {
        CustomDefaultDialogs::warning(txt("483"), warning);
        return;
    }
    DialogPresenter* dialogs = DialogPresenter::get();
    if (!dialogs) return;
    // Shared by the dialog's answer and the timer, which both run after this function has
    // returned.
    auto open = std::make_shared<bool>(true);
    dialogs->show({.kind = DialogPresenter::Kind::Success, .title = txt("24"), .message = txt("25"), .confirmText = {},
                   .cancelText = {}, .helpTopic = {}, .id = QStringLiteral("expenseSaved"), .helpText = {}, .onHelp = {},
                   .note = {}},
                  [open](bool) { *open = false; });
    QTimer::singleShot(1000, dialogs, [dialogs, open] {
        // Without this test, a dialog closed early by the user would let closeTop hit whatever
        // dialog is on top by then.
        if (*open) dialogs->closeTop();
    });
}

void afterEdit(const QString& listRoute) {
    expenseLeaveFor(listRoute);
    Navigator* nav = Navigator::get();
    // With no navigator nothing was queued to wait for, so the message shows at once.
    if (!nav) {
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        return;
    }
    // After the list has replaced the form.
    QTimer::singleShot(0, nav, [] { CustomDefaultDialogs::success(txt("24"), txt("25")); });
}

void unchanged(const QString& listRoute) {
    expenseLeaveFor(listRoute);
    CustomDefaultDialogs::warning(txt("24"), txt("35"));
}

}  // namespace ExpenseNavigation

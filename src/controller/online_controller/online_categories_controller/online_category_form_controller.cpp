/*
 * Carries the save state and the way back to the list for both category forms. A form sets
 * loading, sends its request and passes the answer to acceptReply, then calls showReloadedList
 * once it is accepted.
 */
#include "controller/online_controller/online_categories_controller/online_category_form_controller.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/navigator.h"
#include "data/data_source/remote/crud_access.h"

#include <QPointer>
#include <QTimer>

OnlineCategoryFormController::OnlineCategoryFormController(QObject* parent)
    : Controller(parent), m_data(sharedCrudOr(this)) {}

void OnlineCategoryFormController::focusFirstField() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

void OnlineCategoryFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

bool OnlineCategoryFormController::acceptReply(const CrudResult& r) {
    // The status changes on refusal and success alike, so the form leaves loading in either case.
    setStatus(CrudOutcome::ofSave(r));
    return CrudOutcome::accepted(r);
}

// The route change runs from the navigator's own timer: it deletes this
// form's controller, which is still inside the reply of its save.
void OnlineCategoryFormController::showReloadedList(std::function<void()> then) {
    Navigator* nav = Navigator::get();
    if (!nav) {
        OnlineCategoriesViewControllerImp::reloadRegistered(std::move(then));
        return;
    }
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(0, nav, [guard, then] {
        if (!guard) return;
        // The route comes first, because it may create the list that reloadRegistered then looks
        // up. If the navigator has gone, then() is not run.
        guard->offAllNamed(QString::fromLatin1(OnlineCategoriesViewControllerImp::kRoute));
        OnlineCategoriesViewControllerImp::reloadRegistered(then);
    });
}

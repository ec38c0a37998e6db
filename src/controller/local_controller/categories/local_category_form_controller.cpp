/*
 * Gives the category forms their shared focus setup, status reporting and delayed return to the
 * list.
 */
#include "controller/local_controller/categories/local_category_form_controller.h"

#include "controller/local_controller/categories/local_view_categories_controller.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"

#include <QPointer>
#include <QTimer>

LocalCategoryFormController::LocalCategoryFormController(QObject* parent) : Controller(parent) {}

LocalCategoryFormController::~LocalCategoryFormController() = default;

void LocalCategoryFormController::onInit() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

// Qt binds a null QString as SQL NULL, so a null text is replaced by an empty one; other text
// passes untrimmed.
QString LocalCategoryFormController::columnText(const TextEditingController& field) {
    const QString text = field.text();
    return text.isNull() ? QStringLiteral("") : text;
}

void LocalCategoryFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

// The route change runs from the navigator's own timer: it deletes this
// form's controller, which may still be inside its save.
void LocalCategoryFormController::showListAfter(int delayMs, std::function<void()> then) {
    Navigator* nav = Navigator::get();
    // Without a navigator nothing is scheduled, and then is not called either.
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(delayMs, nav, [guard, then] {
        if (!guard) return;
        guard->offAllNamed(LocalViewCategoriesControllerImp::kRoute);
        // The list is looked up only after the route change and reloaded if registered; then runs
        // last, so it must not rely on the form still existing.
        if (auto* list = Services::find<LocalViewCategoriesControllerImp>()) list->getData();
        if (then) then();
    });
}

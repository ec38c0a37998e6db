/*
 * Runs the add and edit forms of a category, from the first focus to the return to the list. A
 * save sets the loading status, hands the names to the store, passes the answer through
 * acceptAnswer and, if that accepts it, leaves through showListAfter. The loading status also
 * blocks a second save, so it has to be set before the store is called.
 */
#include "controller/categories/category_form_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "controller/categories/categories_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

#include <QPointer>
#include <QTimer>

CategoryFormController::CategoryFormController(std::unique_ptr<CategoriesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

CategoryFormController::~CategoryFormController() = default;

void CategoryFormController::focusFirstField() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

void CategoryFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

bool CategoryFormController::acceptAnswer(const StoreAnswer<>& answer) {
    if (!answer.ok()) {
        setStatus(answer.status());
        return false;
    }
    // Where the form stays loading, the status is left alone, so add and edit go on refusing
    // another save until the page is gone.
    if (!m_store->screens().formStaysLoadingAfterSave) setStatus(StatusRequest::success);
    return true;
}

void CategoryFormController::showListAfter(int delayMs, std::function<void()> then) const {
    Navigator* nav = Navigator::get();
    // Without a navigator there is no page to leave: the reload starts at once and the delay is
    // not used.
    if (!nav) {
        CategoriesViewController::reloadRegistered(std::move(then));
        return;
    }
    QPointer<Navigator> guard(nav);
    // Read now, because the timer may fire after this form and its store are gone; its callback
    // holds copies and nothing of this object.
    const QString list = m_store->screens().listRoute;
    QTimer::singleShot(delayMs, nav, [guard, then, list] {
        if (!guard) return;
        // The route changes first, so that the reload can find the list controller the new page
        // registers, and wait for a load it has already begun.
        guard->offAllNamed(list);
        CategoriesViewController::reloadRegistered(then);
    });
}

void CategoriesAddController::onInit() {
    checkBranchAvailability();
    focusFirstField();
}

void CategoriesAddController::checkBranchAvailability() {
    if (!m_store->branchRefusal().isEmpty()) NoBranchWarning::showIfMissing(QStringLiteral("categoriesNoBranch"));
}

void CategoriesAddController::addCategories() {
    if (statusRequest() == StatusRequest::loading) return;
    // Asked again at the save, since the warning at opening does not itself keep this method from
    // being called.
    if (const QString why = m_store->branchRefusal(); !why.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), why);
        return;
    }
    setStatus(StatusRequest::loading);
    m_store->add(nameAr.text(), nameEn.text(), {this, [this](const StoreAnswer<>& a) {
                                                   if (!acceptAnswer(a)) return;
                                                   // The form stays under its loading layer until the list replaces it.
                                                   CustomDefaultDialogs::success(txt("24"), txt("25"));
                                                   showListAfter(kLeaveDelayMs);
                                               }});
}

void CategoriesEditController::onInit() {
    const Navigator* nav = Navigator::get();
    if (nav) setCategory(CategoriesModel::fromJson(nav->arguments().toMap().value(QStringLiteral("categoriesModel")).toMap()));
    focusFirstField();
}

void CategoriesEditController::setCategory(const CategoriesModel& category) {
    // Kept as the state before editing: editCategories compares the fields with it and takes the
    // id from it.
    m_category = category;
    nameAr.setText(category.nameAr.value_or(QString()));
    nameEn.setText(category.nameEn.value_or(QString()));
    Q_EMIT changed();
}

void CategoriesEditController::editCategories() {
    if (statusRequest() == StatusRequest::loading) return;
    // A missing name counts as empty text, just as setCategory fills it in: a category without an
    // English name, left untouched, is unchanged.
    if (nameAr.text() == m_category.nameAr.value_or(QString()) && nameEn.text() == m_category.nameEn.value_or(QString())) {
        if (Navigator* nav = Navigator::get()) {
            const QString list = m_store->screens().listRoute;
            if (!m_store->screens().formStaysLoadingAfterSave) {
                nav->off(list);
            } else {
                // Left from the navigator's own turn: the change deletes this controller.
                QPointer<Navigator> guard(nav);
                QTimer::singleShot(0, nav, [guard, list] {
                    if (guard) guard->off(list);
                });
            }
        }
        // No member may be used from here on, as the route change above can already have deleted
        // this controller.
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    m_store->edit(m_category.id.value_or(QString()), nameAr.text(), nameEn.text(),
                  {this, [this](const StoreAnswer<>& a) {
                       if (!acceptAnswer(a)) return;
                       // Unlike after an add, the message waits until the list has been reloaded,
                       // so it appears over the list and not over the form.
                       showListAfter(0, [] { CustomDefaultDialogs::success(txt("24"), txt("25")); });
                   }});
}

/*
 * Fills the two name fields from the category in the route arguments and writes the edited names
 * back through m_data. start() keeps that category as the baseline editCategories() compares the
 * fields with, so it has to run before a save. A failed save ends in the failure status; a
 * successful one stays in loading, which blocks a second save until the list replaces the form.
 */
#include "controller/local_controller/categories/local_edit_categories_controller.h"

#include "controller/local_controller/categories/local_view_categories_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"

#include <QPointer>
#include <QTimer>

void LocalEditCategoriesControllerImp::onInit() {
    // With no navigator or no argument, arg is an invalid QVariant; its toMap() is empty and the
    // form starts from a model read from an empty map.
    const Navigator* nav = Navigator::get();
    const QVariant arg = nav ? nav->arguments().toMap().value(QStringLiteral("categoriesModel")) : QVariant();
    start(CategoriesModel::fromJson(arg.toMap()));
    LocalCategoryFormController::onInit();
}

void LocalEditCategoriesControllerImp::start(const CategoriesModel& category) {
    m_category = category;
    nameAr.setText(category.nameAr.value_or(QString()));
    nameEn.setText(category.nameEn.value_or(QString()));
    Q_EMIT changed();
}

void LocalEditCategoriesControllerImp::editCategories() {
    if (statusRequest() == StatusRequest::loading) return;
    // A missing name counts as empty text on both sides: a record without nameEn and an untouched
    // field compare equal, so nothing is written.
    if (nameAr.text() == m_category.nameAr.value_or(QString()) && nameEn.text() == m_category.nameEn.value_or(QString())) {
        if (Navigator* nav = Navigator::get()) {
            // The route change runs from the event loop, after this method has returned, and
            // captures only the navigator.
            QPointer<Navigator> guard(nav);
            QTimer::singleShot(0, nav, [guard] {
                if (guard) guard->off(LocalViewCategoriesControllerImp::kRoute);
            });
        }
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    // Stays 0 when editData throws, so an SQL error and an update that touches no row share the
    // failure branch below.
    int changedRows = 0;
    try {
        changedRows = m_data.editData({{QStringLiteral("id"), m_category.id.value_or(QString())},
                                       {QStringLiteral("name_ar"), columnText(nameAr)},
                                       {QStringLiteral("name_en"), columnText(nameEn)}});
    } catch (const SqlRunner::Error& e) {
        SqlRunner::console(QStringLiteral("❌ edit category: ") + e.message());
    }
    if (changedRows < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    showListAfter(0, [] { CustomDefaultDialogs::success(txt("24"), txt("25")); });
    Q_EMIT changed();
}

/*
 * Saves a new category from the two name fields and schedules the return to the list when the
 * insert yields an id.
 */
#include "controller/local_controller/categories/local_add_categories_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"

void LocalAddCategoriesControllerImp::addCategories() {
    // The status also stays loading after a success, so a second press during the 1000 ms before
    // the list appears adds nothing.
    if (statusRequest() == StatusRequest::loading) return;
    setStatus(StatusRequest::loading);
    qint64 id = 0;
    try {
        id = m_data.addData({{QStringLiteral("name_ar"), columnText(nameAr)}, {QStringLiteral("name_en"), columnText(nameEn)}});
    } catch (const SqlRunner::Error& e) {
        SqlRunner::console(QStringLiteral("❌ add category: ") + e.message());
        id = 0;
    }
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    // The form stays under its loading layer until the list replaces it.
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    showListAfter(kLeaveDelayMs);
    Q_EMIT changed();
}

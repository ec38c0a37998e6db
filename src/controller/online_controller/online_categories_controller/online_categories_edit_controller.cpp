/*
 * Fills the form from the route's category and sends the edit only when a name differs from the
 * loaded one. Unchanged names lead straight back to the list with a warning. A save goes through
 * loading and acceptReply, and only an accepted one leaves the form.
 */
#include "controller/online_controller/online_categories_controller/online_categories_edit_controller.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

void OnlineCategoriesEditControllerImp::onInit() {
    focusFirstField();
    if (Navigator* nav = Navigator::get())
        setCategory(CategoriesModel::fromJson(nav->arguments().toMap().value(QStringLiteral("categoriesModel")).toMap()));
}

void OnlineCategoriesEditControllerImp::setCategory(const CategoriesModel& category) {
    m_category = category;
    // A missing name is shown as empty text, and editCategories compares in the same way, so a
    // category without an English name counts as unchanged while that field stays empty.
    nameAr.setText(category.nameAr.value_or(QString()));
    nameEn.setText(category.nameEn.value_or(QString()));
}

void OnlineCategoriesEditControllerImp::editCategories() {
    if (nameAr.text() == m_category.nameAr.value_or(QString()) && nameEn.text() == m_category.nameEn.value_or(QString())) {
        if (Navigator* nav = Navigator::get()) nav->off(QString::fromLatin1(OnlineCategoriesViewControllerImp::kRoute));
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    const QVariantMap fields{{QStringLiteral("namear"), nameAr.text()},
                             {QStringLiteral("nameen"), nameEn.text()},
                             {QStringLiteral("id"), m_category.id.value_or(QString())}};
    m_data.editData(fields, this, [this](const CrudResult& r) {
        if (!acceptReply(r)) return;
        // The success message waits until the reload has been answered, whatever that answer was.
        showReloadedList([] { CustomDefaultDialogs::success(txt("24"), txt("25")); });
    });
}

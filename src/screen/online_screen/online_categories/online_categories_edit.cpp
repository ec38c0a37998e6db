/*
 * Builds the edit page from the shared category form.
 */
#include "screen/online_screen/online_categories/online_categories_edit.h"

#include "controller/categories/category_form_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_categories/online_category_form_page.h"

OnlineCategoriesEdit::OnlineCategoriesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCategoriesEdit"));
    // The true flag must go with the edit controller and also turns on the confirmation dialog.
    m_form = buildOnlineCategoryForm(this, Services::find<CategoriesEditController>(), true);
}

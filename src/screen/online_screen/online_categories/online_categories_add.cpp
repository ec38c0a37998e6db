/*
 * Builds the add page from the shared category form.
 */
#include "screen/online_screen/online_categories/online_categories_add.h"

#include "controller/categories/category_form_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_categories/online_category_form_page.h"

OnlineCategoriesAdd::OnlineCategoriesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCategoriesAdd"));
    // The false flag must go with the add controller; on another type, submitting would do
    // nothing.
    m_form = buildOnlineCategoryForm(this, Services::find<CategoriesAddController>(), false);
}

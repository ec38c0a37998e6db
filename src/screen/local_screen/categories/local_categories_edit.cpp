/*
 * Sets up the edit page by passing the edit controller to the form builder shared with the add
 * page, with the flag true.
 */
#include "screen/local_screen/categories/local_categories_edit.h"

#include "controller/categories/category_form_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/categories/local_category_form_page.h"

LocalCategoriesEdit::LocalCategoriesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCategoriesEdit"));
    m_form = buildLocalCategoryForm(this, Services::find<CategoriesEditController>(), true);
}

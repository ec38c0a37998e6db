/*
 * Builds the category form for both modes: it turns the controller's two name fields into rows,
 * picks the save call and mounts the finished CustomLocalFormScreen on the page. Without a
 * controller the form still appears, with no rows, no form key and the status none.
 */
#include "screen/local_screen/categories/local_category_form_page.h"

#include "controller/categories/category_name_rules.h"
#include "controller/categories/category_form_controller.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/local_custom_form_field_builder.h"

#include <QPointer>

FormScreen* buildLocalCategoryForm(QWidget* page, CategoryFormController* c, bool edit) {
    using B = LocalCustomFormFieldBuilder;
    // The submit closure outlives this call, so it holds a QPointer, which reads null once the
    // controller is destroyed.
    QPointer<CategoryFormController> guard(c);
    QList<LocalFormRowModel> rows;
    if (c) {
        // Focus runs from focus1 to focus2; the second field names no next node, so the chain ends
        // there.
        rows = {LocalFormRowModel{{B::textField(&c->nameAr, QStringLiteral("39"), AppIcon::Category, QStringLiteral("40"),
                                                &CategoryNameRules::validateNameAr,
                                                {.focusNode = c->focus1(), .nextFocusNode = c->focus2(),
                                                 .isRequired = true})}},
                LocalFormRowModel{{B::textField(&c->nameEn, QStringLiteral("41"), AppIcon::Category, QStringLiteral("42"),
                                                &CategoryNameRules::validateNameEn,
                                                {.focusNode = c->focus2()})}}};
    }
    const auto submit = [guard, edit] {
        if (!guard) return;
        if (edit) {
            // The cast must match the mode: with edit true, a controller that is not a
            // CategoriesEditController makes submit do nothing.
            if (auto* e = qobject_cast<CategoriesEditController*>(guard.data())) e->editCategories();
        } else if (auto* a = qobject_cast<CategoriesAddController*>(guard.data())) {
            a->addCategories();
        }
    };
    auto* form = new CustomLocalFormScreen(edit ? QStringLiteral("32") : QStringLiteral("30"), QStringLiteral("15"),
                                           QStringLiteral("14"), c ? &c->formKey : nullptr, rows, submit,
                                           edit ? QStringLiteral("43") : QStringLiteral("38"),
                                           c ? c->statusRequest() : StatusRequest::none,
                                           {.useConfirmationDialog = edit});
    return mountFormScreen(page, form, c);
}

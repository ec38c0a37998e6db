/*
 * Builds the category form used by both online pages. The controller supplies the fields, focus
 * nodes, form key and status, and the edit flag selects the texts, the confirmation dialog and the
 * submit action.
 */
#include "screen/online_screen/online_categories/online_category_form_page.h"

#include "controller/categories/category_name_rules.h"
#include "controller/categories/category_form_controller.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_online_form_screen.h"

#include <QPointer>

FormScreen* buildOnlineCategoryForm(QWidget* page, CategoryFormController* c, bool edit) {
    using B = CustomFormFieldBuilder;
    // The submit callback can run long after this function returns, so it holds a guarded pointer
    // and not the raw one.
    QPointer<CategoryFormController> guard(c);
    // Stays empty without a controller, because the fields are bound to the controller's own
    // members.
    QList<FormRowModel> rows;
    if (c) {
        // The same rules as the local forms: the server keeps the same names.
        rows = {FormRowModel{{B::textField(&c->nameAr, QStringLiteral("39"), AppIcon::Category, QStringLiteral("40"),
                                           &CategoryNameRules::validateNameAr,
                                           {.focusNode = c->focus1(), .nextFocusNode = c->focus2(), .isRequired = true})}},
                FormRowModel{{B::textField(&c->nameEn, QStringLiteral("41"), AppIcon::Category, QStringLiteral("42"),
                                           &CategoryNameRules::validateNameEn, {.focusNode = c->focus2()})}}};
    }
    // The flag picks the action and the cast checks that the controller's type agrees. With edit
    // true and an add controller, for example, the cast yields null and nothing is submitted.
    const auto submit = [guard, edit] {
        if (!guard) return;
        if (edit) {
            if (auto* e = qobject_cast<CategoriesEditController*>(guard.data())) e->editCategories();
        } else if (auto* a = qobject_cast<CategoriesAddController*>(guard.data())) {
            a->addCategories();
        }
    };
    // With a null controller the form still gets built, with no key, no rows and the status none.
    auto* form = new CustomOnlineFormScreen(edit ? QStringLiteral("32") : QStringLiteral("30"), QStringLiteral("15"),
                                            QStringLiteral("14"), c ? &c->formKey : nullptr, rows, submit,
                                            edit ? QStringLiteral("43") : QStringLiteral("38"),
                                            c ? c->statusRequest() : StatusRequest::none,
                                            {.useConfirmationDialog = edit});
    return mountFormScreen(page, form, c);
}

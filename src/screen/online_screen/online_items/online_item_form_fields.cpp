/*
 * Describes the text fields of the online item form as two rows of two, each bound to a member of
 * the controller. Each field names the focus node that follows it, so the cursor moves from focus1
 * through to focus4.
 */
#include "screen/online_screen/online_items/online_item_form_fields.h"

#include "controller/items/item_form_controller.h"
#include "core/functions/item_field_rules.h"
#include "widget/general/custom_form_field_builder.h"

QList<FormRowModel> onlineItemFieldRows(ItemFormController* f) {
    using B = CustomFormFieldBuilder;
    // Without a controller there is nothing to bind, so the list is empty.
    if (!f) return {};
    // The fields receive addresses of the controller's members, so the controller must stay alive
    // while they are used. Only the first name is marked as required, and the last description has
    // no next field.
    return {FormRowModel{{B::textField(&f->nameAr, QStringLiteral("50"), AppIcon::Box, QStringLiteral("51"),
                                       &ItemFormController::validateNameAr,
                                       {.focusNode = f->focus1(), .nextFocusNode = f->focus2(), .isRequired = true}),
                          B::textField(&f->nameEn, QStringLiteral("52"), AppIcon::Box, QStringLiteral("53"),
                                       &ItemFormController::validateNameEn,
                                       {.focusNode = f->focus2(), .nextFocusNode = f->focus3()})}},
            FormRowModel{{B::textField(&f->descriptionAr, QStringLiteral("54"), AppIcon::Book, QStringLiteral("55"),
                                       &ItemFieldRules::description, {.focusNode = f->focus3(), .nextFocusNode = f->focus4()}),
                          B::textField(&f->descriptionEn, QStringLiteral("56"), AppIcon::Book, QStringLiteral("57"),
                                       &ItemFieldRules::description, {.focusNode = f->focus4()})}}};
}

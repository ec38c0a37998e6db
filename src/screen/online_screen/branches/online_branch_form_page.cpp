/*
 * Builds the one form behind both adding and editing a branch. The fields are tied to the
 * controller's own text objects, so the typed text is already in the controller when submit runs.
 * The edit flag picks the captions, the confirmation and the controller method that is called. A
 * null controller is accepted: the form then has no rows and its submit does nothing.
 */
#include "screen/online_screen/branches/online_branch_form_page.h"

#include "controller/branches/online_branches_add_controller.h"
#include "controller/branches/online_branches_edit_controller.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/custom_online_form_screen.h"

#include <QPointer>

FormScreen* buildOnlineBranchForm(QWidget* page, OnlineBranchFormController* c, bool edit) {
    using B = CustomFormFieldBuilder;
    QList<FormRowModel> rows;
    if (c) {
        // The node numbers form the Enter chain 1, 2, 3, 4; next = 0 means no following field, as
        // in the last row.
        const auto field = [c](TextEditingController* text, const char* key, AppIcon icon, int node, int next) {
            return B::textField(text, QString::fromLatin1(key), icon, QString::fromLatin1(key),
                                &OnlineBranchFormController::validateField,
                                {.focusNode = c->focusNode(node), .nextFocusNode = next ? c->focusNode(next) : nullptr,
                                 .isRequired = true});
        };
        rows = {FormRowModel{{field(&c->nameAr, "85", AppIcon::Store, 1, 2), field(&c->nameEn, "86", AppIcon::Store, 2, 3)}},
                FormRowModel{{field(&c->locationAr, "87", AppIcon::Building, 3, 4)}},
                FormRowModel{{field(&c->locationEn, "88", AppIcon::Building, 4, 0)}}};
    }
    // The form keeps the submit closure, so it holds a guarded pointer that turns null if the
    // controller is destroyed first.
    QPointer<OnlineBranchFormController> guard(c);
    const auto submit = [guard, edit] {
        if (!guard) return;
        // The flag must match the controller's real class: a mismatch makes the cast return null,
        // and submitting does nothing.
        if (edit) {
            if (auto* e = qobject_cast<OnlineBranchesEditControllerImp*>(guard.data())) e->editBranches();
        } else if (auto* a = qobject_cast<OnlineBranchesAddControllerImp*>(guard.data())) {
            a->addBranches();
        }
    };
    auto* form = new CustomOnlineFormScreen(edit ? QStringLiteral("32") : QStringLiteral("30"), QStringLiteral("15"),
                                            QStringLiteral("14"), c ? &c->formKey : nullptr, rows, submit,
                                            edit ? QStringLiteral("84") : QStringLiteral("83"),
                                            c ? c->statusRequest() : StatusRequest::none,
                                            {.useConfirmationDialog = edit});
    return mountFormScreen(page, form, c);
}

#pragma once

#include "widget/general/form_screen.h"
#include "widget/general/local_form_row_model.h"

// An add or edit page of the local system. Add pages pass "30" and turn the
// confirmation off; edit pages pass "32" and keep it:
//
//   new CustomLocalFormScreen("32", "15", "14", c->formKey, rows, [c] { c->save(); }, "title",
//                             c->statusRequest(), {.useConfirmationDialog = true});
class CustomLocalFormScreen : public FormScreen {
    Q_OBJECT
public:
    CustomLocalFormScreen(const QString& buttonText, const QString& confirmMessage, const QString& confirmTitle,
                          FormKey* formKey, const QList<LocalFormRowModel>& rows, std::function<void()> onSubmit,
                          const QString& title, StatusRequest statusRequest, FormScreenOptions options = {},
                          QWidget* parent = nullptr);
};

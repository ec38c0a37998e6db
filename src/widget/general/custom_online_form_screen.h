#pragma once

#include "widget/general/form_row_model.h"
#include "widget/general/form_screen.h"

// An add or edit page of the online system; as CustomLocalFormScreen, inside
// the online frame, with rows of FormRowModel.
class CustomOnlineFormScreen : public FormScreen {
    Q_OBJECT
public:
    CustomOnlineFormScreen(const QString& buttonText, const QString& confirmMessage, const QString& confirmTitle,
                           FormKey* formKey, const QList<FormRowModel>& rows, std::function<void()> onSubmit,
                           const QString& title, StatusRequest statusRequest, FormScreenOptions options = {},
                           QWidget* parent = nullptr);
};

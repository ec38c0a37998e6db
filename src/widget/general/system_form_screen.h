#pragma once

#include "core/constant/main_menu.h"
#include "widget/general/form_screen.h"
#include "widget/general/local_form_row_model.h"

// An add or edit page that both systems share, in the frame of the system it
// serves: the frame's menu, Home and back lead to that system's pages. An
// online form in the local frame sent Home to the local home, whose menu
// then opened the local lists (an empty list, no request, no branch filter).
FormScreen* systemFormScreen(AppSystem system, const QString& buttonText, const QString& confirmMessage,
                             const QString& confirmTitle, FormKey* formKey, const QList<LocalFormRowModel>& rows,
                             std::function<void()> onSubmit, const QString& title, StatusRequest statusRequest,
                             FormScreenOptions options = {});

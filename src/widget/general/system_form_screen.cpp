/*
 * Chooses the form screen class by system and passes the same texts, key, status and options to
 * either one. The local screen takes the rows as they are; for any other system they are first
 * turned into online rows.
 */
#include "widget/general/system_form_screen.h"

#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"

FormScreen* systemFormScreen(AppSystem system, const QString& buttonText, const QString& confirmMessage,
                             const QString& confirmTitle, FormKey* formKey, const QList<LocalFormRowModel>& rows,
                             std::function<void()> onSubmit, const QString& title, StatusRequest statusRequest,
                             FormScreenOptions options) {
    if (system == AppSystem::Local)
        return new CustomLocalFormScreen(buttonText, confirmMessage, confirmTitle, formKey, rows, std::move(onSubmit),
                                         title, statusRequest, options);
    QList<FormRowModel> online;
    online.reserve(rows.size());
    // Only the fields of a local row carry over to the online form.
    for (const LocalFormRowModel& r : rows) online.append(FormRowModel{r.fields});
    return new CustomOnlineFormScreen(buttonText, confirmMessage, confirmTitle, formKey, online, std::move(onSubmit),
                                      title, statusRequest, options);
}

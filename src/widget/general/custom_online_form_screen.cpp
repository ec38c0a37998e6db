#include "widget/general/custom_online_form_screen.h"

namespace {
QList<QList<FormRowItem>> itemsOf(const QList<FormRowModel>& rows) {
    QList<QList<FormRowItem>> out;
    for (const FormRowModel& r : rows) out.append(r.fields);
    return out;
}
}  // namespace

CustomOnlineFormScreen::CustomOnlineFormScreen(const QString& buttonText, const QString& confirmMessage,
                                               const QString& confirmTitle, FormKey* formKey,
                                               const QList<FormRowModel>& rows, std::function<void()> onSubmit,
                                               const QString& title, StatusRequest statusRequest,
                                               FormScreenOptions options, QWidget* parent)
    : FormScreen(AppSystem::Online, buttonText, confirmMessage, confirmTitle, formKey, itemsOf(rows),
                 std::move(onSubmit), title, statusRequest, options, parent) {
    setObjectName(QStringLiteral("CustomOnlineFormScreen"));
}

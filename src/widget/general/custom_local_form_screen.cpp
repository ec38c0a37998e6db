#include "widget/general/custom_local_form_screen.h"

namespace {
QList<QList<FormRowItem>> itemsOf(const QList<LocalFormRowModel>& rows) {
    QList<QList<FormRowItem>> out;
    for (const LocalFormRowModel& r : rows) out.append(r.fields);
    return out;
}
}  // namespace

CustomLocalFormScreen::CustomLocalFormScreen(const QString& buttonText, const QString& confirmMessage,
                                             const QString& confirmTitle, FormKey* formKey,
                                             const QList<LocalFormRowModel>& rows, std::function<void()> onSubmit,
                                             const QString& title, StatusRequest statusRequest,
                                             FormScreenOptions options, QWidget* parent)
    : FormScreen(AppSystem::Local, buttonText, confirmMessage, confirmTitle, formKey, itemsOf(rows),
                 std::move(onSubmit), title, statusRequest, options, parent) {
    setObjectName(QStringLiteral("CustomLocalFormScreen"));
}

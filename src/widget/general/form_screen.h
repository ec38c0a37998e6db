#pragma once

#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/constant/main_menu.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_field_model.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_form.h"
#include "widget/general/main_layout.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>


// The named arguments of the form screens.
struct FormScreenOptions {
    // Ask CustomConfirmationDialog before running onSubmit.
    bool useConfirmationDialog = true;
    // An extra section under the rows, in a tinted full-width box.
    QWidget* additionalWidget = nullptr;
};

// An add or edit page: the status view over the system's main layout (back
// button and title), holding a centred form at most 900 wide: a card with
// the rows, then a card with the submit button. The submit button, and Enter
// in the form's last text field, run the submit step: validate every field,
// ask for confirmation when wanted, then run onSubmit.
//
// CustomLocalFormScreen and CustomOnlineFormScreen are the two systems'
// screens; each draws the text fields of its own kit.
class FormScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxFormWidth = 900;
    static constexpr int kButtonHeight = 54;

    void setStatusRequest(StatusRequest status);
    StatusRequest statusRequest() const;

    // The submit step.
    void submit();

    QPushButton* submitButton() const { return m_submit; }
    MainLayout* mainLayout() const { return m_layout; }
    HandlingDataView* statusView() const { return m_status; }
    KitForm* form() const { return m_form; }
    // The drawn text fields, in reading order.
    QList<CustomTextForm*> textFields() const { return m_textFields; }

protected:
    FormScreen(AppSystem system, const QString& buttonText, const QString& confirmMessage, const QString& confirmTitle,
               FormKey* formKey, const QList<QList<FormRowItem>>& rows, std::function<void()> onSubmit,
               const QString& title, StatusRequest statusRequest, FormScreenOptions options, QWidget* parent);

private:
    QWidget* buildFormRows(const QList<QList<FormRowItem>>& rows);
    QWidget* buildFormRow(const QList<FormRowItem>& row, bool lastRow);
    QWidget* buildEnhancedTextField(const LocalKit::FormFieldModel& m, bool last);
    QWidget* buildAdditionalWidget(QWidget* w);
    QWidget* buildPrimaryButton(const QString& buttonText);
    void showConfirmationDialog();
    void runSave();

    AppSystem m_system;
    QString m_confirmMessage;
    QString m_confirmTitle;
    QPointer<FormKey> m_key;
    FormKey* m_ownKey = nullptr;
    std::function<void()> m_onSubmit;
    FormScreenOptions m_options;
    HandlingDataView* m_status = nullptr;
    MainLayout* m_layout = nullptr;
    KitForm* m_form = nullptr;
    QPushButton* m_submit = nullptr;
    QList<CustomTextForm*> m_textFields;
};

// Puts form as the whole of page and keeps its loading and failure layers in
// step with the controller's status request.
template <class C>
FormScreen* mountFormScreen(QWidget* page, FormScreen* form, C* controller) {
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(form);
    if (!controller) return form;
    QPointer<C> guard(controller);
    QObject::connect(controller, &C::changed, form, [form, guard] {
        if (guard) form->setStatusRequest(guard->statusRequest());
    });
    return form;
}

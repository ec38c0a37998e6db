/*
 * Fills a page with either the online or the local company form, depending on spec.online, and
 * places the logo section in it as the additional widget. After that, each changed signal of the
 * controller copies its request status to the screen.
 */
#include "widget/company_info/company_info_form_page.h"

#include "controller/company_info/company_info_form_controller.h"
#include "widget/company_info/company_info_form_rows.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/general/custom_online_form_screen.h"

#include <QPointer>
#include <QVBoxLayout>

namespace CompanyInfoFormPage {

FormScreen* build(QWidget* page, CompanyInfoFormController* c, Spec spec, LogoUploadSection** logo) {
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    // Without a controller the page keeps an empty layout, and *logo is left untouched, so the
    // caller should not read it unless it was initialised.
    if (!c) return nullptr;
    auto* section = new LogoUploadSection(c, spec.storedLogo);
    if (logo) *logo = section;
    const FormScreenOptions options{.useConfirmationDialog = spec.confirm, .additionalWidget = section};
    FormScreen* screen = nullptr;
    if (spec.online) {
        screen = new CustomOnlineFormScreen(spec.buttonText, QStringLiteral("15"), QStringLiteral("14"), c->formKey(),
                                            CompanyInfoFormRows::online(c), spec.submit, spec.title,
                                            c->statusRequest(), options);
    } else {
        screen = new CustomLocalFormScreen(spec.buttonText, QStringLiteral("15"), QStringLiteral("14"), c->formKey(),
                                           CompanyInfoFormRows::local(c), spec.submit, spec.title,
                                           c->statusRequest(), options);
    }
    root->addWidget(screen);
    QPointer<CompanyInfoFormController> guard(c);
    // With the screen as context, the connection ends when the screen is destroyed, so the
    // captured raw pointer is not used after that.
    QObject::connect(c, &CompanyInfoFormController::changed, screen, [screen, guard] {
        if (guard) screen->setStatusRequest(guard->statusRequest());
    });
    return screen;
}

}  // namespace CompanyInfoFormPage

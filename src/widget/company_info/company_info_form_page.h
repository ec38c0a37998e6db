#pragma once

#include "widget/company_info/logo_upload_section.h"

#include <QString>

#include <functional>
#include <optional>

class CompanyInfoFormController;
class FormScreen;
class QWidget;

// The body every company form page is: the kit's form screen of its system
// with the seven rows, the logo section under them, one button, and the
// controller's save status on top. The screen follows the controller.
namespace CompanyInfoFormPage {

struct Spec {
    bool online = false;
    QString buttonText;  // "30" or "32"
    QString title;       // "160" or "161"
    bool confirm = true;
    std::optional<LogoUploadSection::StoredLogo> storedLogo;
    std::function<void()> submit;
};

// Fills page with the form; the form screen made, or nullptr without a controller.
FormScreen* build(QWidget* page, CompanyInfoFormController* c, Spec spec, LogoUploadSection** logo = nullptr);

}  // namespace CompanyInfoFormPage

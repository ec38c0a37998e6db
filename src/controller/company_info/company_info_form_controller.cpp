/*
 * Holds what the company add and edit forms share: the typed fields, the picked logo, the input
 * rules and the save. save() sends the fields and the logo to the store in one request; a good
 * answer goes to finishSaved, which updates the preferences and returns to the view, while a
 * refusal with words goes to failSave. The edit form fills the fields with fillFrom and asks
 * sameAs whether a save is needed at all.
 */
#include "controller/company_info/company_info_form_controller.h"
#include "core/functions/latin_digits.h"

#include "controller/company_info/company_info_navigation.h"
#include "controller/company_info/company_info_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/focus_node.h"
#include "core/functions/file_upload_gallery.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"

#include <QPointer>

CompanyInfoFormController::CompanyInfoFormController(std::unique_ptr<CompanyInfoStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)), m_choseImageFocus(std::make_unique<FocusNode>()) {}

CompanyInfoFormController::~CompanyInfoFormController() = default;

void CompanyInfoFormController::onInit() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

void CompanyInfoFormController::onClose() {
    // The typed password does not outlive the page.
    m_emailPassword.clear();
    m_gmailEmail.clear();
    disposeFocusNodes();
}

void CompanyInfoFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

void CompanyInfoFormController::chooseImage() {
    QPointer<CompanyInfoFormController> self(this);
    fileUploadGallery(this, [self](std::optional<QString> picked) {
        if (!self) return;
        // An empty result is taken over as well and so drops an earlier pick.
        self->m_file = std::move(picked);
        Q_EMIT self->changed();
    });
}

void CompanyInfoFormController::removeImage() {
    m_file.reset();
    Q_EMIT changed();
}

// Judges the first path alone, by its ending and with case counting: "logo.png" is taken, while
// "logo.PNG", or "notes.txt" followed by "logo.png", returns false. A refused drop keeps the
// earlier pick.
bool CompanyInfoFormController::dropFiles(const QStringList& paths) {
    if (paths.isEmpty()) return false;
    const QString& first = paths.first();
    const bool picture = first.endsWith(QLatin1String(".png")) || first.endsWith(QLatin1String(".jpg")) ||
                         first.endsWith(QLatin1String(".jpeg"));
    if (!picture) return false;
    m_file = first;
    Q_EMIT changed();
    return true;
}

// The Arabic name and the phone go through validInput with a lower bound of 1; the other rules use
// optionalInput.
std::optional<QString> CompanyInfoFormController::nameArRule(const QString& v) {
    return validInput(v, 1, kMaxLength, QString());
}
std::optional<QString> CompanyInfoFormController::phoneRule(const QString& v) {
    return validInput(v, 1, kMaxLength, QStringLiteral("phone"));
}
std::optional<QString> CompanyInfoFormController::plainOptionalRule(const QString& v) {
    return optionalInput(v, QString());
}
std::optional<QString> CompanyInfoFormController::emailRule(const QString& v) {
    return optionalInput(v, QStringLiteral("email"));
}
std::optional<QString> CompanyInfoFormController::numberRule(const QString& v) {
    return optionalInput(v, QStringLiteral("number"));
}

namespace {

// A field left empty is saved as empty text, never as NULL: the columns are NOT NULL.
QString typedText(const TextEditingController& field) {
    const QString t = field.text();
    // A QString can be empty without being null; the literal gives such a text, and any other text
    // passes unchanged.
    return t.isNull() ? QStringLiteral("") : t;
}

}  // namespace

// The keys are the column names the store receives. The id and the logo are not among them; save()
// passes those separately.
QVariantMap CompanyInfoFormController::formColumns() const {
    return {
        {QStringLiteral("name_ar"), typedText(m_nameAr)},
        {QStringLiteral("name_en"), typedText(m_nameEn)},
        {QStringLiteral("tax_number"), typedText(m_taxNumber)},
        {QStringLiteral("address"), typedText(m_address)},
        {QStringLiteral("phone"), typedText(m_phone)},
        {QStringLiteral("return_date"), typedText(m_returnDate)},
        {QStringLiteral("email"), typedText(m_email)},
        {QStringLiteral("email_password"), typedText(m_emailPassword)},
        {QStringLiteral("gmail_email"), typedText(m_gmailEmail)},
    };
}

void CompanyInfoFormController::fillFrom(const CompanyInfoModel& r) {
    m_nameAr.setText(r.nameAr.value_or(QString()));
    m_nameEn.setText(r.nameEn.value_or(QString()));
    m_taxNumber.setText(r.taxNumber.value_or(QString()));
    m_address.setText(r.address.value_or(QString()));
    m_phone.setText(r.phone.value_or(QString()));
    m_returnDate.setText(r.returnDate.value_or(QString()));
    m_email.setText(r.email.value_or(QString()));
    m_emailPassword.setText(r.emailPassword.value_or(QString()));
    m_gmailEmail.setText(r.gmailEmail.value_or(QString()));
}

bool CompanyInfoFormController::sameAs(const CompanyInfoModel& r) const {
    auto same = [](const TextEditingController& field, const std::optional<QString>& stored) {
        // A value missing from the record is not the same as an empty field, although fillFrom
        // shows it as one. Such a form therefore counts as changed and is saved, unless the record
        // was given a text for it first.
        return stored.has_value() && field.text() == *stored;
    };
    // The return period is a number of days: "30" and "30.0" are the same.
    auto sameNumber = [&same](const TextEditingController& field, const std::optional<QString>& stored) {
        const std::optional<double> typed = typedNumber(field.text());
        const std::optional<double> before = stored ? JsonRead::safeDoubleOrNull(*stored) : std::nullopt;
        // Numbers are compared only when both sides can be read as one; otherwise the texts must
        // match exactly.
        if (typed && before) return *typed == *before;
        return same(field, stored);
    };
    // A picked file counts as a change by itself, even if it is the same picture as the stored
    // logo.
    return !m_file && same(m_nameAr, r.nameAr) && same(m_nameEn, r.nameEn) && same(m_taxNumber, r.taxNumber) &&
           same(m_address, r.address) && same(m_phone, r.phone) && sameNumber(m_returnDate, r.returnDate) &&
           same(m_email, r.email) && same(m_emailPassword, r.emailPassword) && same(m_gmailEmail, r.gmailEmail);
}

void CompanyInfoFormController::finishSaved(const QString& viewRoute, bool closeFirst,
                                            std::function<void()> reloadView) {
    // Written only after the store has accepted the save, so a failed one leaves the old name and
    // phone in the preferences. The values come from the fields, which must still exist here; this
    // is why it precedes the navigation.
    Preferences& p = prefs();
    p.setString(QStringLiteral("company_name_ar"), m_nameAr.text());
    p.setString(QStringLiteral("company_name_en"), m_nameEn.text());
    p.setString(QStringLiteral("phone_number"), m_phone.text());
    // Leaving the form is requested before the success message is opened; without closeFirst the
    // form stays beneath it until the stack is replaced.
    if (closeFirst) CompanyInfoNavigation::backLater();
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    CompanyInfoNavigation::replaceStackLater(viewRoute, kReturnDelayMs, std::move(reloadView));
    Q_EMIT changed();
}

void CompanyInfoFormController::failSave(const QString& why) {
    setStatus(StatusRequest::failure);
    CustomDefaultDialogs::error(txt("8"), why);
}

void CompanyInfoFormController::save(bool adding, const QString& id, const QString& oldLogo, bool closeFirst) {
    // Set before the store is called, so that an answer arriving at once is not overwritten by the
    // loading status. Both callers test saving() first; this method does not.
    setStatus(StatusRequest::loading);
    m_store->save({formColumns(), adding, id, oldLogo, m_file}, {this, [this, closeFirst](StoreAnswer<> a) {
                      // Tested before the general failure, which sets the status but shows no
                      // message. A refusal with words thus reaches the user through failSave,
                      // while one without words falls through to the next test.
                      if (a.outcome == StoreOutcome::refused && !a.message.isEmpty()) {
                          failSave(a.message);
                          return;
                      }
                      if (!a.ok()) {
                          setStatus(a.status());
                          return;
                      }
                      setStatus(StatusRequest::success);
                      finishSaved(CompanyInfoViewControllerImp::route(*m_store, "CompanyInfoView"), closeFirst, [] {
                          // The view is looked up when this runs and not when the save begins,
                          // because the route change may have made a new one. If none is
                          // registered, nothing is reloaded.
                          if (auto* list = Services::find<CompanyInfoViewControllerImp>()) list->getData();
                      });
                  }});
}

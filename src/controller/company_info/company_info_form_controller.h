#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/company_info_model.h"
#include "data/store/company_info_store.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// What the company forms share (add and edit, in either system): the nine
// fields in focus order, the picked logo, the save through the system's
// store, the save status and the field rules the pages show under the fields.
class CompanyInfoFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 50;
    // How long the success dialog stays before the view comes back.
    static constexpr int kReturnDelayMs = 1000;

    explicit CompanyInfoFormController(std::unique_ptr<CompanyInfoStore> store, QObject* parent = nullptr);
    ~CompanyInfoFormController() override;

    void onInit() override;
    void onClose() override;

    TextEditingController* nameAr() { return &m_nameAr; }
    TextEditingController* nameEn() { return &m_nameEn; }
    TextEditingController* taxNumber() { return &m_taxNumber; }
    TextEditingController* address() { return &m_address; }
    TextEditingController* phone() { return &m_phone; }
    TextEditingController* returnDate() { return &m_returnDate; }
    TextEditingController* email() { return &m_email; }
    TextEditingController* emailPassword() { return &m_emailPassword; }
    TextEditingController* gmailEmail() { return &m_gmailEmail; }
    FocusNode* choseImageFocus() const { return m_choseImageFocus.get(); }
    FormKey* formKey() { return &m_formKey; }

    StatusRequest statusRequest() const { return m_status; }
    // The logo picked on this page and not saved yet.
    const std::optional<QString>& file() const { return m_file; }

    // The image picker; a cancelled pick drops a logo picked before.
    void chooseImage();
    void choseImage() { chooseImage(); }
    // Whether the save refuses a company without a logo picked here.
    virtual bool requiresLogo() const { return false; }
    void removeImage();
    // Files dropped on the upload area: the first one becomes the logo when
    // its path ends in ".png", ".jpg" or ".jpeg" exactly as written; any
    // other drop is ignored. True when it was taken.
    bool dropFiles(const QStringList& paths);

    // The field rules (a message to show, or nothing).
    static std::optional<QString> nameArRule(const QString& v);
    static std::optional<QString> phoneRule(const QString& v);
    static std::optional<QString> plainOptionalRule(const QString& v);
    static std::optional<QString> emailRule(const QString& v);
    static std::optional<QString> numberRule(const QString& v);

protected:
    const CompanyInfoStore& store() const { return *m_store; }
    void setStatus(StatusRequest s);
    // Saves the fields and the picked logo (adding, or over the record with
    // id and its current logo). A save that went through ends as finishSaved
    // says (closeFirst: leave the form before the dialog) and takes no second
    // save; a refusal with words fails as failSave says; one without words,
    // or no answer, leaves the state it gives and nothing further.
    void save(bool adding, const QString& id, const QString& oldLogo, bool closeFirst);
    // The nine fields under their column names, as typed.
    QVariantMap formColumns() const;
    // Fills the fields from record (empty where it has no value).
    void fillFrom(const CompanyInfoModel& record);
    // Every field equals the record's stored value (a missing value never
    // equals) and no new logo is picked.
    bool sameAs(const CompanyInfoModel& record) const;
    // The end of a save that went through: the three preference keys, the
    // success dialog and, a second later, the view route alone with its
    // controller reloaded. closeFirst leaves the form before the dialog.
    void finishSaved(const QString& viewRoute, bool closeFirst, std::function<void()> reloadView);
    // A save that failed without an answer: the failure state and why, and
    // nothing further; the fields and the picked logo stay.
    void failSave(const QString& why);
    // A save is on its way or went through.
    bool saving() const { return m_status == StatusRequest::loading || m_status == StatusRequest::success; }

private:
    std::unique_ptr<CompanyInfoStore> m_store;
    TextEditingController m_nameAr, m_nameEn, m_taxNumber, m_address, m_phone, m_returnDate, m_email,
        m_emailPassword, m_gmailEmail;
    std::unique_ptr<FocusNode> m_choseImageFocus;
    FormKey m_formKey;
    StatusRequest m_status = StatusRequest::none;
    std::optional<QString> m_file;
};

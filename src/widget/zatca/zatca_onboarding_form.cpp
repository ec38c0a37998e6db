#include "widget/zatca/zatca_onboarding_form.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QValidator>
#include <QVBoxLayout>

namespace {


const QString kPortalHost = QStringLiteral("fatoora.zatca.gov.sa");

struct OnboardingFieldSpec {
    const char* name;
    const char* ar;
    const char* en;
    bool required;
    bool digits;
    QString ZatcaOnboardingRequest::*member;  // where request() puts the typed value
};

const OnboardingFieldSpec kOnboardingFields[] = {
    {"companyNameAr", "اسم المنشأة (عربي)", "Company Name (AR)", true, false, &ZatcaOnboardingRequest::companyNameAr},
    {"companyNameEn", "اسم المنشأة (إنجليزي)", "Company Name (EN)", false, false, &ZatcaOnboardingRequest::companyNameEn},
    {"vatNumber", "الرقم الضريبي (15 رقم)", "VAT Number (15 digits)", true, true, &ZatcaOnboardingRequest::vatNumber},
    {"crn", "السجل التجاري", "CRN", false, false, &ZatcaOnboardingRequest::crn},
    {"branchName", "اسم الفرع/الوحدة", "Branch/Unit Name", true, false, &ZatcaOnboardingRequest::branchName},
    {"businessCategory", "نوع النشاط", "Business Category", true, false, &ZatcaOnboardingRequest::businessCategory},
    {"buildingNumber", "رقم المبنى", "Building Number", false, false, &ZatcaOnboardingRequest::buildingNumber},
    {"streetName", "الشارع", "Street", false, false, &ZatcaOnboardingRequest::streetName},
    {"district", "الحي", "District", false, false, &ZatcaOnboardingRequest::district},
    {"city", "المدينة", "City", false, false, &ZatcaOnboardingRequest::city},
    {"postalCode", "الرمز البريدي", "Postal Code", false, true, &ZatcaOnboardingRequest::postalCode},
    {"additionalNumber", "الرقم الإضافي", "Additional Number", false, false, &ZatcaOnboardingRequest::additionalNumber},
    {"otp", "رمز OTP (من بوابة فاتورة)", "OTP (from Fatoora portal)", true, true, &ZatcaOnboardingRequest::otp},
};

QLabel* onboardingSection(const QString& text) {
    auto* l = new QLabel(QStringLiteral("▍ ") + text);
    l->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    return l;
}

// Keeps only digits, typed or pasted.
class OnboardingDigitsOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        QString kept;
        for (QChar c : input)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) kept.append(c);
        input = kept;
        return Acceptable;
    }
};

}  // namespace

QString ZatcaOnboardingForm::vatProblem(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return translateDatabase("مطلوب", "Required");
    if (t.size() == 15) return {};
    return translateDatabase("يجب 15 رقماً", "Must be 15 digits");
}

QStringList ZatcaOnboardingForm::prefilledFields() {
    return {QStringLiteral("companyNameAr"), QStringLiteral("companyNameEn"), QStringLiteral("vatNumber"),
            QStringLiteral("crn"),           QStringLiteral("buildingNumber"), QStringLiteral("streetName"),
            QStringLiteral("district"),      QStringLiteral("city"),           QStringLiteral("postalCode"),
            QStringLiteral("additionalNumber")};
}

ZatcaOnboardingForm::ZatcaOnboardingForm(const Texts& texts, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaOnboardingForm"));
    auto* form = new QWidget;
    auto* col = new QVBoxLayout(form);
    auto* banner = new QLabel(QStringLiteral("ℹ ") + texts.banner);
    banner->setWordWrap(true);
    col->addWidget(banner);
    QFormLayout* rows = nullptr;
    for (int i = 0; i < int(std::size(kOnboardingFields)); ++i) {
        if (i == 0 || i == 6 || i == 12) {
            col->addWidget(onboardingSection(i == 0   ? translateDatabase("بيانات المنشأة", "Business Info")
                                             : i == 6 ? translateDatabase("العنوان الوطني", "National Address")
                                                      : translateDatabase("بيانات الهيئة", "ZATCA Credentials")));
            if (i == 12) {
                auto* help = new QLabel(QStringLiteral("🔑 <b>%1</b><br>1. %2<br>2. %3\"Onboard New Solution Unit/Device\".<br>3. %4<br>4. %5")
                                            .arg(translateDatabase("كيف تحصل على رمز OTP؟", "How to get the OTP?").toHtmlEscaped(),
                                                 texts.step1.toHtmlEscaped(), translateDatabase("اضغط: ", "Click: "),
                                                 translateDatabase("أدخل عدد الأجهزة (1) وحُلّ الـ captcha.",
                                                          "Enter number of devices (1) and solve the captcha."),
                                                 texts.step4.toHtmlEscaped()));
                help->setWordWrap(true);
                col->addWidget(help);
                auto* portal = new QPushButton(translateDatabase("فتح بوابة فاتورة", "Open Fatoora Portal"));
                portal->setObjectName(QStringLiteral("zatcaOpenPortal"));
                connect(portal, &QPushButton::clicked, this,
                        [] { QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + kPortalHost)); });
                col->addWidget(portal);
                auto* host = new QLabel(kPortalHost);
                host->setTextInteractionFlags(Qt::TextSelectableByMouse);
                host->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(KitPalette::css(KitPalette::grey)));
                col->addWidget(host);
            }
            rows = new QFormLayout;
            col->addLayout(rows);
        }
        const OnboardingFieldSpec& f = kOnboardingFields[i];
        const QString name = QString::fromLatin1(f.name);
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("zatcaField_") + name);
        if (f.digits) {
            edit->setValidator(new OnboardingDigitsOnly(edit));
            edit->setInputMethodHints(Qt::ImhDigitsOnly);
        }
        if (name == QLatin1String("vatNumber")) edit->setMaxLength(15);
        if (name == QLatin1String("branchName")) edit->setText(QStringLiteral("Main"));
        if (name == QLatin1String("businessCategory")) edit->setText(QStringLiteral("General"));
        auto* error = new QLabel;
        error->setObjectName(QStringLiteral("zatcaFieldError_") + name);
        error->setStyleSheet(KitPalette::textSheet(KitPalette::red));
        error->hide();
        auto* cell = new QWidget;
        auto* cellCol = new QVBoxLayout(cell);
        cellCol->setContentsMargins(0, 0, 0, 0);
        cellCol->addWidget(edit);
        cellCol->addWidget(error);
        rows->addRow(translateDatabase(f.ar, f.en) + (f.required ? QStringLiteral(" *") : QString()), cell);
        m_fields.insert(name, edit);
        m_errors.insert(name, error);
        m_cells.insert(name, cellCol);
    }
    m_activate = new QPushButton(QStringLiteral("✔ ") + translateDatabase("تفعيل تلقائي", "Activate Automatically"));
    m_activate->setObjectName(QStringLiteral("zatcaActivate"));
    m_activate->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; padding: 10px; border-radius: 8px; }")
                                  .arg(KitPalette::css(KitPalette::navy)));
    connect(m_activate, &QPushButton::clicked, this, &ZatcaOnboardingForm::activateClicked);
    col->addWidget(m_activate);
    col->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto* bodyCol = new QVBoxLayout(this);
    bodyCol->setContentsMargins(0, 0, 0, 0);
    bodyCol->addWidget(scroll);
    auto* busy = new QLabel(translateDatabase("جارٍ التفعيل مع الهيئة...", "Activating with ZATCA...") + QStringLiteral("\n") +
                            translateDatabase("قد يستغرق دقيقة", "May take a minute"));
    busy->setObjectName(QStringLiteral("zatcaActivating"));
    busy->setAlignment(Qt::AlignCenter);
    busy->hide();
    m_busyLayer = busy;
    bodyCol->addWidget(m_busyLayer);
}

QString ZatcaOnboardingForm::value(const QString& name) const {
    QLineEdit* e = m_fields.value(name);
    return e ? e->text().trimmed() : QString();
}

QString ZatcaOnboardingForm::errorOf(const QString& name) const {
    QLabel* l = m_errors.value(name);
    return l && !l->isHidden() ? l->text() : QString();
}

void ZatcaOnboardingForm::addUnderField(const QString& name, QWidget* line) {
    if (QVBoxLayout* cell = m_cells.value(name)) cell->addWidget(line);
}

bool ZatcaOnboardingForm::validate() {
    bool ok = true;
    for (const OnboardingFieldSpec& f : kOnboardingFields) {
        const QString name = QString::fromLatin1(f.name);
        QString problem;
        if (name == QLatin1String("vatNumber")) problem = vatProblem(m_fields.value(name)->text());
        else if (f.required && value(name).isEmpty()) problem = translateDatabase("مطلوب", "Required");
        QLabel* e = m_errors.value(name);
        e->setText(problem);
        e->setVisible(!problem.isEmpty());
        ok = ok && problem.isEmpty();
    }
    return ok;
}

ZatcaOnboardingRequest ZatcaOnboardingForm::request() const {
    ZatcaOnboardingRequest r;
    for (const OnboardingFieldSpec& f : kOnboardingFields) r.*f.member = value(QString::fromLatin1(f.name));
    return r;
}

void ZatcaOnboardingForm::setBusy(bool busy) {
    m_busy = busy;
    m_activate->setEnabled(!busy);
    m_busyLayer->setVisible(busy);
}

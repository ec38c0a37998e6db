#include "screen/local_screen/zatca/zatca_onboarding_screen_local.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/zatca/zatca_onboarding_dialogs.h"
#include "zatca_settings/services/zatca_seller_fields.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/kit_palette.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {


}  // namespace

ZatcaOnboardingScreenLocal::ZatcaOnboardingScreenLocal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaOnboardingScreenLocal"));
    m_form = new ZatcaOnboardingForm(
        {.banner = translateDatabase("أدخل بيانات المنشأة ورمز OTP من بوابة فاتورة، وسيتم التفعيل تلقائياً.",
                           "Enter your business details and OTP from Fatoora portal. Activation is automatic."),
         .step1 = translateDatabase("ادخل لبوابة فاتورة بنفس بيانات بوابة الزكاة (المُكلّف).",
                          "Log in to Fatoora portal with your ZATCA credentials."),
         .step4 = translateDatabase("انسخ رمز OTP الظاهر والصقه أدناه (صالح ساعة واحدة فقط).",
                          "Copy the OTP and paste it below (valid 1 hour only).")});
    connect(m_form, &ZatcaOnboardingForm::activateClicked, this, [this] { runOnboarding(); });
    auto* page = new CustomLocalMainLayout(m_form, {.showBackButton = true,
                                                    .title = translateDatabase("تفعيل الفاتورة الإلكترونية", "E-Invoicing Activation")});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);
    prefill();
}

void ZatcaOnboardingScreenLocal::prefill() {
    try {
        auto* main = Services::find<ZatcaMainService>();
        if (!main) return;
        const auto s = main->db.getSettings();
        if (!s) return;
        for (const ZatcaSellerFields::Field& f : ZatcaSellerFields::kAll)
            m_form->field(QString::fromLatin1(f.name))->setText(((*s).*f.settings).value_or(QString()));
    } catch (...) {
        // The fields keep their starting values.
    }
}

void ZatcaOnboardingScreenLocal::runOnboarding() {
    if (m_form->isBusy() || !m_form->validate()) return;
    std::optional<ZatcaSettings> stored;
    try {
        if (auto* main = Services::find<ZatcaMainService>()) stored = main->db.getSettings();
    } catch (...) {
    }
    QPointer<ZatcaOnboardingScreenLocal> self(this);
    auto confirm = [self] {
        ZatcaOnboardingDialogs::askToActivate(
            translateDatabase("سيتم الاتصال بهيئة الزكاة وإصدار شهادة إنتاج. تأكد أن رمز OTP حديث. متابعة؟",
                    "This will contact ZATCA and issue a production certificate. Make sure the OTP is fresh. Continue?"),
            [self] {
                if (self) self->send();
            });
    };
    if (stored && stored->isActive && !stored->certificatePem.value_or(QString()).isEmpty()) {
        ZatcaOnboardingDialogs::askToReactivate(
            translateDatabase("الفاتورة الإلكترونية مفعّلة بالفعل. إعادة التفعيل ستُصدر شهادة جديدة وتصفّر تسلسل الفواتير (ICV/PIH). "
                    "لا تُعِد التفعيل إلا إذا كنت متأكداً (شهادة منتهية أو جهاز جديد).",
                    "E-Invoicing is already active. Reactivation issues a new certificate and resets invoice sequence (ICV/PIH). "
                    "Only proceed if you are sure."),
            stored->companyNameAr.value_or(stored->companyNameEn.value_or(QString())), QString::number(stored->icvCounter),
            confirm);
        return;
    }
    confirm();
}

void ZatcaOnboardingScreenLocal::send() {
    const ZatcaOnboardingRequest req = m_form->request();
    m_form->setBusy(true);
    const QString failedTitle = translateDatabase("فشل التفعيل", "Activation Failed");
    const QString failedText = translateDatabase("فشل التفعيل", "Activation failed");
    const QString doneText = translateDatabase("الفاتورة الإلكترونية مفعّلة الآن.", "E-Invoicing is now active.");
    QPointer<ZatcaOnboardingScreenLocal> self(this);
    // The application receives the reply, not the page: a success is stored
    // even when the page has closed meanwhile, since the code is spent.
    ZatcaServerService::runOnboarding(req, QCoreApplication::instance(), [=](const QJsonObject& a) {
        auto str = [&a](const char* k) -> std::optional<QString> {
            const QJsonValue v = a.value(QString::fromLatin1(k));
            if (v.isUndefined() || v.isNull()) return std::nullopt;
            const QString s = v.isString() ? v.toString() : v.toVariant().toString();
            return s;
        };
        bool stored = false;
        QString problem;
        if (CrudOutcome::succeeded(a)) {
            const auto cert = str("certificatePem"), key = str("privateKeyPem"), secret = str("productionSecret");
            if (!cert || cert->isEmpty() || !key || key->isEmpty() || !secret || secret->isEmpty()) {
                // An answer without credentials would leave a row that cannot send.
                problem = failedText;
            } else {
                ZatcaSettings s;
                for (const ZatcaSellerFields::Field& f : ZatcaSellerFields::kAll) s.*f.settings = req.*f.request;
                s.country = QStringLiteral("SA");
                s.productionCsid = str("productionCsid").value_or(QString());
                s.productionSecret = secret;
                s.certificatePem = cert;
                s.privateKeyPem = key;
                s.certificateExpiry = str("certificateExpiry").value_or(QString());
                s.environment = QStringLiteral("production");
                s.isActive = true;
                s.icvCounter = 0;
                try {
                    ZatcaDatabaseService store;
                    if (auto* main = Services::find<ZatcaMainService>()) store = main->db;
                    store.saveSettings(s);
                    stored = true;
                } catch (const std::exception& e) {
                    problem = QString::fromUtf8(e.what());
                }
            }
        } else {
            problem = a.value(QStringLiteral("message")).toString();
            if (problem.isEmpty()) problem = failedText;
        }
        if (!self) return;
        self->m_form->setBusy(false);
        emit self->runFinished(stored);
        if (stored) {
            ZatcaOnboardingDialogs::showActivated(doneText, self.data());
        } else {
            CustomDefaultDialogs::error(failedTitle, problem);
        }
    });
}

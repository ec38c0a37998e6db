#include "screen/online_screen/zatca/zatca_onboarding_screen_online.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/zatca/zatca_onboarding_dialogs.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "zatca_settings/services/zatca_server_service.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


// A reply's value as text: absent or null is "".
QString replyText(const QVariantMap& reply, const char* key) {
    const QVariant v = reply.value(QString::fromLatin1(key));
    return JsonRead::isNull(v) ? QString() : JsonRead::textOf(v);
}

}  // namespace

int ZatcaOnboardingScreenOnline::_byteLen(const QString& text) { return int(text.trimmed().toUtf8().size()); }

ZatcaOnboardingScreenOnline::ZatcaOnboardingScreenOnline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaOnboardingScreenOnline"));
    m_form = new ZatcaOnboardingForm(
        {.banner = translateDatabase("أدخل بيانات المنشأة ورمز OTP من بوابة فاتورة، وسيتم التفعيل تلقائياً.",
                                 "Enter your business details and the OTP from Fatoora portal. Activation is automatic."),
         .step1 = translateDatabase("ادخل لبوابة فاتورة بنفس بيانات بوابة الزكاة (المُكلّف).",
                                "Log in to Fatoora portal with your ZATCA (taxpayer) credentials."),
         .step4 = translateDatabase("انسخ رمز OTP الظاهر والصقه أدناه (صالح ساعة واحدة فقط).",
                                "Copy the displayed OTP and paste it below (valid 1 hour only).")});
    for (const QString& name : {QStringLiteral("companyNameAr"), QStringLiteral("companyNameEn")}) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto* message = new QLabel;
        message->setObjectName(QStringLiteral("zatcaByteMessage_") + name);
        message->setWordWrap(true);
        message->setStyleSheet(KitPalette::textSheet(KitPalette::red));
        row->addWidget(message, 1);
        auto* counter = new QLabel;
        counter->setObjectName(QStringLiteral("zatcaByteCounter_") + name);
        row->addWidget(counter, 0, Qt::AlignTrailing);
        m_form->addUnderField(name, line);
        m_counters.insert(name, counter);
        m_byteMessages.insert(name, message);
        connect(m_form->field(name), &QLineEdit::textChanged, this, [this, name] { updateByteLine(name); });
        updateByteLine(name);
    }
    connect(m_form, &ZatcaOnboardingForm::activateClicked, this, [this] { runOnboarding(); });
    auto* page = new CustomOnlineMainLayout(m_form, {.showBackButton = true,
                                                     .title = translateDatabase("تفعيل الفاتورة الإلكترونية", "E-Invoicing Activation")});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);
    prefill();
}

void ZatcaOnboardingScreenOnline::updateByteLine(const QString& name) {
    const int bytes = _byteLen(m_form->field(name)->text());
    const bool over = bytes > kNameByteLimit;
    QLabel* counter = m_counters.value(name);
    counter->setText(QStringLiteral("%1/%2 ").arg(bytes).arg(kNameByteLimit) + translateDatabase("بايت", "bytes"));
    counter->setStyleSheet(over ? QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(KitPalette::red))
                                : KitPalette::textSheet(KitPalette::grey));
    QLabel* message = m_byteMessages.value(name);
    message->setText(over ? translateDatabase("اسم المنشأة طويل جداً (الحد ", "Organization name too long (max ") +
                                QString::number(kNameByteLimit) +
                                translateDatabase(" بايت / ~63 حرف عربي). يرجى اختصاره أو استخدام لغة واحدة.",
                                              " bytes / ~63 Arabic chars). Please shorten it or use one language.")
                          : QString());
    message->setVisible(over);
    m_form->field(name)->setStyleSheet(over ? QStringLiteral("QLineEdit, QLineEdit:focus { border: 2px solid %1; }")
                                                  .arg(KitPalette::css(KitPalette::red))
                                            : QString());
}

QString ZatcaOnboardingScreenOnline::_csrNameByteError() const {
    for (const QString& name : {QStringLiteral("companyNameAr"), QStringLiteral("companyNameEn")})
        if (_byteLen(m_form->field(name)->text()) > kNameByteLimit)
            return translateDatabase("لا يمكن التفعيل: اسم المنشأة يتجاوز الحد المسموح (127 بايت / ~63 حرف عربي).",
                                 "Cannot activate: organization name exceeds the allowed limit (127 bytes / ~63 Arabic chars).");
    return {};
}

void ZatcaOnboardingScreenOnline::prefill() {
    QPointer<ZatcaOnboardingScreenOnline> self(this);
    ZatcaWebService::getSettings(this, [self](const QVariantMap& reply) {
        if (!self || !CrudOutcome::succeeded(reply)) return;
        const QVariant data = reply.value(QStringLiteral("data"));
        if (data.typeId() != QMetaType::QVariantMap) return;
        const QVariantMap d = data.toMap();
        for (const QString& name : ZatcaOnboardingForm::prefilledFields()) {
            const QVariant v = d.value(name);
            self->m_form->field(name)->setText(JsonRead::isNull(v) ? QString() : JsonRead::textOf(v));
        }
    });
}

void ZatcaOnboardingScreenOnline::runOnboarding() {
    if (m_form->isBusy() || !m_form->validate()) return;
    const QString nameError = _csrNameByteError();
    if (!nameError.isEmpty()) {
        CustomDefaultDialogs::error(translateDatabase("فشل التفعيل", "Activation Failed"), nameError);
        return;
    }
    QPointer<ZatcaOnboardingScreenOnline> self(this);
    ZatcaOnboardingDialogs::askToActivate(
        translateDatabase("سيتم الاتصال بهيئة الزكاة وإصدار شهادة إنتاج لهذا الجهاز. تأكد أن رمز OTP حديث. متابعة؟",
                      "This will contact ZATCA and issue a production certificate for this device. Make sure "
                      "the OTP is fresh. Continue?"),
        [self] {
            if (self) self->_callOnboarding(false);
        });
}

void ZatcaOnboardingScreenOnline::_callOnboarding(bool confirmReactivate) {
    m_form->setBusy(true);
    QPointer<ZatcaOnboardingScreenOnline> self(this);
    // The page receives the reply: leaving it drops the reply.
    ZatcaWebService::runOnboarding(m_form->request(), confirmReactivate, this, [self, confirmReactivate](const QVariantMap& reply) {
        if (!self) return;
        self->m_form->setBusy(false);
        // The confirmed repeat's reply is final, whatever it says.
        const QVariant needConfirm = reply.value(QStringLiteral("needConfirm"));
        if (!confirmReactivate && needConfirm.typeId() == QMetaType::Bool && needConfirm.toBool()) {
            self->showReactivateWarning(reply);
            return;
        }
        self->_processResult(reply);
    });
}

void ZatcaOnboardingScreenOnline::showReactivateWarning(const QVariantMap& reply) {
    const QString company = replyText(reply, "currentCompany");
    const QString icv = JsonRead::isNull(reply.value(QStringLiteral("icvCounter"))) ? QStringLiteral("0") : replyText(reply, "icvCounter");
    QPointer<ZatcaOnboardingScreenOnline> self(this);
    ZatcaOnboardingDialogs::askToReactivate(replyText(reply, "warning"), company, icv, [self] {
        if (self) self->_callOnboarding(true);
    });
}

void ZatcaOnboardingScreenOnline::_processResult(const QVariantMap& reply) {
    const bool ok = CrudOutcome::succeeded(reply);
    emit runFinished(ok);
    if (ok) {
        ZatcaOnboardingDialogs::showActivated(
            translateDatabase("الفاتورة الإلكترونية مفعّلة الآن لهذا الجهاز.", "E-Invoicing is now active for this device."), this);
        return;
    }
    QString message = replyText(reply, "message");
    if (message.isEmpty()) message = translateDatabase("فشل التفعيل", "Activation failed");
    CustomDefaultDialogs::error(translateDatabase("فشل التفعيل", "Activation Failed"), message);
}

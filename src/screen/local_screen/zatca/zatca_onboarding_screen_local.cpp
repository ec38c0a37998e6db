#include "screen/local_screen/zatca/zatca_onboarding_screen_local.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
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

QString onbText(const char* ar, const char* en) { return translateDatabase(ar, en); }

const QString kPortal = QStringLiteral("fatoora.zatca.gov.sa");

struct FieldSpec {
    const char* name;
    const char* ar;
    const char* en;
    bool required;
    bool digits;
};

const FieldSpec kFields[] = {
    {"companyNameAr", "اسم المنشأة (عربي)", "Company Name (AR)", true, false},
    {"companyNameEn", "اسم المنشأة (إنجليزي)", "Company Name (EN)", false, false},
    {"vatNumber", "الرقم الضريبي (15 رقم)", "VAT Number (15 digits)", true, true},
    {"crn", "السجل التجاري", "CRN", false, false},
    {"branchName", "اسم الفرع/الوحدة", "Branch/Unit Name", true, false},
    {"businessCategory", "نوع النشاط", "Business Category", true, false},
    {"buildingNumber", "رقم المبنى", "Building Number", false, false},
    {"streetName", "الشارع", "Street", false, false},
    {"district", "الحي", "District", false, false},
    {"city", "المدينة", "City", false, false},
    {"postalCode", "الرمز البريدي", "Postal Code", false, true},
    {"additionalNumber", "الرقم الإضافي", "Additional Number", false, false},
    {"otp", "رمز OTP (من بوابة فاتورة)", "OTP (from Fatoora portal)", true, true},
};

QLabel* sectionTitle(const QString& text) {
    auto* l = new QLabel(QStringLiteral("▍ ") + text);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::css(KitPalette::darkNavy)));
    return l;
}

// Keeps only digits, typed or pasted.
class DigitsOnly : public QValidator {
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

QString ZatcaOnboardingScreenLocal::vatProblem(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return onbText("مطلوب", "Required");
    if (t.size() == 15) return {};
    return onbText("يجب 15 رقماً", "Must be 15 digits");
}

ZatcaOnboardingScreenLocal::ZatcaOnboardingScreenLocal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaOnboardingScreenLocal"));
    auto* form = new QWidget;
    auto* col = new QVBoxLayout(form);
    auto* banner = new QLabel(QStringLiteral("ℹ ") + onbText("أدخل بيانات المنشأة ورمز OTP من بوابة فاتورة، وسيتم التفعيل تلقائياً.",
                                                         "Enter your business details and OTP from Fatoora portal. Activation is automatic."));
    banner->setWordWrap(true);
    col->addWidget(banner);
    QFormLayout* rows = nullptr;
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        if (i == 0 || i == 6 || i == 12) {
            col->addWidget(sectionTitle(i == 0 ? onbText("بيانات المنشأة", "Business Info")
                                        : i == 6 ? onbText("العنوان الوطني", "National Address")
                                                 : onbText("بيانات الهيئة", "ZATCA Credentials")));
            if (i == 12) {
                auto* help = new QLabel(QStringLiteral("🔑 <b>%1</b><br>1. %2<br>2. %3\"Onboard New Solution Unit/Device\".<br>3. %4<br>4. %5")
                                            .arg(onbText("كيف تحصل على رمز OTP؟", "How to get the OTP?"),
                                                 onbText("ادخل لبوابة فاتورة بنفس بيانات بوابة الزكاة (المُكلّف).",
                                                     "Log in to Fatoora portal with your ZATCA credentials."),
                                                 onbText("اضغط: ", "Click: "),
                                                 onbText("أدخل عدد الأجهزة (1) وحُلّ الـ captcha.", "Enter number of devices (1) and solve the captcha."),
                                                 onbText("انسخ رمز OTP الظاهر والصقه أدناه (صالح ساعة واحدة فقط).",
                                                     "Copy the OTP and paste it below (valid 1 hour only).")));
                help->setWordWrap(true);
                col->addWidget(help);
                auto* portal = new QPushButton(onbText("فتح بوابة فاتورة", "Open Fatoora Portal"));
                portal->setObjectName(QStringLiteral("zatcaOpenPortal"));
                connect(portal, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + kPortal)); });
                col->addWidget(portal);
                auto* host = new QLabel(kPortal);
                host->setTextInteractionFlags(Qt::TextSelectableByMouse);
                host->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(KitPalette::css(KitPalette::grey)));
                col->addWidget(host);
            }
            rows = new QFormLayout;
            col->addLayout(rows);
        }
        const FieldSpec& f = kFields[i];
        const QString name = QString::fromLatin1(f.name);
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("zatcaField_") + name);
        if (f.digits) {
            edit->setValidator(new DigitsOnly(edit));
            edit->setInputMethodHints(Qt::ImhDigitsOnly);
        }
        if (name == QLatin1String("vatNumber")) edit->setMaxLength(15);
        if (name == QLatin1String("branchName")) edit->setText(QStringLiteral("Main"));
        if (name == QLatin1String("businessCategory")) edit->setText(QStringLiteral("General"));
        auto* error = new QLabel;
        error->setObjectName(QStringLiteral("zatcaFieldError_") + name);
        error->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::red)));
        error->hide();
        auto* cell = new QWidget;
        auto* cellCol = new QVBoxLayout(cell);
        cellCol->setContentsMargins(0, 0, 0, 0);
        cellCol->addWidget(edit);
        cellCol->addWidget(error);
        rows->addRow(translateDatabase(f.ar, f.en) + (f.required ? QStringLiteral(" *") : QString()), cell);
        m_fields.insert(name, edit);
        m_errors.insert(name, error);
    }
    m_activate = new QPushButton(QStringLiteral("✔ ") + onbText("تفعيل تلقائي", "Activate Automatically"));
    m_activate->setObjectName(QStringLiteral("zatcaActivate"));
    m_activate->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; padding: 10px; border-radius: 8px; }")
                                  .arg(KitPalette::css(KitPalette::navy)));
    connect(m_activate, &QPushButton::clicked, this, [this] { runOnboarding(); });
    col->addWidget(m_activate);
    col->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto* body = new QWidget;
    auto* bodyCol = new QVBoxLayout(body);
    bodyCol->setContentsMargins(0, 0, 0, 0);
    bodyCol->addWidget(scroll);
    m_busyLayer = new QLabel(onbText("جارٍ التفعيل مع الهيئة...", "Activating with ZATCA...") + QStringLiteral("\n") +
                             onbText("قد يستغرق دقيقة", "May take a minute"));
    m_busyLayer->setObjectName(QStringLiteral("zatcaActivating"));
    static_cast<QLabel*>(m_busyLayer)->setAlignment(Qt::AlignCenter);
    m_busyLayer->hide();
    bodyCol->addWidget(m_busyLayer);

    auto* page = new CustomLocalMainLayout(body, {.showBackButton = true,
                                                  .title = onbText("تفعيل الفاتورة الإلكترونية", "E-Invoicing Activation")});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);
    prefill();
}

QString ZatcaOnboardingScreenLocal::errorOf(const QString& name) const {
    QLabel* l = m_errors.value(name);
    return l && !l->isHidden() ? l->text() : QString();
}

void ZatcaOnboardingScreenLocal::prefill() {
    try {
        auto* main = Services::find<ZatcaMainService>();
        if (!main) return;
        const auto s = main->db.getSettings();
        if (!s) return;
        const QHash<QString, std::optional<QString>> v = {
            {QStringLiteral("companyNameAr"), s->companyNameAr}, {QStringLiteral("companyNameEn"), s->companyNameEn},
            {QStringLiteral("vatNumber"), s->vatNumber},         {QStringLiteral("crn"), s->crn},
            {QStringLiteral("buildingNumber"), s->buildingNumber}, {QStringLiteral("streetName"), s->streetName},
            {QStringLiteral("district"), s->district},           {QStringLiteral("city"), s->city},
            {QStringLiteral("postalCode"), s->postalCode},       {QStringLiteral("additionalNumber"), s->additionalNumber}};
        for (auto it = v.begin(); it != v.end(); ++it) m_fields.value(it.key())->setText(it.value().value_or(QString()));
    } catch (...) {
        // The fields keep their starting values.
    }
}

bool ZatcaOnboardingScreenLocal::validate() {
    bool ok = true;
    for (const FieldSpec& f : kFields) {
        const QString name = QString::fromLatin1(f.name);
        QString problem;
        if (name == QLatin1String("vatNumber")) problem = vatProblem(m_fields.value(name)->text());
        else if (f.required && m_fields.value(name)->text().trimmed().isEmpty()) problem = onbText("مطلوب", "Required");
        QLabel* e = m_errors.value(name);
        e->setText(problem);
        e->setVisible(!problem.isEmpty());
        ok = ok && problem.isEmpty();
    }
    return ok;
}

void ZatcaOnboardingScreenLocal::runOnboarding() {
    if (m_busy || !validate()) return;
    std::optional<ZatcaSettings> stored;
    try {
        if (auto* main = Services::find<ZatcaMainService>()) stored = main->db.getSettings();
    } catch (...) {
    }
    QPointer<ZatcaOnboardingScreenLocal> self(this);
    auto confirm = [self] {
        DialogPresenter::confirm(onbText("تأكيد التفعيل", "Confirm Activation"),
                                 onbText("سيتم الاتصال بهيئة الزكاة وإصدار شهادة إنتاج. تأكد أن رمز OTP حديث. متابعة؟",
                                     "This will contact ZATCA and issue a production certificate. Make sure the OTP is fresh. Continue?"),
                                 onbText("متابعة", "Continue"), onbText("إلغاء", "Cancel"),
                                 [self](bool yes) {
                                     if (yes && self) self->send();
                                 },
                                 QStringLiteral("zatcaConfirmActivation"));
    };
    if (stored && stored->isActive && !stored->certificatePem.value_or(QString()).isEmpty()) {
        QString name = stored->companyNameAr.value_or(stored->companyNameEn.value_or(QString()));
        QString details;
        if (!name.isEmpty()) details += onbText("المنشأة الحالية:", "Current company:") + QLatin1Char(' ') + name + QLatin1Char('\n');
        details += onbText("عداد الفواتير (ICV):", "Invoice counter (ICV):") + QLatin1Char(' ') + QString::number(stored->icvCounter);
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Confirm;
        r.title = onbText("النظام مفعّل بالفعل", "Already Activated");
        r.message = onbText("الفاتورة الإلكترونية مفعّلة بالفعل. إعادة التفعيل ستُصدر شهادة جديدة وتصفّر تسلسل الفواتير (ICV/PIH). "
                        "لا تُعِد التفعيل إلا إذا كنت متأكداً (شهادة منتهية أو جهاز جديد).",
                        "E-Invoicing is already active. Reactivation issues a new certificate and resets invoice sequence (ICV/PIH). "
                        "Only proceed if you are sure.");
        r.note = details;
        r.confirmText = onbText("إعادة التفعيل رغم ذلك", "Reactivate anyway");
        r.cancelText = onbText("إلغاء", "Cancel");
        r.destructive = true;
        r.id = QStringLiteral("zatcaReactivate");
        DialogPresenter::get()->show(r, [confirm](bool yes) {
            if (yes) confirm();
        });
        return;
    }
    confirm();
}

void ZatcaOnboardingScreenLocal::send() {
    auto text = [this](const char* n) { return m_fields.value(QString::fromLatin1(n))->text().trimmed(); };
    ZatcaOnboardingRequest req;
    req.companyNameAr = text("companyNameAr");
    req.companyNameEn = text("companyNameEn");
    req.vatNumber = text("vatNumber");
    req.crn = text("crn");
    req.branchName = text("branchName");
    req.businessCategory = text("businessCategory");
    req.buildingNumber = text("buildingNumber");
    req.streetName = text("streetName");
    req.district = text("district");
    req.city = text("city");
    req.postalCode = text("postalCode");
    req.additionalNumber = text("additionalNumber");
    req.otp = text("otp");
    setBusy(true);
    const QString failedTitle = onbText("فشل التفعيل", "Activation Failed");
    const QString failedText = onbText("فشل التفعيل", "Activation failed");
    const QString doneTitle = onbText("تم التفعيل بنجاح ✓", "Activated Successfully ✓");
    const QString doneText = onbText("الفاتورة الإلكترونية مفعّلة الآن.", "E-Invoicing is now active.");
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
        if (a.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
            const auto cert = str("certificatePem"), key = str("privateKeyPem"), secret = str("productionSecret");
            if (!cert || cert->isEmpty() || !key || key->isEmpty() || !secret || secret->isEmpty()) {
                // An answer without credentials would leave a row that cannot send.
                problem = failedText;
            } else {
                ZatcaSettings s;
                s.companyNameAr = req.companyNameAr;
                s.companyNameEn = req.companyNameEn;
                s.vatNumber = req.vatNumber;
                s.crn = req.crn;
                s.buildingNumber = req.buildingNumber;
                s.streetName = req.streetName;
                s.district = req.district;
                s.city = req.city;
                s.postalCode = req.postalCode;
                s.additionalNumber = req.additionalNumber;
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
        self->setBusy(false);
        emit self->runFinished(stored);
        if (stored) {
            DialogPresenter::Request r;
            r.kind = DialogPresenter::Kind::Success;
            r.title = doneTitle;
            r.message = doneText;
            r.confirmText = onbText("تم", "Done");
            r.id = QStringLiteral("zatcaActivated");
            DialogPresenter::get()->show(r, [self](bool done) {
                if (done && self)
                    if (Navigator* nav = Navigator::get()) nav->back(true);
            });
        } else {
            CustomDefaultDialogs::error(failedTitle, problem);
        }
    });
}

void ZatcaOnboardingScreenLocal::setBusy(bool busy) {
    m_busy = busy;
    m_activate->setEnabled(!busy);
    m_busyLayer->setVisible(busy);
}

#include "screen/auth/first_run_setup_view.h"

#include "controller/auth/first_run_setup_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "screen/auth/auth_page_parts.h"
#include "widget/auth/busy_button.h"
#include "widget/general/kit_palette.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AuthPageParts;

namespace {
QString section(const char* ar, const char* en) { return translateDatabase(QString::fromUtf8(ar), QString::fromUtf8(en)); }
}  // namespace

FirstRunSetupView::FirstRunSetupView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FirstRunSetupView"));
    m_controller = Services::find<FirstRunSetupController>();
    if (!m_controller) m_controller = Services::put<FirstRunSetupController>(new FirstRunSetupController);
    FirstRunSetupController* c = m_controller;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QScrollArea* scroll = AuthPageParts::formPane(this);
    auto* holder = new QWidget;
    auto* holderCol = new QVBoxLayout(holder);
    holderCol->setAlignment(Qt::AlignCenter);
    auto* form = new QWidget(holder);
    form->setMaximumWidth(460);
    auto* col = new QVBoxLayout(form);
    col->setSpacing(12);
    holderCol->addWidget(form, 0, Qt::AlignCenter);
    scroll->setWidget(holder);
    row->addWidget(scroll, 5);
    row->addWidget(brandPane(this), 4);

    const QString navy = KitPalette::css(KitPalette::darkNavy);
    const QString grey = KitPalette::css(KitPalette::grey);
    auto* title = text(section("إعداد النظام لأول مرة", "First-time setup"), 24, navy, true, form);
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    auto* intro = text(section("اختر نظام التشغيل وأنشئ حساب المدير. يظهر هذا الإعداد مرة واحدة فقط.",
                               "Choose the system and create the administrator's account. This setup is shown only once."),
                       13, grey, false, form);
    intro->setAlignment(Qt::AlignCenter);
    col->addWidget(intro);

    // 1. The system.
    col->addWidget(text(section("اختر وضع التشغيل", "Choose operation mode"), 15, navy, true, form));
    m_local = new QRadioButton(section("النظام المحلي", "Local System"), form);
    m_local->setObjectName(QStringLiteral("setupLocal"));
    m_online = new QRadioButton(section("النظام السحابي", "Cloud System"), form);
    m_online->setObjectName(QStringLiteral("setupOnline"));
    auto* group = new QButtonGroup(form);
    group->addButton(m_local);
    group->addButton(m_online);
    col->addWidget(m_local);
    col->addWidget(text(section("البيانات على هذا الجهاز، بدون إنترنت.", "Data stays on this computer; no internet needed."),
                        12, grey, false, form));
    col->addWidget(m_online);
    col->addWidget(text(section("البيانات على خادم الشركة، لعدة أجهزة وفروع.",
                                "Data lives on the company's server, for several devices and branches."),
                        12, grey, false, form));

    // 2. The company server (cloud only).
    const Field server = field(section("عنوان خادم الشركة", "Company server address"), AppIcon::Globe, c->apiUrl(), false, form);
    m_serverBox = server.box;
    server.edit->setPlaceholderText(QStringLiteral("https://"));
    m_edits.insert(FirstRunSetupController::kApiUrlField, server.edit);
    m_errors.insert(FirstRunSetupController::kApiUrlField, server.error);
    col->addWidget(server.box);

    // 3. The administrator.
    col->addWidget(text(section("حساب المدير", "Administrator account"), 15, navy, true, form));
    struct Spec {
        const QString* key;
        const char* ar;
        const char* en;
        AppIcon icon;
        TextEditingController* controller;
        bool password;
    };
    const Spec specs[] = {
        {&FirstRunSetupController::kUserNameField, "اسم المستخدم", "Username", AppIcon::Person, c->userName(), false},
        {&FirstRunSetupController::kNameField, "الاسم الظاهر (اختياري)", "Display name (optional)", AppIcon::Badge, c->name(), false},
        {&FirstRunSetupController::kPasswordField, "كلمة المرور", "Password", AppIcon::Lock, c->password(), true},
        {&FirstRunSetupController::kConfirmField, "تأكيد كلمة المرور", "Confirm password", AppIcon::Lock, c->confirmPassword(), true},
    };
    QLineEdit* previous = server.edit;
    for (const Spec& s : specs) {
        const Field f = field(section(s.ar, s.en), s.icon, s.controller, s.password, form);
        f.edit->setObjectName(QStringLiteral("setup_") + *s.key);
        m_edits.insert(*s.key, f.edit);
        m_errors.insert(*s.key, f.error);
        if (f.eye) {
            QLineEdit* e = f.edit;
            connect(f.eye, &QToolButton::clicked, e, [e] {
                e->setEchoMode(e->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
            });
        }
        QLineEdit* next = f.edit;
        connect(previous, &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
        previous = next;
        col->addWidget(f.box);
    }
    connect(previous, &QLineEdit::returnPressed, c, &FirstRunSetupController::submit);

    m_button = new BusyButton(section("حفظ والمتابعة", "Save and continue"), KitPalette::navy, 50);
    m_button->setObjectName(QStringLiteral("setupSave"));
    col->addSpacing(6);
    col->addWidget(m_button);

    connect(m_local, &QRadioButton::toggled, c, [c](bool on) {
        if (on) c->setSystem(FirstRunSetupController::kLocal);
    });
    connect(m_online, &QRadioButton::toggled, c, [c](bool on) {
        if (on) c->setSystem(FirstRunSetupController::kOnline);
    });
    connect(m_button, &QPushButton::clicked, c, &FirstRunSetupController::submit);
    connect(c, &FirstRunSetupController::changed, this, &FirstRunSetupView::refresh);
    refresh();
}

void FirstRunSetupView::refresh() {
    if (!m_controller) return;
    const bool online = m_controller->system() == FirstRunSetupController::kOnline;
    (online ? m_online : m_local)->setChecked(true);
    m_serverBox->setVisible(online);
    for (auto it = m_errors.cbegin(); it != m_errors.cend(); ++it) {
        const QString e = m_controller->errors().value(it.key());
        it.value()->setText(e);
        it.value()->setVisible(!e.isEmpty());
    }
    m_button->setBusy(m_controller->isBusy());
}

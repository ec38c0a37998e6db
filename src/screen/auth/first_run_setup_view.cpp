#include "screen/auth/first_run_setup_view.h"

#include "controller/auth/first_run_setup_controller.h"
#include "core/class/focus_node.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "screen/auth/auth_page_parts.h"
#include "widget/auth/busy_button.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace AuthPageParts;

namespace {
}  // namespace

FirstRunSetupView::FirstRunSetupView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FirstRunSetupView"));
    m_controller = Services::find<FirstRunSetupController>();
    FirstRunSetupController* c = m_controller;

    auto* row = paddedRow(this, 0, 0);
    m_scroll = formPane(this);
    m_form = centeredForm(m_scroll);
    auto* col = paddedColumn(m_form, 0, 10);
    row->addWidget(m_scroll, 5);
    row->addWidget(brandPane(this), 4);

    const QString navy = KitPalette::css(KitPalette::darkNavy);
    const QString grey = KitPalette::css(KitPalette::grey);
    auto* title = text(translateDatabase("إعداد النظام لأول مرة", "First-time setup"), 24, navy, true, m_form);
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    auto* intro = text(translateDatabase("اختر نظام التشغيل وأنشئ حساب المدير. يظهر هذا الإعداد مرة واحدة فقط.",
                               "Choose the system and create the administrator's account. This setup is shown only once."),
                       13, grey, false, m_form);
    intro->setAlignment(Qt::AlignCenter);
    col->addWidget(intro);

    // 1. The system: the two choices side by side, so that the whole page
    // and its button fit a laptop's screen.
    col->addWidget(text(translateDatabase("اختر وضع التشغيل", "Choose operation mode"), 15, navy, true, m_form));
    m_local = new QRadioButton(translateDatabase("النظام المحلي", "Local System"), m_form);
    m_local->setObjectName(QStringLiteral("setupLocal"));
    m_online = new QRadioButton(translateDatabase("النظام السحابي", "Cloud System"), m_form);
    m_online->setObjectName(QStringLiteral("setupOnline"));
    auto* group = new QButtonGroup(m_form);
    group->addButton(m_local);
    group->addButton(m_online);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(16);
    const std::pair<QRadioButton*, QString> options[] = {
        {m_local, translateDatabase("البيانات على هذا الجهاز، بدون إنترنت.", "Data stays on this computer; no internet needed.")},
        {m_online, translateDatabase("البيانات على خادم الشركة، لعدة أجهزة وفروع.",
                           "Data lives on the company's server, for several devices and branches.")}};
    for (const auto& [radio, about] : options) {
        auto* box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(radio);
        box->addWidget(text(about, 12, grey, false, m_form));
        box->addStretch(1);
        choices->addLayout(box, 1);
    }
    col->addLayout(choices);

    // 2. The company server (cloud only), 3. the administrator. Addresses,
    // user names and passwords are typed left to right; the display name
    // may be Arabic.
    struct Spec {
        const QString& key;
        QString label;
        AppIcon icon;
        TextEditingController* text;
        bool password;
        bool leftToRight;
    };
    const Spec specs[] = {
        {FirstRunSetupController::kApiUrlField, translateDatabase("عنوان خادم الشركة", "Company server address"), AppIcon::Globe,
         c->apiUrl(), false, true},
        {FirstRunSetupController::kUserNameField, translateDatabase("اسم المستخدم", "Username"), AppIcon::Person, c->userName(),
         false, true},
        {FirstRunSetupController::kNameField, translateDatabase("الاسم الظاهر (اختياري)", "Display name (optional)"), AppIcon::Badge,
         c->name(), false, false},
        {FirstRunSetupController::kPasswordField, translateDatabase("كلمة المرور", "Password"), AppIcon::Visibility, c->password(),
         true, true},
        {FirstRunSetupController::kConfirmField, translateDatabase("تأكيد كلمة المرور", "Confirm password"), AppIcon::Visibility,
         c->confirmPassword(), true, true},
    };
    for (const Spec& s : specs) {
        m_order.append(s.key);
        m_nodes.insert(s.key, new FocusNode(this));
    }
    for (const Spec& s : specs) {
        const int i = m_order.indexOf(s.key);
        FocusNode* next = i + 1 < m_order.size() ? m_nodes.value(m_order.at(i + 1)) : nullptr;
        addField(s.key, s.label, s.icon, s.text, s.password, s.leftToRight, next);
        if (s.key == FirstRunSetupController::kApiUrlField) {
            field(s.key)->lineEdit()->setPlaceholderText(QStringLiteral("https://"));
            col->addWidget(field(s.key));
            m_apiWarning = text(QString(), 12, KitPalette::css(KitPalette::Tailwind::amber800), false, m_form);
            m_apiWarning->setObjectName(QStringLiteral("setupApiUrlWarning"));
            col->addWidget(m_apiWarning);
            col->addWidget(text(translateDatabase("حساب المدير", "Administrator account"), 15, navy, true, m_form));
        } else {
            col->addWidget(field(s.key));
        }
    }

    m_button = new BusyButton(translateDatabase("حفظ والمتابعة", "Save and continue"), KitPalette::navy, 50);
    m_button->setObjectName(QStringLiteral("setupSave"));
    col->addSpacing(4);
    col->addWidget(m_button);

    connect(m_local, &QRadioButton::toggled, c, [c](bool on) {
        if (on) c->setSystem(FirstRunSetupController::kLocal);
    });
    connect(m_online, &QRadioButton::toggled, c, [c](bool on) {
        if (on) c->setSystem(FirstRunSetupController::kOnline);
    });
    connect(m_button, &QPushButton::clicked, this, &FirstRunSetupView::submit);
    connect(c, &FirstRunSetupController::changed, this, &FirstRunSetupView::refresh);
    connect(c->apiUrl(), &TextEditingController::textChanged, this, &FirstRunSetupView::refresh);
    refresh();
}

void FirstRunSetupView::addField(const QString& key, const QString& label, AppIcon icon, TextEditingController* text,
                                 bool password, bool leftToRight, FocusNode* next) {
    CustomTextForm::Options o{.hintText = {},
                              .labelText = label,
                              .icon = icon,
                              .controller = text,
                              .obscureText = password,
                              .focusNode = m_nodes.value(key),
                              .nextFocusNode = next};
    // Enter moves on to the next field; in the last it saves.
    if (!next) o.onSubmit = [this] { submit(); };
    if (password) {
        o.onIconTap = [this, key] {
            CustomTextForm* self = field(key);
            if (!self) return;
            QLineEdit* e = self->lineEdit();
            const bool hidden = e->echoMode() == QLineEdit::Password;
            e->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
            // The crossed eye while the password shows.
            self->iconButton()->setIcon(
                AppIcons::icon(hidden ? AppIcon::VisibilityOff : AppIcon::Visibility, KitPalette::navy, 20));
        };
    }
    auto* f = new CustomTextForm(std::move(o), m_form);
    f->setObjectName(QStringLiteral("setup_") + key);
    f->lineEdit()->setObjectName(QStringLiteral("setupEdit_") + key);
    if (leftToRight) {
        f->lineEdit()->setLayoutDirection(Qt::LeftToRight);
        f->lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_fields.insert(key, f);
}

QLineEdit* FirstRunSetupView::edit(const QString& key) const {
    CustomTextForm* f = field(key);
    return f ? f->lineEdit() : nullptr;
}

void FirstRunSetupView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The first field that shows, once the page is on screen.
    QTimer::singleShot(0, this, [this] {
        for (const QString& key : m_order) {
            CustomTextForm* f = field(key);
            if (f && f->isVisible()) {
                f->lineEdit()->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    });
}

void FirstRunSetupView::submit() {
    if (!m_controller) return;
    m_controller->submit();
    if (!m_controller->errors().isEmpty()) revealFirstError();
}

void FirstRunSetupView::revealFirstError() {
    // Once the messages that just appeared have their room.
    QTimer::singleShot(0, this, [this] {
        if (!m_controller) return;
        for (const QString& key : m_order) {
            CustomTextForm* f = field(key);
            if (!f || !f->isVisible() || !m_controller->errors().contains(key)) continue;
            m_scroll->ensureWidgetVisible(f, 0, 24);
            f->lineEdit()->setFocus(Qt::OtherFocusReason);
            return;
        }
    });
}

void FirstRunSetupView::refresh() {
    if (!m_controller) return;
    const bool online = m_controller->system() == FirstRunSetupController::kOnline;
    (online ? m_online : m_local)->setChecked(true);
    field(FirstRunSetupController::kApiUrlField)->setVisible(online);
    const QString warning = m_controller->apiUrlWarning();
    m_apiWarning->setText(warning);
    m_apiWarning->setVisible(!warning.isEmpty());
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        it.value()->setErrorText(m_controller->errors().value(it.key()));
    m_button->setBusy(m_controller->isBusy());
}

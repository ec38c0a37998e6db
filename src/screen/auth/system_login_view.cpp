#include "screen/auth/system_login_view.h"

#include "controller/auth/system_login_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "screen/auth/auth_page_parts.h"
#include "widget/auth/busy_button.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AuthPageParts;

SystemLoginView::SystemLoginView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SystemLoginView"));
    m_controller = Services::find<SystemLoginControllerImp>();
    SystemLoginControllerImp* c = m_controller;

    auto* row = paddedRow(this, 0, 0);

    QScrollArea* scroll = AuthPageParts::formPane(this);
    m_formPane = scroll;
    QWidget* form = centeredForm(scroll);
    m_form = form;
    auto* col = paddedColumn(form, 0, 14);

    auto* logo = new QLabel(form);
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/logo.png")).scaled(200, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    col->addWidget(logo);
    auto* title = text(translateDatabase(QStringLiteral("تسجيل الدخول"), QStringLiteral("Sign In")), 26,
                       KitPalette::css(KitPalette::darkNavy), true, form);
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    auto* sub = text(translateDatabase(QStringLiteral("أدخل بيانات حسابك"), QStringLiteral("Enter your credentials")), 14,
                     KitPalette::css(KitPalette::grey), false, form);
    sub->setAlignment(Qt::AlignCenter);
    col->addWidget(sub);
    col->addSpacing(8);

    const Field user = field(translateDatabase(QStringLiteral("اسم المستخدم"), QStringLiteral("Username")), AppIcon::Person,
                             c->userName(), false, form);
    m_user = user.edit;
    m_user->setObjectName(QStringLiteral("loginUserName"));
    col->addWidget(user.box);
    const Field pass = field(translateDatabase(QStringLiteral("كلمة المرور"), QStringLiteral("Password")), AppIcon::Lock,
                             c->password(), true, form);
    m_password = pass.edit;
    m_password->setObjectName(QStringLiteral("loginPassword"));
    m_eye = pass.eye;
    col->addWidget(pass.box);
    col->addSpacing(8);

    m_button = new BusyButton(translateDatabase(QStringLiteral("دخول"), QStringLiteral("Sign In")), KitPalette::navy, 50);
    m_button->setObjectName(QStringLiteral("loginButton"));
    col->addWidget(m_button);

    connect(m_user, &QLineEdit::returnPressed, m_password, [this] { m_password->setFocus(); });
    connect(m_password, &QLineEdit::returnPressed, c, &SystemLoginControllerImp::login);
    connect(m_button, &QPushButton::clicked, c, &SystemLoginControllerImp::login);
    connect(m_eye, &QToolButton::clicked, c, &SystemLoginControllerImp::togglePassword);
    connect(c, &SystemLoginControllerImp::changed, this, &SystemLoginView::refresh);

    m_brandPane = brandPane(this);
    row->addWidget(scroll, 5);
    row->addWidget(m_brandPane, 4);
    refresh();
}

void SystemLoginView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Once the page is on screen (inside the zoom frame a focus set earlier is lost).
    QTimer::singleShot(0, this, [this] {
        if (!m_user->hasFocus() && !m_password->hasFocus()) m_user->setFocus(Qt::OtherFocusReason);
    });
}

void SystemLoginView::refresh() {
    if (!m_controller) return;
    m_password->setEchoMode(m_controller->showPassword() ? QLineEdit::Normal : QLineEdit::Password);
    // The crossed eye while the password is shown.
    m_eye->setIcon(AppIcons::icon(m_controller->showPassword() ? AppIcon::VisibilityOff : AppIcon::Visibility,
                                  KitPalette::grey, 20));
    m_button->setBusy(m_controller->isBusy());
}

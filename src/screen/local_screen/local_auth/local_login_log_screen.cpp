/*
 * Puts a LoginLogBody on the registered controller into the local frame, which then fills the
 * screen.
 */
#include "screen/local_screen/local_auth/local_login_log_screen.h"

#include "core/localization/my_translation.h"
#include "controller/login_log/login_log_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/login_log/login_log_body.h"

#include <QVBoxLayout>

LocalLoginLogScreen::LocalLoginLogScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalLoginLogScreen"));
    m_body = new LoginLogBody(Services::find<LoginLogController>(), nullptr);
    // The title is worked out once, as the screen is built, from the Arabic and English texts
    // given here.
    auto* frame = new CustomLocalMainLayout(
        m_body, {.showBackButton = true, .title = translateDatabase(QStringLiteral("سجل تسجيل الدخول"), QStringLiteral("Login Log"))});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}

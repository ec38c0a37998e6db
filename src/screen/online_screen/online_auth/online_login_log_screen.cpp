/*
 * Shows the login log body inside the online frame, with a back button and a translated title,
 * using the controller from the service registry.
 */
#include "screen/online_screen/online_auth/online_login_log_screen.h"

#include "core/localization/my_translation.h"
#include "controller/login_log/login_log_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/login_log/login_log_body.h"

#include <QVBoxLayout>

OnlineLoginLogScreen::OnlineLoginLogScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineLoginLogScreen"));
    auto* c = Services::find<LoginLogController>();
    // One controller serves as both arguments. The body is kept for body(), while the frame below
    // is what the layout holds.
    m_body = new LoginLogBody(c, c);
    auto* frame = new CustomOnlineMainLayout(
        m_body, {.showBackButton = true, .title = translateDatabase(QStringLiteral("سجل تسجيل الدخول"), QStringLiteral("Login Log"))});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}

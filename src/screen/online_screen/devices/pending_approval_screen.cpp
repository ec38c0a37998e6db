/*
 * Builds the waiting page shown while a device awaits approval, and keeps its status line in step
 * with the controller. The constructor lays out a centred column, connects the two buttons to the
 * controller and then calls refresh() once for the first state. From then on the controller's
 * changed signal drives refresh(), which reads isChecking() and sets the ring, the text and the
 * check button from it. The screen stores no checking state of its own.
 */
#include "screen/online_screen/devices/pending_approval_screen.h"

#include "controller/devices/pending_approval_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "screen/auth/auth_page_parts.h"
#include "widget/auth/busy_button.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/status_animation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using AuthPageParts::text;

PendingApprovalScreen::PendingApprovalScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PendingApprovalScreen"));
    m_controller = Services::find<PendingApprovalController>();
    // A QWidget subclass paints a style sheet background only with this attribute set. The
    // selector below matches the object name, so the cream colour stays off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#PendingApprovalScreen { background: %1; }").arg(KitPalette::css(KitPalette::cream)));

    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    auto* body = new QWidget(this);
    body->setMaximumWidth(480);
    body->setMinimumWidth(420);
    auto* col = new QVBoxLayout(body);
    col->setSpacing(16);
    outer->addWidget(body, 0, Qt::AlignCenter);

    auto* hourglass = new QLabel(body);
    hourglass->setFixedSize(96, 96);
    hourglass->setAlignment(Qt::AlignCenter);
    hourglass->setPixmap(AppIcons::pixmap(AppIcon::Clock, KitPalette::gold, 48));
    // The radius is half the fixed side of 96, which turns the square label into a circle: 96 / 2
    // = 48. A change of size needs a change of radius too.
    hourglass->setStyleSheet(QStringLiteral("background: %1; border-radius: 48px;")
                                 .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.15))));
    col->addWidget(hourglass, 0, Qt::AlignHCenter);

    const QString navy = KitPalette::css(KitPalette::darkNavy);
    auto* title = text(translateDatabase(QStringLiteral("في انتظار الموافقة"), QStringLiteral("Awaiting Approval")), 24, navy,
                       true, body);
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    auto* message = text(translateDatabase(QStringLiteral("طلبك قيد المراجعة من قِبل المسؤول.\nسيتم إشعارك فور الموافقة."),
                                           QStringLiteral("Your request is under admin review.\nYou will be notified upon approval.")),
                         15, KitPalette::css(KitPalette::grey), false, body);
    message->setAlignment(Qt::AlignCenter);
    col->addWidget(message);

    auto* statusRow = new QHBoxLayout;
    statusRow->setAlignment(Qt::AlignCenter);
    m_ring = new StatusAnimation(StatusAnimation::Kind::Loading, 18, body);
    // Starts empty because refresh() fills it at the end of the constructor and again on each
    // change.
    m_status = text(QString(), 13, KitPalette::css(KitPalette::grey), false, body);
    m_status->setObjectName(QStringLiteral("pendingStatus"));
    m_status->setWordWrap(false);
    statusRow->addWidget(m_ring);
    statusRow->addWidget(m_status);
    col->addLayout(statusRow);

    m_check = new BusyButton(translateDatabase(QStringLiteral("تحقق الآن"), QStringLiteral("Check Now")), KitPalette::navy, 48,
                             AppIcon::Refresh);
    m_check->setObjectName(QStringLiteral("pendingCheckNow"));
    col->addWidget(m_check);
    m_back = new BusyButton(translateDatabase(QStringLiteral("العودة لتسجيل الدخول"), QStringLiteral("Back to Login")),
                            KitPalette::navy, 48, AppIcon::ArrowBack, BusyButton::Style::Outlined);
    m_back->setObjectName(QStringLiteral("pendingBack"));
    col->addWidget(m_back);

    // Without a controller the page still shows, but its buttons are connected to nothing. Qt
    // drops these connections when either end is destroyed.
    if (PendingApprovalController* c = m_controller) {
        connect(m_check, &QPushButton::clicked, c, &PendingApprovalController::checkStatus);
        connect(m_back, &QPushButton::clicked, c, &PendingApprovalController::goBackToLogin);
        connect(c, &PendingApprovalController::changed, this, &PendingApprovalScreen::refresh);
    }
    // Must come after the ring, the status label and the check button exist, since refresh() uses
    // them without a null test.
    refresh();
}

// Derives the whole display from one flag. While a check runs, the ring is visible, the text says
// so and the button is disabled; otherwise, and also when the controller is gone, the idle text
// shows and the button is enabled. The 15 seconds are part of the literal text and are not read
// from the controller.
void PendingApprovalScreen::refresh() {
    const bool checking = m_controller && m_controller->isChecking();
    m_ring->setVisible(checking);
    m_status->setText(checking ? translateDatabase(QStringLiteral("جارٍ التحقق..."), QStringLiteral("Checking..."))
                               : translateDatabase(QStringLiteral("يتم التحقق تلقائياً كل 15 ثانية"),
                                                   QStringLiteral("Auto-checking every 15 seconds")));
    // Disabled, not spinning: the ring above already says a check runs.
    m_check->setEnabled(!checking);
}

#include "screen/auth/lock_screen_dialog.h"

#include "controller/auth/lock_screen_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/auth/busy_button.h"
#include "widget/auth/custom_text_form_auth.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The blue-to-gold strip along the card's top edge.
class AccentBar : public QWidget {
public:
    explicit AccentBar(QWidget* parent) : QWidget(parent) { setFixedHeight(4); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().topRight());
        g.setColorAt(0, KitPalette::navy);
        g.setColorAt(1, KitPalette::gold);
        p.fillRect(rect(), g);
    }
};

QLabel* iconLabel(AppIcon icon, const QColor& color, int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(AppIcons::pixmap(icon, color, size));
    return l;
}

}  // namespace

LockScreenDialog::LockScreenDialog(LockScreenController* controller, const QString& className, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog),
      m_controller(controller),
      m_className(className) {
    setObjectName(QStringLiteral("LockScreen"));
    setModal(true);
    // The barrier is drawn by the window itself, over all of it.
    embedInWindow(this, parent);
    Services::replaceNamed(m_className, controller);
    build();
    connect(controller, &LockScreenController::changed, this, &LockScreenDialog::refresh);
    refresh();
}

LockScreenDialog::~LockScreenDialog() {
    if (m_controller && Services::findNamed(m_className) == m_controller.data()) Services::removeNamed(m_className, true);
}

void LockScreenDialog::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("lockCard"));
    card->setMaximumSize(420, 560);
    card->setMinimumWidth(360);
    card->setStyleSheet(QStringLiteral("QFrame#lockCard { background: white; border-radius: 18px; }"));
    outer->addWidget(card, 0, Qt::AlignCenter);

    auto* col = paddedColumn(card, {0, 0, 0, 28}, 0);
    col->addWidget(new AccentBar(card));

    auto* content = new QVBoxLayout;
    content->setContentsMargins(32, 24, 32, 0);
    content->setSpacing(12);
    col->addLayout(content);

    auto* lockCircle = new QLabel(card);
    lockCircle->setFixedSize(72, 72);
    lockCircle->setAlignment(Qt::AlignCenter);
    lockCircle->setPixmap(AppIcons::pixmap(AppIcon::Lock, KitPalette::navy, 34));
    lockCircle->setStyleSheet(QStringLiteral("background: %1; border-radius: 36px;")
                                  .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.1))));
    content->addWidget(lockCircle, 0, Qt::AlignHCenter);

    auto* title = new QLabel(txt("2147"), card);
    title->setObjectName(QStringLiteral("lockTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: bold;").arg(KitPalette::css(KitPalette::darkNavy)));
    content->addWidget(title);
    auto* subtitle = new QLabel(txt("2148"), card);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(KitPalette::css(KitPalette::grey)));
    content->addWidget(subtitle);

    auto* userBox = new QFrame(card);
    userBox->setObjectName(QStringLiteral("lockUserBox"));
    userBox->setStyleSheet(QStringLiteral("QFrame#lockUserBox { background: %1; border-radius: 12px; }")
                               .arg(KitPalette::css(KitPalette::cream)));
    auto* userRow = new QHBoxLayout(userBox);
    userRow->setContentsMargins(14, 10, 14, 10);
    userRow->addWidget(iconLabel(AppIcon::Person, KitPalette::navy, 22, userBox));
    m_name = new QLabel(userBox);
    m_name->setObjectName(QStringLiteral("lockUserName"));
    m_name->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; font-weight: bold;").arg(KitPalette::css(KitPalette::darkNavy)));
    userRow->addWidget(m_name, 1);
    userRow->addWidget(iconLabel(AppIcon::CheckCircle, KitPalette::green, 18, userBox));
    content->addWidget(userBox);

    QPointer<LockScreenController> c = m_controller;
    m_field = new CustomTextFormAuth({.hintText = txt("5"),
                                      .controller = c->password(),
                                      .validator = {},
                                      .obscureText = c->obscure(),
                                      .onIconTap = [c] { if (c) c->togglePassword(); },
                                      .onSubmit = [c] { if (c) c->submit(); }},
                                     card);
    content->addWidget(m_field);

    m_button = new BusyButton(txt("2149"), KitPalette::navy, 54, AppIcon::Lock);
    m_button->setObjectName(QStringLiteral("lockUnlockButton"));
    // Enter in the field submits already; as the dialog's default button it
    // would submit a second time.
    m_button->setAutoDefault(false);
    m_button->setDefault(false);
    content->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, c.data(), &LockScreenController::submit);
}

void LockScreenDialog::refresh() {
    if (!m_controller) return;
    m_name->setText(m_controller->displayName());
    m_field->setObscureText(m_controller->obscure());
    m_field->setErrorText(m_controller->passwordError());
    m_button->setBusy(m_controller->isBusy());
}

void LockScreenDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_field->lineEdit()->setFocus();
}

void LockScreenDialog::closeEvent(QCloseEvent* e) {
    // Only accept() (the unlock) may close it.
    if (result() != QDialog::Accepted) e->ignore();
}

void LockScreenDialog::paintEvent(QPaintEvent*) {
    // Without a window to lie on it is a plain window of its own.
    if (isWindow()) return;
    QPainter p(this);
    p.fillRect(rect(), KitPalette::withAlpha(Qt::black, 138));
}

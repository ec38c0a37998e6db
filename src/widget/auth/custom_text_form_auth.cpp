/*
 * Keeps a password line edit and an optional text controller in step, and shows the validator's
 * refusal under the field. Typing goes to the controller and a change in the controller goes back
 * to the field, with m_syncing stopping the echo. The message label's hidden flag is the only
 * record of an error: errorText, applyLook and the check while typing all read it.
 */
#include "widget/auth/custom_text_form_auth.h"

#include "core/class/text_editing_controller.h"
#include "widget/general/app_icons.h"
#include "widget/general/field_frame.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// m_controller and m_obscure are read from m_o, not from the moved-from argument, so m_o must stay
// declared before them.
CustomTextFormAuth::CustomTextFormAuth(Options options, QWidget* parent)
    : QWidget(parent), m_o(std::move(options)), m_controller(m_o.controller), m_obscure(m_o.obscureText) {
    auto* outer = paddedColumn(this, 0, 4);

    auto* box = new FieldFrame(this);
    box->setObjectName(QStringLiteral("authFieldBox"));
    m_frame = box;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 6, 0);
    m_edit = new QLineEdit(box);
    m_edit->setObjectName(QStringLiteral("authPassword"));
    m_edit->setPlaceholderText(m_o.hintText);
    m_edit->setLayoutDirection(Qt::LeftToRight);
    m_edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_edit->setFrame(false);
    m_edit->setMinimumHeight(48);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; font-size: 15px; }"));
    m_eye = new QToolButton(box);
    m_eye->setObjectName(QStringLiteral("authEye"));
    m_eye->setAutoRaise(true);
    m_eye->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_edit, 1);
    row->addWidget(m_eye);
    outer->addWidget(box);
    // The kit's outline: navy while the field has the keyboard.
    box->followFocusOf(m_edit);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("authError"));
    m_error->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(KitPalette::css(KitPalette::red)));
    m_error->setWordWrap(true);
    m_error->hide();
    outer->addWidget(m_error);

    if (m_controller) {
        m_edit->setText(m_controller->text());
        connect(m_controller, &TextEditingController::textChanged, this, [this](const QString& t) {
            // An equal text is not set again, which would throw the cursor to the end of the
            // field.
            if (m_syncing || m_edit->text() == t) return;
            m_syncing = true;
            m_edit->setText(t);
            m_syncing = false;
        });
    }
    // textEdited fires for the user's typing only, not for setText, so a text coming from the
    // controller does not pass through here.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!m_controller || m_syncing) return;
        m_syncing = true;
        m_controller->setText(t);
        m_syncing = false;
        // Once a message shows, each edit checks again, so it goes as soon as the value is
        // accepted; before that, typing raises no error.
        if (!m_error->isHidden()) validate();
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (m_o.onSubmit) m_o.onSubmit();
    });
    // The eye does not switch the field itself: the owner's onIconTap has to call setObscureText.
    connect(m_eye, &QToolButton::clicked, this, [this] {
        if (m_o.onIconTap) m_o.onIconTap();
    });
    applyLook();
}

void CustomTextFormAuth::setObscureText(bool obscure) {
    m_obscure = obscure;
    applyLook();
}

// The label's visibility has to change before applyLook, which takes the red border from it.
void CustomTextFormAuth::setErrorText(const QString& text) {
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
    applyLook();
}

QString CustomTextFormAuth::errorText() const { return m_error->isHidden() ? QString() : m_error->text(); }

// Needs a validator in the options. No value means valid; an empty message still counts as a
// refusal, though no text or border shows for it.
bool CustomTextFormAuth::validate() {
    const std::optional<QString> e = m_o.validator(m_edit->text());
    setErrorText(e.value_or(QString()));
    return !e.has_value();
}

void CustomTextFormAuth::applyLook() {
    m_edit->setEchoMode(m_obscure ? QLineEdit::Password : QLineEdit::Normal);
    // Open eye while hidden, crossed eye while shown.
    m_eye->setIcon(AppIcons::icon(m_obscure ? AppIcon::Visibility : AppIcon::VisibilityOff, KitPalette::grey, 20));
    // isHidden rather than isVisible, because a label inside a page not yet shown is never
    // visible, even when it carries a message.
    m_frame->setError(!m_error->isHidden());
}

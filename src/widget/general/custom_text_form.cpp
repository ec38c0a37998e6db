#include "widget/general/custom_text_form.h"

#include "core/class/focus_node.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/latin_digits.h"
#include "core/functions/valid_input.h"
#include "widget/general/app_icons.h"
#include "widget/general/field_frame.h"
#include "widget/general/focus_binding.h"
#include "widget/general/kit_palette.h"
#include "widget/general/number_field.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kLineHeight = 44;
}

CustomTextForm::CustomTextForm(Options options, QWidget* parent)
    : QWidget(parent), m_o(std::move(options)), m_controller(m_o.controller) {
    setObjectName(QStringLiteral("customTextForm"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* v = paddedColumn(this, 0, 4);

    m_frame = new FieldFrame(this);
    m_frame->setFloatingLabel(m_o.labelText);
    m_frame->setRequired(m_o.isRequired);
    m_frame->setReadOnly(m_o.readOnly);
    auto* h = new QHBoxLayout(m_frame);
    h->setSpacing(4);

    QFont f = font();
    f.setPixelSize(14);
    const bool multi = m_o.maxLines > 1;
    const InputRule rule = probeInputRule([this] {
        if (m_o.validator) m_o.validator(QStringLiteral("1"));
    });
    m_maxLength = rule.maxLength > 0 ? rule.maxLength : multi ? kDefaultMaxLengthOfLines : kDefaultMaxLength;
    m_numberField = m_o.isNumber || rule.kind == QLatin1String("number") || rule.kind == QLatin1String("phone");
    if (multi) {
        m_plain = new QPlainTextEdit(m_frame);
        m_plain->setFont(f);
        m_plain->setFrameShape(QFrame::NoFrame);
        m_plain->setTabChangesFocus(true);
        m_plain->setPlaceholderText(m_o.hintText);
        m_plain->setReadOnly(m_o.readOnly);
        m_plain->setTextInteractionFlags(m_o.readOnly ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                      : Qt::TextEditorInteraction);
        m_plain->setFixedHeight(QFontMetrics(f).lineSpacing() * m_o.maxLines + 14);
        QTextOption option = m_plain->document()->defaultTextOption();
        option.setTextDirection(layoutDirection());
        option.setAlignment(readingStart(this, Qt::AlignTop));
        m_plain->document()->setDefaultTextOption(option);
        m_plain->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        m_plain->viewport()->setAutoFillBackground(false);
        if (m_numberField) m_plain->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        h->addWidget(m_plain, 1);
        connect(m_plain, &QPlainTextEdit::textChanged, this, [this] { onEditorText(m_plain->toPlainText()); });
    } else {
        m_line = new QLineEdit(m_frame);
        m_line->setFont(f);
        m_line->setFrame(false);
        m_line->setPlaceholderText(m_o.hintText);
        m_line->setReadOnly(m_o.readOnly);
        m_line->setAlignment(readingStart(this));
        m_line->setMinimumHeight(kLineHeight - 8);
        m_line->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
        if (m_o.obscureText) m_line->setEchoMode(QLineEdit::Password);
        if (m_numberField) m_line->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // A number to read (not a phone's digits, which keep their "+").
        if (m_o.isNumber || rule.kind == QLatin1String("number")) NumberField::mark(m_line);
        m_line->setMaxLength(m_maxLength);
        h->addWidget(m_line, 1);
        connect(m_line, &QLineEdit::textChanged, this, &CustomTextForm::onEditorText);
    }
    editor()->installEventFilter(this);
    setFocusProxy(editor());

    if (m_o.icon != AppIcon::None) {
        auto* b = new QToolButton(m_frame);
        b->setObjectName(QStringLiteral("trailingIcon"));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(20, 20));
        b->setFixedSize(34, 34);
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 17px; background: transparent; }"
                                        "QToolButton:hover { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 18)) + QStringLiteral("; }"));
        if (m_o.onIconTap) {
            b->setCursor(Qt::PointingHandCursor);
            // Also in a read-only field.
            auto tap = m_o.onIconTap;
            connect(b, &QToolButton::clicked, this, [this, tap] { QMetaObject::invokeMethod(this, tap, Qt::QueuedConnection); });
        }
        m_iconButton = b;
        h->addWidget(b, 0, Qt::AlignVCenter);
    }
    v->addWidget(m_frame);

    m_error = FieldFrame::errorLabel(this, 0);
    v->addWidget(m_error);

    if (m_controller) {
        setText(m_controller->text());
        connect(m_controller, &TextEditingController::textChanged, this, [this](const QString& t) {
            if (!m_syncing && t != text()) setText(t);
        });
    }
    if (m_o.focusNode) FocusBinding::bind(m_o.focusNode, this);
    applyLook();
}

QWidget* CustomTextForm::editor() const {
    if (m_plain) return m_plain;
    return m_line;
}

QString CustomTextForm::text() const { return m_plain ? m_plain->toPlainText() : m_line->text(); }

void CustomTextForm::setText(const QString& text) {
    if (text == this->text()) return;
    // A stored value longer than the rule is shown whole, for its check to
    // say so, never cut unseen.
    if (m_line && text.size() > m_line->maxLength()) m_line->setMaxLength(int(text.size()));
    m_setting = true;
    if (m_plain)
        m_plain->setPlainText(text);
    else
        m_line->setText(text);
    m_setting = false;
}

void CustomTextForm::onEditorText(const QString& text) {
    // Put right in the editor, which tells again with the text it then holds.
    if (m_numberField && hasEasternDigits(text) && !m_o.readOnly) {
        if (m_line) {
            const int cursor = int(latinDigits(text.left(m_line->cursorPosition())).size());
            m_line->setText(latinDigits(text));
            m_line->setCursorPosition(cursor);
        } else {
            const int cursor = int(latinDigits(text.left(m_plain->textCursor().position())).size());
            m_plain->setPlainText(latinDigits(text));
            QTextCursor c = m_plain->textCursor();
            c.setPosition(qMin(cursor, int(m_plain->toPlainText().size())));
            m_plain->setTextCursor(c);
        }
        return;
    }
    if (m_plain && !m_setting && text.size() > m_maxLength) {
        // What went past the limit is what was just typed or pasted, before the cursor.
        QTextCursor c = m_plain->textCursor();
        const int excess = int(text.size()) - m_maxLength;
        const int end = c.position();
        c.setPosition(qMax(0, end - excess));
        c.setPosition(end, QTextCursor::KeepAnchor);
        if (c.selectedText().size() != excess) {
            c.setPosition(m_maxLength);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        c.removeSelectedText();
        return;
    }
    if (m_controller) {
        m_syncing = true;
        m_controller->setText(text);
        m_syncing = false;
    }
    if (m_o.onChanged) m_o.onChanged(text);
    Q_EMIT textChanged(text);
}

QString CustomTextForm::errorText() const { return m_error->text(); }

void CustomTextForm::setErrorText(const QString& text) {
    const bool resized = text != m_error->text() || m_error->isHidden() != text.isEmpty();
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
    m_frame->setError(!text.isEmpty());
    if (resized) makeRoomForMessage();
}

void CustomTextForm::makeRoomForMessage() {
    // A resizable scroll area does not learn on its own that the page inside
    // it needs more height for its width; it would squeeze the fields to make
    // the message fit. Bring the layouts up to date from here outwards and
    // let the nearest scroll area size its page again.
    for (QWidget* w = this; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(scroll, &request);
            return;
        }
        if (QLayout* l = w->layout()) l->activate();
    }
}

bool CustomTextForm::validateField() {
    const std::optional<QString> error = m_o.validator(text());
    setErrorText(error.value_or(QString()));
    return !error;
}

void CustomTextForm::applyLook() {
    const QColor textColor = m_o.readOnly ? KitPalette::grey : KitPalette::darkNavy;
    QPalette p = editor()->palette();
    p.setColor(QPalette::Text, textColor);
    p.setColor(QPalette::PlaceholderText, KitPalette::grey);
    editor()->setPalette(p);
    if (m_iconButton)
        m_iconButton->setIcon(AppIcons::icon(m_o.icon, m_o.readOnly ? KitPalette::grey : KitPalette::navy, 20,
                                             layoutDirection()));
}

void CustomTextForm::onEnter() {
    TextInputAction action = m_o.textInputAction;
    if (action == TextInputAction::Unspecified)
        action = m_o.nextFocusNode ? TextInputAction::Next : TextInputAction::Done;
    if (action == TextInputAction::Next)
        FocusBinding::focusNext(editor());
    else
        editor()->clearFocus();
    if (m_o.nextFocusNode) {
        m_o.nextFocusNode->requestFocus();
    } else if (m_o.onSubmit) {
        // After this key press: the action may close the page.
        QMetaObject::invokeMethod(this, m_o.onSubmit, Qt::QueuedConnection);
    }
}

bool CustomTextForm::eventFilter(QObject* o, QEvent* e) {
    if (o == editor()) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // A held Enter would otherwise submit again and again.
                if (!k->isAutoRepeat()) onEnter();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            m_frame->setFocused(true);
            break;
        case QEvent::FocusOut:
            m_frame->setFocused(false);
            break;
        case QEvent::LayoutDirectionChange:
            applyLook();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

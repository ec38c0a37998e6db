/*
 * Lays a full-size child widget over the window, with a card holding two buttons, and passes the
 * user's choice to a callback. Clicks, Enter and Escape all end in finish(), which lets one answer
 * through. Keys pressed on a button come through eventFilter() to keyPressEvent(), so both places
 * follow the same rules. Keyboard focus drives the choice: a button that gains focus becomes
 * m_current, which restyle() fills and Enter clicks.
 */
#include "app/window_close_dialog.h"

#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wrapping lets a long translation grow downwards inside the fixed-width card instead of being cut
// off.
QLabel* centred(const QString& text, const QString& css, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(css);
    return l;
}
}  // namespace

// The window must not be null: its size is read and it becomes the parent. Create the dialog with
// new, since it deletes itself once closed.
WindowCloseDialog::WindowCloseDialog(QWidget* window, Answer answer) : QWidget(window), m_answer(std::move(answer)) {
    setObjectName(QStringLiteral("windowCloseDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(isArabicUi() ? Qt::RightToLeft : Qt::LeftToRight);
    setGeometry(window->rect());
    // A child widget does not follow its parent's size by itself, so the filter watches for the
    // window's resizes.
    window->installEventFilter(this);

    auto* outer = new QVBoxLayout(this);
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("windowCloseCard"));
    m_card->setFixedWidth(360);
    // The selector names the card because QLabel is a QFrame too; a bare QFrame rule would also
    // style the two labels.
    m_card->setStyleSheet(QStringLiteral("QFrame#windowCloseCard { background: %1; border-radius: 16px; }")
                              .arg(KitPalette::cream.name()));
    outer->addStretch();
    outer->addWidget(m_card, 0, Qt::AlignCenter);
    outer->addStretch();

    auto* col = paddedColumn(m_card, {24, 24, 24, 20}, 10);
    auto* title = centred(txt("14"), QStringLiteral("color: %1; font-size: 18px; font-weight: bold;")
                                         .arg(KitPalette::darkNavy.name()), m_card);
    title->setObjectName(QStringLiteral("windowCloseTitle"));
    col->addWidget(title);
    auto* message = centred(txt("18"), QStringLiteral("color: %1; font-size: 14px;").arg(KitPalette::darkNavy.name()),
                            m_card);
    message->setObjectName(QStringLiteral("windowCloseMessage"));
    col->addWidget(message);
    col->addSpacing(8);

    // A centred row; the layout mirrors it, so "16" stands at the reading
    // start in Arabic and in English alike.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch();
    m_yes = new QPushButton(txt("16"), m_card);
    m_yes->setObjectName(QStringLiteral("windowCloseYes"));
    m_no = new QPushButton(txt("17"), m_card);
    m_no->setObjectName(QStringLiteral("windowCloseNo"));
    for (QPushButton* b : {m_yes, m_no}) {
        b->setMinimumSize(96, 38);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->installEventFilter(this);
        row->addWidget(b);
    }
    row->addStretch();
    col->addLayout(row);
    connect(m_yes, &QPushButton::clicked, this, [this] { finish(true); });
    connect(m_no, &QPushButton::clicked, this, [this] { finish(false); });

    // Set before the dialog is shown, so that m_current is valid for the first key even if no
    // focus event has come yet.
    setCurrent(m_yes);
    show();
    raise();
    m_yes->setFocus(Qt::OtherFocusReason);
}

void WindowCloseDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), KitPalette::shade);
}

// The window must be answered: a press outside the card is swallowed.
void WindowCloseDialog::mousePressEvent(QMouseEvent* e) { e->accept(); }

void WindowCloseDialog::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_current->click();
        return;
    case Qt::Key_Escape:
        finish(false);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The arrow points at the button on that side of the screen.
        const bool towardsEnd = (e->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight);
        // Right in a left-to-right layout gives true == true, hence m_no; in Arabic it gives true
        // == false, hence m_yes, which stands on the right there.
        QPushButton* b = towardsEnd ? m_no : m_yes;
        b->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        e->accept();  // nothing behind the question takes keys meanwhile
    }
}

bool WindowCloseDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if ((watched == m_yes || watched == m_no) && event->type() == QEvent::FocusIn) {
        setCurrent(static_cast<QPushButton*>(watched));
    } else if ((watched == m_yes || watched == m_no) && event->type() == QEvent::KeyPress) {
        // The buttons would take Space and arrows themselves; the dialog
        // decides what each key does.
        auto* k = static_cast<QKeyEvent*>(event);
        // Space stays with the focused button, and Tab and Backtab go on to focusNextPrevChild().
        if (k->key() != Qt::Key_Space && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Tab stays on the two buttons.
bool WindowCloseDialog::focusNextPrevChild(bool) {
    (m_current == m_yes ? m_no : m_yes)->setFocus(Qt::TabFocusReason);
    // With two buttons, forward and backward lead to the same one, so the direction is ignored;
    // true says the focus was moved.
    return true;
}

void WindowCloseDialog::setCurrent(QPushButton* b) {
    m_current = b;
    restyle();
}

void WindowCloseDialog::restyle() {
    const QString navy = KitPalette::navy.name();
    const QString filled = QStringLiteral(
        "QPushButton { background: %1; color: white; border: 2px solid %1; border-radius: 8px; padding: 6px 18px;"
        " font-weight: bold; }").arg(navy);
    // The transparent border is as thick as the filled button's, so the label does not shift by a
    // border's width when the choice moves.
    const QString text = QStringLiteral(
        "QPushButton { background: transparent; color: %1; border: 2px solid transparent; border-radius: 8px;"
        " padding: 6px 18px; } QPushButton:hover { background: %2; }")
                             .arg(navy, KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08)));
    for (QPushButton* b : {m_yes, m_no}) b->setStyleSheet(b == m_current ? filled : text);
}

// A second call returns at once, so the callback runs at most once. The callback is moved to a
// local first and called last: it stays valid even if it destroys the window and this dialog with
// it, and no member is touched after it. An empty callback is skipped.
void WindowCloseDialog::finish(bool yes) {
    if (m_done) return;
    m_done = true;
    hide();
    Answer answer = std::move(m_answer);
    close();
    if (answer) answer(yes);
}

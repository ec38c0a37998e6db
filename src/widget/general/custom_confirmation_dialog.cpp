/*
 * Asks a Yes or No question in a panel that fades and grows into view. show builds the dialog,
 * opens it and returns at once; the answer arrives later through onConfirm. Clicks and keys both
 * end in select, which records the choice, and handleAction, which closes the dialog once and
 * queues the action for Yes. Two animations feed m_opacity and m_scale, which paintEvent uses for
 * the dimming and shadow while PopEffect uses the same values for the panel. When both have
 * finished, settle removes the effect.
 */
#include "widget/general/custom_confirmation_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QFrame>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

// Draws the panel faded and scaled about its centre while it opens. It is
// the panel's only effect and goes once the panel has opened: effects inside
// effects stop repainting their children (the buttons went blank after the
// first arrow key), and a still panel needs none.
class PopEffect : public QGraphicsEffect {
public:
    explicit PopEffect(QObject* parent) : QGraphicsEffect(parent) {}
    void setOpacity(qreal o) {
        m_opacity = o;
        update();
    }
    void setScale(qreal s) {
        m_scale = s;
        update();
    }

protected:
    // The pixmap is measured in device pixels, so its size is divided by the pixel ratio: 800
    // pixels at a ratio of 2 cover 400 logical ones. Moving the centre to the origin, scaling and
    // moving back keeps the panel's centre where it is.
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap pm = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        const QRectF r(offset, QSizeF(pm.size()) / pm.devicePixelRatio());
        painter->save();
        painter->setOpacity(m_opacity);
        painter->translate(r.center());
        painter->scale(m_scale, m_scale);
        painter->translate(-r.center());
        painter->drawPixmap(offset, pm);
        painter->restore();
    }

private:
    // The same values the two animations start from, so a frame drawn before their first step
    // shows no panel at full size.
    qreal m_opacity = 0;
    qreal m_scale = 0.8;
};

namespace {

// The QPointer turns null when the dialog is destroyed, so current() never returns a dangling
// pointer. It holds the latest dialog only: another show replaces it.
QPointer<CustomConfirmationDialog>& openDialog() {
    static QPointer<CustomConfirmationDialog> d;
    return d;
}

// One of the two answers: filled in its colour with an icon when selected,
// pale with grey text otherwise; the change of selection fades over 200 ms.
class ChoiceButton : public QAbstractButton {
public:
    ChoiceButton(const QString& text, AppIcon icon, const QColor& color, QWidget* parent)
        : QAbstractButton(parent), m_icon(icon), m_color(color) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_anim = new QVariantAnimation(this);
        m_anim->setDuration(200);
        m_anim->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_level = v.toReal();
            update();
        });
    }
    // A repeated animated call leaves a running fade alone. A repeated call without animation
    // returns early only if the level is already at its end, and otherwise jumps there.
    void setSelected(bool on, bool animate) {
        if (on == m_selected && (animate || m_level == (on ? 1.0 : 0.0))) return;
        m_selected = on;
        m_anim->stop();
        if (!animate) {
            m_level = on ? 1.0 : 0.0;
            update();
            return;
        }
        // Starts from the level on screen, so a choice reversed halfway, at 0.4 say, fades back
        // from 0.4 without a jump.
        m_anim->setStartValue(m_level);
        m_anim->setEndValue(on ? 1.0 : 0.0);
        m_anim->start();
    }
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return {120, 44}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor pale = KitPalette::haze;
        const QColor fill = KitPalette::mix(pale, m_color, m_level);
        const QColor border = KitPalette::mix(KitPalette::line, m_color, m_level);
        const QColor fg = KitPalette::mix(KitPalette::grey, Qt::white, m_level);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        p.fillPath(path, fill);
        p.setPen(QPen(border, 2));
        p.drawPath(path);
        QFont f = font();
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics fm(f);
        // The icon's room is either all there or not there, while its opacity follows the level. A
        // text 30 wide in a button 120 wide gives a content of 54 starting at 33 with the icon,
        // and of 30 starting at 45 without it.
        const int iconW = m_level > 0.01 ? 18 + 6 : 0;
        const int contentW = iconW + fm.horizontalAdvance(text());
        QRect content((width() - contentW) / 2, 0, contentW, height());
        content = QStyle::visualRect(layoutDirection(), rect(), content);
        const Qt::LayoutDirection dir = layoutDirection();
        if (iconW) {
            const QRect iconRect = QStyle::alignedRect(dir, Qt::AlignLeading | Qt::AlignVCenter, QSize(18, 18), content);
            p.setOpacity(m_level);
            p.drawPixmap(iconRect, AppIcons::pixmap(m_icon, Qt::white, 18, dir));
            p.setOpacity(1);
        }
        p.setPen(fg);
        // The content is exactly as wide as icon, gap and text, so aligning the text to the
        // trailing edge leaves the first 24 pixels to the icon. Without the icon the text simply
        // fills the content.
        p.drawText(content, int(QStyle::visualAlignment(dir, Qt::AlignTrailing | Qt::AlignVCenter)), text());
    }

private:
    AppIcon m_icon;
    QColor m_color;
    QVariantAnimation* m_anim;
    bool m_selected = false;
    qreal m_level = 0;
};

}  // namespace

CustomConfirmationDialog* CustomConfirmationDialog::current() { return openDialog(); }

// Does not block: code after the call runs before the user has answered. An empty onConfirm is
// allowed, and Yes then just closes the dialog.
CustomConfirmationDialog* CustomConfirmationDialog::show(const QString& title, const QString& message,
                                                         std::function<void()> onConfirm, QWidget* parent) {
    auto* d = new CustomConfirmationDialog(title, message, std::move(onConfirm), dialogHost(parent));
    openDialog() = d;
    d->open();
    return d;
}

CustomConfirmationDialog::CustomConfirmationDialog(const QString& title, const QString& message,
                                                   std::function<void()> onConfirm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_title(title),
      m_message(message),
      m_onConfirm(std::move(onConfirm)) {
    // A layer of the window: the window draws the dimming and the panel.
    makeWindowLayer(this, parent, QStringLiteral("customConfirmationDialog"), false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* panel = new QFrame(this);
    m_panel = panel;
    panel->setObjectName(QStringLiteral("confirmationPanel"));
    panel->setFixedWidth(kWidth);
    // Tied to the panel's name, or the labels inside, which are frames too, would take the same
    // background and corners.
    panel->setStyleSheet(QStringLiteral("QFrame#confirmationPanel { background: white; border-radius: 18px; }"));
    m_pop = new PopEffect(panel);
    // The panel now owns the effect, and settle relies on that to delete it.
    panel->setGraphicsEffect(m_pop);
    outer->addWidget(panel, 0, Qt::AlignCenter);

    auto* v = paddedColumn(panel, {24, 24, 24, 18}, 10);
    auto* icon = new QLabel(panel);
    icon->setFixedSize(60, 60);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(AppIcon::Question, Qt::white, 32));
    // A radius of half the label's 60 pixels makes the gold background a circle.
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 30px;").arg(KitPalette::gold.name()));
    v->addWidget(icon, 0, Qt::AlignHCenter);
    v->addSpacing(4);

    auto* titleLabel = new QLabel(title, panel);
    titleLabel->setObjectName(QStringLiteral("confirmationTitle"));
    QFont tf = font();
    tf.setPixelSize(18);
    tf.setBold(true);
    titleLabel->setFont(tf);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
    v->addWidget(titleLabel);

    auto* messageLabel = new QLabel(message, panel);
    messageLabel->setObjectName(QStringLiteral("confirmationMessage"));
    QFont mf = font();
    mf.setPixelSize(14);
    messageLabel->setFont(mf);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(KitPalette::textSheet(KitPalette::darkSlate));
    v->addWidget(messageLabel);
    v->addSpacing(8);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    m_yes = new ChoiceButton(txt("16"), AppIcon::CheckCircle, KitPalette::green, panel);
    m_yes->setObjectName(QStringLiteral("confirmYes"));
    m_no = new ChoiceButton(txt("17"), AppIcon::Cancel, KitPalette::red, panel);
    m_no->setObjectName(QStringLiteral("confirmNo"));
    // No before Yes in the reading order, as in every dialog of the program.
    row->addWidget(m_no, 1);
    row->addWidget(m_yes, 1);
    v->addLayout(row);

    auto* hint = new QLabel(txt("386"), panel);
    hint->setObjectName(QStringLiteral("confirmationHint"));
    QFont hf = font();
    hf.setPixelSize(11);
    hint->setFont(hf);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::alpha(KitPalette::grey, 0.85))));
    v->addWidget(hint);

    // Set without animation, so the first frame already shows Yes filled and No pale.
    static_cast<ChoiceButton*>(m_yes)->setSelected(true, false);
    static_cast<ChoiceButton*>(m_no)->setSelected(false, false);
    // The filter sees a key before the focused button does, so arrows, Enter and Space act the
    // same wherever the focus is. It compares against m_yes and m_no, so both must exist before it
    // is installed.
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(m_yes), static_cast<QObject*>(m_no)})
        o->installEventFilter(this);
    // select comes first because handleAction reads the answer from m_selected, which may still
    // hold the other choice when the mouse is used.
    connect(m_yes, &QAbstractButton::clicked, this, [this] {
        select(Choice::Yes);
        handleAction();
    });
    connect(m_no, &QAbstractButton::clicked, this, [this] {
        select(Choice::No);
        handleAction();
    });

    m_fadeAnimation = new QVariantAnimation(this);
    m_fadeAnimation->setDuration(300);
    m_fadeAnimation->setStartValue(0.0);
    m_fadeAnimation->setEndValue(1.0);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fadeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toReal();
        // m_pop is null once the panel has settled; the value is still kept for paintEvent.
        if (m_pop) m_pop->setOpacity(m_opacity);
        update();
    });
    m_scaleAnimation = new QVariantAnimation(this);
    m_scaleAnimation->setDuration(200);
    m_scaleAnimation->setStartValue(0.8);
    m_scaleAnimation->setEndValue(1.0);
    // The elastic curve swings past its end, so the panel grows slightly beyond full size before
    // it comes to rest at 1.
    m_scaleAnimation->setEasingCurve(QEasingCurve::OutElastic);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_scale = v.toReal();
        if (m_pop) m_pop->setScale(m_scale);
        update();
    });
    for (QVariantAnimation* a : {m_fadeAnimation, m_scaleAnimation})
        connect(a, &QVariantAnimation::finished, this, &CustomConfirmationDialog::settle);
}

// Runs at the end of each animation and acts only when neither is running. The scale ends at 200
// ms and finds the fade still going, so the call at 300 ms normally does the work. A later call
// finds m_pop null and returns.
void CustomConfirmationDialog::settle() {
    if (!m_pop || m_fadeAnimation->state() == QAbstractAnimation::Running ||
        m_scaleAnimation->state() == QAbstractAnimation::Running)
        return;
    m_opacity = 1;
    m_scale = 1;
    m_panel->setGraphicsEffect(nullptr);  // deletes it
    // Must follow the line above, as the effect is gone; a null m_pop is also what hasOpened
    // reports as opened.
    m_pop = nullptr;
    update();
}

bool CustomConfirmationDialog::hasOpened() const { return !m_pop; }

void CustomConfirmationDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Done before the painter is scaled, so the dimming covers the whole dialog from the first
    // frame and only its strength follows the fade. A dialog that is a window of its own gets
    // none.
    if (!isWindow()) p.fillRect(rect(), KitPalette::withAlpha(KitPalette::shade, int(KitPalette::shade.alpha() * m_opacity)));
    // The panel's soft shadow, opening with it.
    const QRectF panel = m_panel->geometry();
    // The same scaling about the centre as in PopEffect, so the shadow stays fitted to the panel
    // while it grows.
    p.translate(panel.center());
    p.scale(m_scale, m_scale);
    p.translate(-panel.center());
    p.setPen(Qt::NoPen);
    constexpr int kSpread = 14;
    // Draws 14 rounded shapes from the widest to the narrowest, one over another, so the shadow is
    // darkest near the panel. When fully open, the outermost has an alpha of 0, the one at i = 7
    // has 0.05 * 0.25 = 0.0125 and the last about 0.043.
    for (int i = kSpread; i > 0; --i) {
        QColor c = KitPalette::darkNavy;
        const qreal t = 1.0 - qreal(i) / kSpread;
        c.setAlphaF(float(0.05 * t * t * m_opacity));
        p.setBrush(c);
        // The 8 added to top and bottom drops the shadow below the panel, and the radius grows
        // with i from the panel's own 18 to keep the corners parallel.
        p.drawRoundedRect(panel.adjusted(-i, -i + 8, i, i + 8), 18 + i, 18 + i);
    }
}

void CustomConfirmationDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_fadeAnimation->start();
    m_scaleAnimation->start();
    // After the first frame.
    QTimer::singleShot(0, this, [this] {
        // An arrow key may have moved the choice to No by now, and select has then already placed
        // the focus.
        if (m_selected == Choice::Yes) m_yes->setFocus(Qt::OtherFocusReason);
    });
}

// Keeps the recorded choice, the two fades and the keyboard focus in step; setting m_selected
// alone would leave the buttons showing the old answer.
void CustomConfirmationDialog::select(Choice c) {
    m_selected = c;
    static_cast<ChoiceButton*>(m_yes)->setSelected(c == Choice::Yes, true);
    static_cast<ChoiceButton*>(m_no)->setSelected(c == Choice::No, true);
    (c == Choice::Yes ? m_yes : m_no)->setFocus(Qt::OtherFocusReason);
}

void CustomConfirmationDialog::handleAction() {
    // Only the first answer counts: a second click or key while the dialog closes would otherwise
    // queue the action twice.
    if (m_acted) return;
    m_acted = true;
    const bool yes = m_selected == Choice::Yes;
    // Copied before closing, so the action no longer depends on the dialog. For the same reason
    // the timer below uses qApp as its context: with this, the action would be lost if the dialog
    // were deleted first.
    std::function<void()> action = yes ? m_onConfirm : std::function<void()>();
    if (yes)
        accept();
    else
        reject();
    // Once the dialog has gone: the action may close the page under it.
    if (action) QTimer::singleShot(0, qApp, action);
}

// Returns true for every key, Tab included, so the focus moves between the answers only through
// select.
bool CustomConfirmationDialog::handleKey(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With two answers, either arrow means the other one, so the reading direction needs no
        // check.
        select(m_selected == Choice::Yes ? Choice::No : Choice::Yes);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The Enter that opened the dialog from a text field may still be
        // held: only a fresh press answers.
        if (!e->isAutoRepeat()) handleAction();
        return true;
    case Qt::Key_Escape:
        // Closes without going through select or handleAction, so m_acted is set here too, and a
        // click or Enter that follows does nothing.
        if (!m_acted) {
            m_acted = true;
            reject();
        }
        return true;
    default:
        // Keys never reach the page under the dialog.
        return true;
    }
}

// Returning true stops the event here, before the button or dialog it was sent to can handle it.
// Other events go on to QDialog.
bool CustomConfirmationDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == m_yes || o == m_no || o == this))
        return handleKey(static_cast<QKeyEvent*>(e));
    // Space on a button would otherwise click it on release as well.
    if (e->type() == QEvent::KeyRelease && (o == m_yes || o == m_no)) return true;
    return QDialog::eventFilter(o, e);
}

void CustomConfirmationDialog::keyPressEvent(QKeyEvent* e) {
    if (!handleKey(e)) QDialog::keyPressEvent(e);
}

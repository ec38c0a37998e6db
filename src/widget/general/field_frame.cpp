/*
 * Paints a form control's rounded box with its state colours and an optional label set into the
 * top border. The setters store a state and request a repaint, and paintEvent() derives the whole
 * look from those states. Label height also drives the content margins, so the control inside
 * moves down when a label is given.
 */
#include "widget/general/field_frame.h"

#include <QEvent>
#include <QLabel>

#include "widget/general/kit_palette.h"
#include "widget/general/reading_alignment.h"

namespace {
// Passes the focus changes of a watched widget on to the frame. It is a child of the frame and
// goes with it, and it returns false so the widget still receives its events.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(FieldFrame* frame) : QObject(frame), m_frame(frame) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) m_frame->setFocused(true);
        if (e->type() == QEvent::FocusOut) m_frame->setFocused(false);
        return false;
    }

private:
    FieldFrame* m_frame;
};
}  // namespace

// The label belongs to field through its parent, but the caller must place it in a layout and show
// it when there is a message.
QLabel* FieldFrame::errorLabel(QWidget* field, int topMargin) {
    auto* l = new QLabel(field);
    l->setObjectName(QStringLiteral("errorText"));
    l->setWordWrap(true);
    QFont ef = field->font();
    ef.setPixelSize(12);
    l->setFont(ef);
    l->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    l->setContentsMargins(12, topMargin, 12, 0);
    l->setAlignment(readingStart(field, Qt::AlignTop));
    l->hide();
    return l;
}

void FieldFrame::followFocusOf(QWidget* w) { w->installEventFilter(new FocusFollower(this)); }

#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
QFont labelFont(const QFont& base) {
    QFont f = base;
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    return f;
}
}  // namespace

FieldFrame::FieldFrame(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    updateMargins();
}

// Half the label's height, so the outline runs through the middle of the text: a height of 14
// gives 7, and updateMargins() then makes the top margin 9.
int FieldFrame::labelOffset() const {
    return m_label.isEmpty() ? 0 : QFontMetrics(labelFont(font())).height() / 2;
}

void FieldFrame::updateMargins() { setContentsMargins(12, labelOffset() + 2, 6, 2); }

void FieldFrame::setFloatingLabel(const QString& text) {
    m_label = text;
    updateMargins();
    update();
}

void FieldFrame::setRequired(bool on) {
    if (m_required == on) return;
    m_required = on;
    update();
}

void FieldFrame::setFocused(bool on) {
    m_focused = on;
    update();
}

void FieldFrame::setError(bool on) {
    m_error = on;
    update();
}

void FieldFrame::setReadOnly(bool on) {
    m_readOnly = on;
    update();
}

void FieldFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int top = labelOffset();
    // Inset by one pixel because the pen is centred on the path; half of the widest pen, 2, would
    // otherwise be clipped at the edge.
    const QRectF box = QRectF(rect()).adjusted(1, top + 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    p.fillPath(path, m_readOnly ? KitPalette::readOnlyFill : KitPalette::cream);
    QColor border = KitPalette::line;
    qreal penWidth = 1.2;
    // An error outranks focus: a focused field with an error stays red and only gets the thicker
    // line. A read-only field keeps the plain line even with focus.
    if (m_error) {
        border = KitPalette::red;
        penWidth = m_focused ? 2 : 1.4;
    } else if (m_focused && !m_readOnly) {
        border = KitPalette::navy;
        penWidth = 2;
    }
    p.setPen(QPen(border, penWidth));
    p.drawPath(path);
    if (m_label.isEmpty()) return;
    const QFont f = labelFont(font());
    const QFontMetrics fm(f);
    const QString star = m_required ? QStringLiteral(" *") : QString();
    const int starWidth = star.isEmpty() ? 0 : fm.horizontalAdvance(star);
    const int w = fm.horizontalAdvance(m_label) + starWidth + 8;
    // Laid out left to right first, then mirrored by visualRect. With text 60 and star 9 wide, w
    // is 77; the cap keeps 14 pixels free at both ends in a narrow field.
    const QRect logical(14, 0, qMin(w, width() - 28), fm.height());
    const QRect r = QStyle::visualRect(layoutDirection(), rect(), logical);
    // The star closes the label in the reading direction.
    const QRect logicalStar(logical.right() - 4 - starWidth, 0, starWidth, fm.height());
    const QRect starRect = QStyle::visualRect(layoutDirection(), rect(), logicalStar);
    const QRect textRect = QStyle::visualRect(layoutDirection(), rect(),
                                              logical.adjusted(0, 0, star.isEmpty() ? 0 : -starWidth - 2, 0));
    // The label interrupts the outline: a strip of the page colour behind it.
    p.fillRect(r.adjusted(0, top, 0, -top + 1), m_readOnly ? KitPalette::readOnlyFill : KitPalette::cream);
    // Must follow drawPath() and precede the text. With top 7 the line is centred at y 8: white
    // covers its upper half in row 7, the fill above covers row 8, and together they open the gap.
    p.fillRect(QRect(r.left(), 0, r.width(), top + 1), Qt::white);
    p.setFont(f);
    p.setPen(m_error ? KitPalette::red : (m_focused ? KitPalette::navy : KitPalette::grey));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine,
               fm.elidedText(m_label, Qt::ElideRight, textRect.width() - 4));
    // Drawn apart from the label, so the star survives when a long label is elided.
    if (!star.isEmpty()) {
        p.setPen(KitPalette::red);
        p.drawText(starRect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("*"));
    }
}

#include "widget/barcode_cart/barcode_lines_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Figures, signs and Latin letters alone: nothing for the shaper to join.
bool plainText(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

}  // namespace

void BarcodeLinesDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The focused or selected cell as the styled delegate draws it.
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Selected)) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    QFont font = option.font;
    if (const QVariant f = index.data(Qt::FontRole); f.isValid()) font = qvariant_cast<QFont>(f).resolve(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (plainText(text)) font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    QColor color = option.palette.color(group, QPalette::Text);
    if (const QVariant c = index.data(Qt::ForegroundRole); c.canConvert<QBrush>()) color = qvariant_cast<QBrush>(c).color();
    const QVariant a = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment align = a.isValid() ? Qt::Alignment(a.toInt()) : (Qt::AlignLeading | Qt::AlignVCenter);

    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    // Laid out as the styled cells lay out their text: in the view's
    // direction whatever the text's own, aligned in the line, the line
    // placed on whole pixels.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, align));
    QTextLayout layout(text, font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    // A text that does not fit on one line is wrapped or cut by the styled
    // delegate itself.
    if (!line.isValid() || line.naturalTextWidth() > box.width()) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, align & Qt::AlignVertical_Mask,
                                             layout.boundingRect().size().toSize(), box);
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) p->fillRect(option.rect, qvariant_cast<QBrush>(background));
    p->save();
    p->setPen(color);
    layout.draw(p, QPointF(box.x(), placed.top()));
    p->restore();
}

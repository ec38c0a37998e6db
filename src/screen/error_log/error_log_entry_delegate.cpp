#include "screen/error_log/error_log_entry_delegate.h"

#include "widget/general/kit_palette.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kCardBorder = KitPalette::Material::red300;
// Entries are the log file's own text (times, sources, stacks): they read
// left to right in either language, as the file does.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap;
}  // namespace

ErrorLogEntryDelegate::ErrorLogEntryDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

QFont ErrorLogEntryDelegate::entryFont(const QFont& base) const {
    QFont f = base;
    f.setPixelSize(13);
    return f;
}

QRect ErrorLogEntryDelegate::textRect(const QRect& card) const { return card.adjusted(kPad, kPad, -kPad, -kPad); }

void ErrorLogEntryDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -kGap);
    QPainterPath path;
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p->fillPath(path, Qt::white);
    p->setPen(QPen(kCardBorder, 1));
    p->drawPath(path);
    p->setFont(entryFont(option.font));
    p->setLayoutDirection(Qt::LeftToRight);
    p->setPen(KitPalette::darkNavy);
    p->drawText(textRect(card), kTextFlags, index.data(Qt::DisplayRole).toString());
    p->restore();
}

QSize ErrorLogEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = qMax(120, m_view->viewport()->width() - 2 * m_view->spacing());
    const QRect text = textRect(QRect(0, 0, width, 100000));
    const QRect needed = QFontMetrics(entryFont(option.font))
                             .boundingRect(text, kTextFlags, index.data(Qt::DisplayRole).toString());
    return {width, needed.height() + 2 * kPad + kGap};
}

/*
 * Paints a cell from the outside in: the rounded card, the strip along its bottom edge, then the
 * name and, with pictures on, the picture in the height the other two leave. pictureFor() decodes
 * a file only when QPixmapCache holds nothing for that path and size. sizeHint() reports the size
 * last given to setCellSize(), while paint() measures from the option's rectangle.
 */
#include "widget/purchases/purchase_item_cell_delegate.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases/purchase_items_grid.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextLayout>

namespace {

// The text cut to at most `lines` lines, the last one with an ellipsis.
void drawPurchaseCellText(QPainter* p, const QRect& box, const QString& text, int lines) {
    const QFontMetrics fm(p->font());
    QStringList out;
    QTextLayout layout(text, p->font());
    layout.beginLayout();
    int start = 0;
    while (out.size() < lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(box.width());
        // The last allowed line takes the whole rest of the text, not just what the layout put on
        // it: a name that wraps into three lines, cut to two, shows its first line and then the
        // remainder with an ellipsis.
        if (out.size() == lines - 1) {
            out.append(fm.elidedText(text.mid(start), Qt::ElideRight, box.width()));
            break;
        }
        out.append(text.mid(line.textStart(), line.textLength()));
        start = line.textStart() + line.textLength();
    }
    layout.endLayout();
    p->drawText(box, Qt::AlignCenter, out.join(QLatin1Char('\n')));
}

}  // namespace

QPixmap PurchaseItemCellDelegate::pictureFor(const QString& path, QSize size) {
    // The file is looked for before the cache is, so a deleted picture stops showing even while
    // its pixmap is cached.
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile()) return {};
    const QString key = QStringLiteral("purchase-cell:%1:%2x%3").arg(path).arg(size.width()).arg(size.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize source = reader.size();
    // Asks for the shrunken size while decoding: 1000 by 500 for a 150 by 150 box is read as 300
    // by 150. This size is from before any rotation the file asks for, so the image is fitted once
    // more below.
    if (source.isValid()) reader.setScaledSize(source.scaled(size, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (image.isNull()) return {};
    // Cropped to fill the box.
    const QImage filled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    pm = QPixmap::fromImage(filled.copy((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2,
                                        size.width(), size.height()));
    QPixmapCache::insert(key, pm);
    return pm;
}

QSize PurchaseItemCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return m_cell; }

void PurchaseItemCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(4, 4, -4, -4);
    QPainterPath outline;
    outline.addRoundedRect(card, 10, 10);
    p->fillPath(outline, Qt::white);
    p->setPen(QPen(option.state & QStyle::State_MouseOver ? KitPalette::gold : KitPalette::line, 1));
    p->drawPath(outline);
    // Set after the outline is drawn, so the strip and the picture get the card's rounded corners;
    // it holds until restore().
    p->setClipPath(outline);

    const QString name = index.data(Qt::DisplayRole).toString();
    const QString number = txt("175") + index.data(PurchaseItemsGridModel::IdRole).toString();
    const int strip = 26;
    // bottom() is the last row inside the card, hence the + 1: a card from 4 to 195 has its strip
    // from 170 to 195, which is 26 rows.
    const QRect stripRect(card.left(), card.bottom() - strip + 1, card.width(), strip);
    p->fillRect(stripRect, KitPalette::navy);
    p->setPen(Qt::white);
    QFont small = option.font;
    small.setPointSizeF(small.pointSizeF() * 0.9);
    p->setFont(small);
    p->drawText(stripRect, Qt::AlignCenter, number);

    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(KitPalette::darkNavy);
    if (m_showImages) {
        const int nameHeight = QFontMetrics(bold).lineSpacing() * 2 + 8;
        // For that card and a line spacing of 16, the name takes 40 rows and the picture 170 - 40
        // - 4 = 126. A card too low for both gets a height of 0, not a negative one.
        const QRect picture(card.left(), card.top(), card.width(), qMax(0, stripRect.top() - nameHeight - card.top()));
        const QPixmap pm = pictureFor(index.data(PurchaseItemsGridModel::ImageRole).toString(), picture.size());
        if (!pm.isNull()) {
            p->drawPixmap(picture.topLeft(), pm);
        } else {
            p->fillRect(picture, KitPalette::cream);
            const int side = qMin(48, qMin(picture.width(), picture.height()));
            const QPixmap mark = AppIcons::pixmap(AppIcon::Box, KitPalette::grey, qMax(1, side));
            p->drawPixmap(picture.center() - QPoint(side / 2, side / 2), mark);
        }
        p->setPen(KitPalette::darkNavy);
        drawPurchaseCellText(p, QRect(card.left() + 6, picture.bottom() + 1, card.width() - 12, nameHeight), name, 2);
    } else {
        drawPurchaseCellText(p, QRect(card.left() + 8, card.top() + 4, card.width() - 16, stripRect.top() - card.top() - 8),
                             name, 3);
    }
    p->restore();
}

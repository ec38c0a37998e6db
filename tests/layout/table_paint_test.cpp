/*
 * Compares what the table's paint cache and scroll bar draw with what plain Qt painting gives for
 * the same input. Each comparison renders both ways into images or widget grabs of equal size and
 * then looks at the pixels. Texts and scroll bars must match exactly, while pills may differ by a
 * small rounding margin. One test leaves appearance aside to check that measurements follow a font
 * change and that the cache stays small.
 */
#include "layout_fixture.h"

#include "core/localization/bidi_text.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/general/table_cell_delegate.h"
#include "widget/general/table_paint_cache.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Opaque white is the base that inkBox() measures against. Size and format are the same for both
// sides of a comparison, so the images differ only in what was painted.
QImage blankCanvas(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The box around every pixel that is not white.
QRect inkBox(const QImage& image) {
    // Starts as a null rectangle, and uniting it with a pixel's rectangle gives that rectangle. An
    // image without ink therefore returns an empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xffffffff) box |= QRect(x, y, 1, 1);
    return box;
}

// Gives the largest difference in red, green or blue over all pixels, leaving alpha out. Pixels
// (10, 20, 30) and (12, 20, 25) give 5. The loops run over a's size, so b must be at least as
// large.
int largestChannelGap(const QImage& a, const QImage& b) {
    int gap = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            gap = std::max({gap, qAbs(p.red() - q.red()), qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue())});
        }
    return gap;
}

class TablePaintTest : public LayoutTest {};

TEST_F(TablePaintTest, CachedTextsPaintAsThePainterDoesInBothDirections) {
    QFont plain = TableCellDelegate::cellFont(QApplication::font());
    QFont bold = plain;
    bold.setBold(true);
    TablePaintCache cache;
    cache.setFonts(plain, bold, TableCellDelegate::actionFont(QApplication::font()));
    // Digits, codes, a date and a negative number stand beside Arabic, Latin and mixed texts,
    // because signs and digits can be ordered differently under the two layout directions.
    const QStringList texts{"7", "D05-0123", "صنف 123", "Item 123", "قسم الأدوات المنزلية", "-75.50", "2026-12-16", "متوفر"};
    for (const Qt::LayoutDirection dir : {Qt::RightToLeft, Qt::LeftToRight}) {
        for (const TablePaintCache::Face face : {TablePaintCache::Plain, TablePaintCache::Bold}) {
            const QFont& font = face == TablePaintCache::Bold ? bold : plain;
            for (const QString& raw : texts) {
                // Even and odd widths and heights are both covered, since centring a text in 151
                // pixels rounds differently from centring it in 180.
                for (const QRect rect : {QRect(3, 2, 180, 41), QRect(5, 4, 151, 38)}) {
                    // Both painters get the same prepared text, so a difference in pixels comes
                    // from the drawing and not from the string.
                    const QString text = isolateIfNeutral(raw);
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4x%5").arg(raw).arg(int(dir)).arg(int(face))
                                     .arg(rect.width()).arg(rect.height()).toStdString());
                    // The width is asked for the raw text, so it is compared with the font metrics
                    // of that same raw text.
                    EXPECT_EQ(cache.advance(face, raw), QFontMetrics(font).horizontalAdvance(raw));
                    QImage direct = blankCanvas({200, 50});
                    QImage cached = blankCanvas({200, 50});
                    {
                        // The inner block ends the painter before the image is read; an image
                        // should not be compared while a painter is still active on it.
                        QPainter p(&direct);
                        p.setLayoutDirection(dir);
                        p.setFont(font);
                        p.setPen(Qt::black);
                        p.drawText(rect, Qt::AlignCenter, text);
                    }
                    {
                        // No font is set on this painter: the cache must take the right one from
                        // the face it is given.
                        QPainter p(&cached);
                        p.setLayoutDirection(dir);
                        p.setPen(Qt::black);
                        cache.drawCentred(&p, rect, face, text);
                    }
                    // Shaped once, drawn many times: the same pixels.
                    ASSERT_FALSE(inkBox(direct).isEmpty());
                    EXPECT_EQ(cached, direct);
                }
            }
        }
    }
}

TEST_F(TablePaintTest, PillsFromTheCacheMatchPillsPaintedInPlace) {
    TablePaintCache cache;
    const QFont font = TableCellDelegate::cellFont(QApplication::font());
    cache.setFonts(font, font, font);
    const QList<QColor> colours{KitPalette::alpha(KitPalette::green, 0.15), KitPalette::alpha(KitPalette::red, 0.15),
                                KitPalette::gold};
    for (const QColor& colour : colours) {
        for (const QRect pill : {QRect(10, 6, 64, 27), QRect(3, 9, 131, 25)}) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(colour.name(QColor::HexArgb)).arg(pill.width()).arg(pill.height()).toStdString());
            QImage direct = blankCanvas({160, 44});
            QImage scratch = blankCanvas({160, 44});
            {
                QPainter p(&direct);
                // A faint tint lies under the pill, so a translucent colour has to blend with what
                // is already there and not just with white.
                p.fillRect(direct.rect(), KitPalette::alpha(KitPalette::navy, 0.05));
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                // A radius of half the height gives fully round ends: 13.5 for the pill 27 high.
                p.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
            }
            {
                // The first drawing makes the pill; the one compared comes from the cache.
                QPainter p(&scratch);
                cache.drawPill(&p, pill, colour);
                cache.drawPill(&p, pill, colour.lighter(101));  // a second colour of the same size
            }
            QImage again = blankCanvas({160, 44});
            {
                // Neither antialiasing nor pen nor brush is set here, so the smooth edge has to
                // come from the cache.
                QPainter p(&again);
                p.fillRect(again.rect(), KitPalette::alpha(KitPalette::navy, 0.05));
                cache.drawPill(&p, pill, colour);
            }
            // Blending a ready-made pill can round differently from painting it in place, so each
            // channel may be off by up to 2 of 255 levels.
            EXPECT_LE(largestChannelGap(direct, again), 2);
            EXPECT_EQ(inkBox(direct), inkBox(again));
        }
    }
}

TEST_F(TablePaintTest, TheCacheFollowsAFontChangeAndStaysBounded) {
    const QFont small = TableCellDelegate::cellFont(QApplication::font());
    QFont large = small;
    large.setPixelSize(22);
    // The small limit is passed so that the 500 texts below go far beyond it.
    TablePaintCache cache(16);
    cache.setFonts(small, small, small);
    const QString text = QStringLiteral("Department 12");
    const int narrow = cache.advance(TablePaintCache::Plain, text);
    // Same text and face as before but a larger font: a width remembered from the small font would
    // now be wrong, so setFonts() must not let it be returned.
    cache.setFonts(large, large, large);
    EXPECT_EQ(cache.advance(TablePaintCache::Plain, text), QFontMetrics(large).horizontalAdvance(text));
    EXPECT_GT(cache.advance(TablePaintCache::Plain, text), narrow);

    // A long scroll through distinct texts keeps the cache small, and every
    // answer right.
    QImage canvas = blankCanvas({200, 40});
    QPainter p(&canvas);
    for (int i = 0; i < 500; ++i) {
        const QString t = QStringLiteral("Item %1").arg(i);
        // ASSERT stops at the first wrong width instead of reporting up to 500 of them.
        ASSERT_EQ(cache.advance(TablePaintCache::Bold, t), QFontMetrics(large).horizontalAdvance(t));
        cache.drawCentred(&p, canvas.rect(), TablePaintCache::Plain, t);
    }
    // 3 * 16 + 1 is 49, far below the 500 distinct texts that were measured in bold and drawn in
    // plain.
    EXPECT_LE(cache.size(), 3 * 16 + 1);
}

TEST_F(TablePaintTest, TheTableScrollBarLooksLikeTheStockOne) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        QWidget host;
        host.resize(760, 460);
        host.move(300, 300);
        QList<TableRow> rows;
        for (int i = 0; i < 300; ++i) rows.append(TableRow{i, {QString::number(i + 1), QStringLiteral("Item %1").arg(i)}});
        auto* table = new CustomDataTable({"#", "Name"}, rows, &host);
        table->setGeometry(10, 10, 500, 400);
        auto* stock = new QScrollBar(Qt::Vertical, &host);
        host.show();
        settle();
        QScrollBar* ours = table->verticalScrollBar();
        ASSERT_TRUE(ours->isVisible());
        for (const int value : {0, ours->maximum() / 3, ours->maximum()}) {
            ours->setValue(value);
            // Same size as the table's bar, and at x = 600 clear of the table, which ends at 510.
            stock->setGeometry(QRect(QPoint(600, 20), ours->size()));
            // The range goes in before the value, because a scroll bar clamps its value to the
            // range it has at that moment.
            stock->setRange(ours->minimum(), ours->maximum());
            stock->setPageStep(ours->pageStep());
            stock->setValue(ours->value());
            settle();
            // A style may draw a hovered bar differently, which would spoil the comparison for a
            // reason unrelated to the bar itself.
            ASSERT_FALSE(ours->underMouse());
            EXPECT_EQ(ours->grab().toImage(), stock->grab().toImage()) << "value " << value;
        }
        // A search that narrows the rows changes the range; the bar follows.
        table->setRows(rows.mid(0, 40));
        // Makes the view lay out the 40 remaining rows now, so that the range copied to the stock
        // bar below is the new one.
        table->doItemsLayout();
        settle();
        stock->setRange(ours->minimum(), ours->maximum());
        stock->setPageStep(ours->pageStep());
        stock->setValue(ours->value());
        settle();
        EXPECT_EQ(ours->grab().toImage(), stock->grab().toImage());
    }
}

}  // namespace

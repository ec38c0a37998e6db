/*
 * Lays a document's blocks out over pages and paints them on a paged device or into PDF bytes.
 * renderWith works in two passes over one LayoutContext: it first measures the body and deals it
 * out to page frames, then, with the page count known, builds the final headers and footers and
 * paints frame by frame. render runs it without a text layer; toPdf runs it on a memory buffer
 * with one and then reworks the finished bytes, which writePdf stores.
 */
#include "documents/print/print_document.h"

#include "documents/print/page_break_block.h"
#include "documents/print/print_format.h"
#include "documents/print/text_layer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <deque>
#include <vector>

namespace Print {

PageFormat PageFormat::a4(double margin) { return {QSizeF(595.28, 841.89), QMarginsF(margin, margin, margin, margin), false}; }

PageFormat PageFormat::a5(double margin) { return {QSizeF(419.53, 595.28), QMarginsF(margin, margin, margin, margin), false}; }

PageFormat PageFormat::rollOf(double widthMm, double margin) {
    return {QSizeF(widthMm * 72.0 / 25.4, 0), QMarginsF(margin, margin, margin, margin), true};
}

// contentHeight counts for a roll alone. The floor of 1 point keeps a roll page with no content
// and no margins from getting a zero height. ExactMatch turns off Qt's fuzzy matching, which could
// swap a size within a few points of a standard paper for that paper.
QPageSize PageFormat::pageSize(double contentHeight) const {
    const double h = roll ? contentHeight + margins.top() + margins.bottom() : size.height();
    return QPageSize(QSizeF(size.width(), std::max(1.0, h)), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

namespace {

struct PlacedBlock {
    BlockPtr block;
    double height = 0;
};

struct PageFrame {
    std::vector<PlacedBlock> blocks;
};

}  // namespace

Qt::LayoutDirection PrintDocument::languageDirectionNow() { return isArabic() ? Qt::RightToLeft : Qt::LeftToRight; }

bool PrintDocument::render(QPagedPaintDevice* device, QString* error) const {
    return renderWith(device, error, nullptr);
}

bool PrintDocument::renderWith(QPagedPaintDevice* device, QString* error, TextLayer* layer) const {
    const bool english = languageDirection == Qt::LeftToRight;
    // An English page overrides the document's own direction and mirrors its tables; otherwise
    // direction stands and the columns keep their listed order.
    LayoutContext ctx(device, font, english ? Qt::LeftToRight : direction, english);
    ctx.setTextLayer(layer);
    const double width = std::max(1.0, format.size.width() - format.margins.left() - format.margins.right());

    auto partHeight = [&](const PagePart& part, const PageContext& page) {
        if (!part) return 0.0;
        const BlockPtr b = part(page);
        return b ? b->heightFor(ctx, width) : 0.0;
    };

    // Pagination: the page count is not known yet, so headers and footers
    // are measured with the count left at 0 and rebuilt when painted.
    std::vector<PageFrame> pages(1);
    std::deque<BlockPtr> queue;
    for (const BlockPtr& b : body)
        if (b) queue.push_back(b);
    // A roll page is as tall as its content; a page break starts the next one.
    std::vector<double> rollHeights;
    if (format.roll) {
        const PageContext only{1, 1};
        const double frame = partHeight(header, only) + partHeight(footer, only) + (header ? headerGap : 0) +
                             (footer ? footerGap : 0);
        // Each roll page starts from the height of its header, footer and gaps, and grows by each
        // block placed on it: a frame of 40 with blocks of 100 and 60 ends at 200, before the
        // margins that pageSize adds.
        rollHeights.push_back(frame);
        for (const BlockPtr& b : queue) {
            if (dynamic_cast<PageBreakBlock*>(b.get())) {
                pages.emplace_back();
                rollHeights.push_back(frame);
                continue;
            }
            const double h = b->heightFor(ctx, width);
            pages.back().blocks.push_back({b, h});
            rollHeights.back() += h;
        }
    } else {
        auto available = [&](int pageNumber) {
            // The space is worked out anew for each page number, since a header may differ between
            // pages. Its height must not depend on pageCount, though: the painted header would
            // then take another height than the one reserved here.
            const PageContext p{pageNumber, 0};
            const double hh = header ? partHeight(header, p) + headerGap : 0;
            const double fh = footer ? partHeight(footer, p) + footerGap : 0;
            return format.size.height() - format.margins.top() - format.margins.bottom() - hh - fh;
        };
        double space = available(1);
        double y = 0;
        while (!queue.empty()) {
            BlockPtr b = queue.front();
            queue.pop_front();
            const double h = b->heightFor(ctx, width);
            // The tolerance absorbs rounding in the summed heights, so a block that exactly fills
            // the page is not pushed to the next.
            if (y + h <= space + 1e-6) {
                pages.back().blocks.push_back({b, h});
                y += h;
                continue;
            }
            // With space 800 and y at 700, a block of 250 is offered the remaining 100. If it can
            // be cut, the head stays here and the tail goes to the front of the queue, ahead of
            // the blocks after it; if not, the whole block returns to the front and is tried again
            // on a fresh page.
            auto [head, tail] = b->splitAt(ctx, width, space - y);
            if (head) {
                pages.back().blocks.push_back({head, head->heightFor(ctx, width)});
                queue.push_front(tail);
            } else if (y <= 0) {
                // Taller than a whole page and not cut anywhere: it is cut off.
                pages.back().blocks.push_back({b, h});
                // y now lies beyond space, so the next block opens a new page itself. Opening one
                // here would leave a blank last page when nothing follows.
                y += h;
                continue;
            } else {
                queue.push_front(b);
            }
            pages.emplace_back();
            space = available(int(pages.size()));
            y = 0;
        }
    }

    auto pageSizeOf = [&](int i) { return format.pageSize(format.roll ? rollHeights[size_t(i)] : 0); };
    auto setPageSize = [&](int i) {
        device->setPageLayout(QPageLayout(pageSizeOf(i), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Point, QMarginsF(0, 0, 0, 0)));
    };
    // The first page takes its size when the painter begins, so the layout must be set before
    // that.
    setPageSize(0);

    QPainter painter;
    if (!painter.begin(device)) {
        if (error) *error = QStringLiteral("the printer did not accept the document");
        return false;
    }
    const int count = int(pages.size());
    const double k = ctx.deviceScale();
    for (int i = 0; i < count; ++i) {
        // A new page takes the layout set just before it (roll pages differ in height).
        if (i > 0 && format.roll) setPageSize(i);
        if (i > 0 && !device->newPage()) {
            painter.end();
            if (error) *error = QStringLiteral("the printer did not accept a new page");
            return false;
        }
        painter.save();
        // Blocks paint in points; at 1200 dots per inch one point is 1200 / 72, about 16.67 device
        // units. The save and restore around each page keep this factor from multiplying from page
        // to page.
        painter.scale(k, k);
        const PageContext page{i + 1, count};
        const double pageHeight = pageSizeOf(i).size(QPageSize::Point).height();
        double top = format.margins.top();
        const double left = format.margins.left();
        if (header) {
            if (const BlockPtr hb = header(page)) {
                const double h = hb->heightFor(ctx, width);
                hb->paint(ctx, painter, QRectF(left, top, width, h));
                top += h + headerGap;
            }
        }
        for (const PlacedBlock& p : pages[size_t(i)].blocks) {
            p.block->paint(ctx, painter, QRectF(left, top, width, p.height));
            top += p.height;
        }
        if (footer) {
            if (const BlockPtr fb = footer(page)) {
                const double h = fb->heightFor(ctx, width);
                // A roll's footer follows the content directly. On a fixed page it is placed up
                // from the bottom margin, however short the body: height 800, margin 15 and a
                // footer of 20 put its top at 765.
                const double bottom = format.roll ? top + footerGap : pageHeight - format.margins.bottom() - h;
                fb->paint(ctx, painter, QRectF(left, bottom, width, h));
            }
        }
        painter.restore();
        if (layer) layer->endRun(painter);
    }
    // Stays at the previous render's value when the painter could not begin or a page was refused.
    m_pageCount = count;
    if (!painter.end()) {
        if (error) *error = QStringLiteral("the document could not be finished");
        return false;
    }
    return true;
}

namespace {

// Qt's PDF writer gives every page a MediaBox of whole points (a 58 mm roll
// becomes 164 pt wide). The page's own width is written back over it, in
// exactly as many bytes, so that the file's cross-reference offsets hold.
void exactMediaWidth(QByteArray& pdf, double width) {
    static const QByteArray head("/MediaBox [0 0 ");
    // Visits every page's MediaBox and changes its width alone. The new number takes the decimals
    // of the old one: "164.00" becomes "164.41" for a width of 164.41. A result of another length
    // is not written, as it would shift the bytes after it.
    for (qsizetype at = pdf.indexOf(head); at >= 0; at = pdf.indexOf(head, at + 1)) {
        const qsizetype start = at + head.size();
        const qsizetype end = pdf.indexOf(' ', start);
        if (end < 0) return;
        const QByteArray written = pdf.mid(start, end - start);
        const int dot = int(written.indexOf('.'));
        const int decimals = dot < 0 ? 0 : int(written.size()) - dot - 1;
        const QByteArray exact = QByteArray::number(width, 'f', decimals);
        if (exact.size() == written.size()) pdf.replace(start, written.size(), exact);
    }
}

}  // namespace

QByteArray PrintDocument::toPdf() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Every run of text is marked with its text as it reads (text_layer.h).
    TextLayer layer;
    {
        // The inner scope destroys the writer before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("NAVO"));
        writer.setResolution(1200);
        if (!renderWith(&writer, nullptr, &layer)) return {};
    }
    QByteArray pdf = layer.write(buffer.data());
    exactMediaWidth(pdf, format.size.width());
    return pdf;
}

bool PrintDocument::writePdf(const QString& path, QString* error) const {
    const QByteArray pdf = toPdf();
    if (pdf.isEmpty()) {
        if (error) *error = QStringLiteral("the document could not be written");
        return false;
    }
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves an
    // existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit()) return true;
    if (error) *error = file.errorString();
    return false;
}

}  // namespace Print

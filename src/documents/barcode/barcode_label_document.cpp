#include "documents/barcode/barcode_label_document.h"

#include "core/localization/my_translation.h"
#include "documents/barcode/code128_block.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/text_layer.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

// The barcode text under the symbol, spaced one point per letter. Each
// sign is placed on its own: a font's letter spacing is scaled by the PDF
// writer's resolution (at 1200 dpi one point became more than twelve), and a
// gap below a tenth of the size keeps the digits one word for text readers.
class SpacedLabelText : public Print::Block {
public:
    SpacedLabelText(QString text, double size) : m_text(std::move(text)), m_size(size) {}

    double naturalWidth(Print::LayoutContext& ctx) override { return width(ctx); }
    double heightFor(Print::LayoutContext& ctx, double) override {
        const QFontMetricsF fm(font(ctx), ctx.device());
        return fm.height() / ctx.deviceScale();
    }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        const double s = ctx.deviceScale();
        const QFont f = font(ctx);
        const QFontMetricsF fm(f, ctx.device());
        painter.save();
        painter.translate(rect.topLeft());
        painter.scale(1 / s, 1 / s);
        painter.setFont(f);
        painter.setPen(Qt::black);
        // Left to right whatever the page's direction: a barcode reads so.
        double x = (rect.width() - width(ctx)) / 2 * s;
        Print::paintTextRun(ctx, painter, m_text, [&] {
            for (const QChar ch : m_text) {
                painter.drawText(QPointF(x, fm.ascent()), QString(ch));
                x += fm.horizontalAdvance(ch) + kSpacing * s;
            }
        });
        painter.restore();
    }

private:
    static constexpr double kSpacing = 1.0;  // points between letters

    double width(Print::LayoutContext& ctx) const {
        const QFontMetricsF fm(font(ctx), ctx.device());
        double w = 0;
        for (const QChar ch : m_text) w += fm.horizontalAdvance(ch);
        return w / ctx.deviceScale() + kSpacing * std::max<qsizetype>(0, m_text.size() - 1);
    }
    QFont font(Print::LayoutContext& ctx) const {
        QFont f(ctx.font().family);
        f.setPointSizeF(m_size);
        f.setStyleStrategy(QFont::PreferOutline);
        return f;
    }

    QString m_text;
    double m_size;
};

Print::BlockPtr labelBlock(const BarcodeLabel& label, int copy, int copies) {
    using namespace Print;
    const QColor lightGrey = KitPalette::neutral82;
    const QString name = translateDatabase(label.nameAr, label.nameEn);
    Blocks parts = {
        rule(1, lightGrey),
        gap(5),
        text(txt("99") + QStringLiteral(" : #") + label.id, {.size = 10, .color = KitPalette::Material::grey800},
             {.align = Qt::AlignHCenter}),
        gap(5),
        gap(5),
        text(name, {.size = 12}, {.align = Qt::AlignHCenter, .maxLines = 3}),
        gap(5),
        gap(5),
        aligned(Code128Block::make(label.barcode), Qt::AlignHCenter),
        gap(5),
        aligned(std::make_shared<SpacedLabelText>(label.barcode, 9), Qt::AlignHCenter),
        gap(5),
        rule(1, lightGrey),
    };
    if (copies >= 2) {
        parts.append(gap(3));
        parts.append(text(QStringLiteral("%1 %2 %3 %4").arg(txt("1865")).arg(copy).arg(txt("271")).arg(copies),
                          {.size = 7, .color = KitPalette::Material::grey600}, {.align = Qt::AlignHCenter}));
    }
    parts.append(gap(10));
    return column(parts);
}

// Every label of one print is as high as the others, so one measured label
// gives the page height and each label fills exactly one page.
double labelHeight(const Print::BlockPtr& label, const Print::PrintFont& font, double width) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    Print::LayoutContext ctx(&writer, font, Qt::RightToLeft);
    return label->heightFor(ctx, width);
}

}  // namespace

namespace BarcodeLabelDocument {

Print::PrintDocument build(const BarcodeLabel& label, int copies) {
    Print::PrintDocument doc;
    doc.font = PrintHelper::loadArabicFont();
    doc.title = QStringLiteral("barcode_") + label.id;
    doc.direction = Qt::RightToLeft;
    const Print::PageFormat roll = Print::PageFormat::rollOf(58, kMargin);
    const double width = roll.size.width() - 2 * kMargin;
    for (int copy = 1; copy <= copies; ++copy) doc.body.append(labelBlock(label, copy, copies));
    const double h = doc.body.isEmpty() ? 0 : labelHeight(doc.body.first(), doc.font, width);
    // A little slack for a printer whose resolution rounds a line higher; two
    // labels never fit one page.
    doc.format = Print::PageFormat{QSizeF(roll.size.width(), std::ceil(h) + 2 * kMargin + 2),
                                   QMarginsF(kMargin, kMargin, kMargin, kMargin), false};
    return doc;
}

}  // namespace BarcodeLabelDocument

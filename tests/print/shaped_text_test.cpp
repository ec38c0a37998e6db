#include "documents/print/print_helper.h"
#include "documents/print/shaped_text.h"
#include "support/navo_test.h"

#include <QBuffer>
#include <QPdfWriter>

#include <memory>

namespace {

// The face as the plain cells set it: the document's size divided by the
// writer's units per point, at the writer's resolution.
QFont cellFace(const Print::PrintFont& family, double size, bool bold, double scale) {
    QFont f(family.family);
    f.setPointSizeF(size / scale);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

}  // namespace

// Figures are set from the face's glyphs without the shaper; they must come
// out exactly as the shaper sets them (same glyphs, same places, same width),
// or a column of amounts would print or read back differently from its names.
TEST(ShapedText, FiguresTakeTheShapersGlyphsAndPlaces) {
    const Print::PrintFont family = PrintHelper::loadArabicFont();
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    const double scale = writer.logicalDpiX() / 72.0;
    const QStringList texts{QStringLiteral("7"), QStringLiteral("10.00"), QStringLiteral("1,234,567.89"),
                            QStringLiteral("1000"), QStringLiteral("0.5")};
    for (const bool bold : {false, true})
        for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
            const QFont face = cellFace(family, 9, bold, scale);
            const auto faceKey = std::make_shared<const QFont>(face);
            Print::ShapedTexts cache;
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString() + (bold ? " bold" : "") + (direction == Qt::RightToLeft ? " rtl" : " ltr"));
                const auto quick = cache.line(faceKey, face, &writer, text, direction);
                const auto shaped = Print::ShapedTexts::shape(face, &writer, text, direction);
                ASSERT_FALSE(quick->layout);
                ASSERT_TRUE(shaped->layout);
                const QList<QGlyphRun> runs = shaped->layout->lineAt(0).glyphRuns();
                ASSERT_EQ(quick->runs.size(), 1);
                ASSERT_EQ(runs.size(), 1);
                EXPECT_DOUBLE_EQ(quick->width, shaped->width);
                EXPECT_GT(quick->width, 0.0);
                // The figures as the shaper places them, then the blank that
                // parts them from the next text (drawn after a shaped line too).
                QList<quint32> glyphs = quick->runs.front().glyphIndexes();
                QList<QPointF> places = quick->runs.front().positions();
                ASSERT_EQ(glyphs.size(), runs.front().glyphIndexes().size() + 1);
                EXPECT_EQ(glyphs.takeLast(), runs.front().rawFont().glyphIndexesForString(QStringLiteral(" ")).value(0));
                EXPECT_LE(places.takeLast().x(), quick->width);
                EXPECT_EQ(glyphs, runs.front().glyphIndexes());
                EXPECT_EQ(places, runs.front().positions());
                EXPECT_EQ(quick->runs.front().rawFont().familyName(), runs.front().rawFont().familyName());
                EXPECT_DOUBLE_EQ(quick->runs.front().rawFont().pixelSize(), runs.front().rawFont().pixelSize());
            }
        }
}

/*
 * Checks how a text line becomes a black and white image of a given dot width, and how that image
 * is encoded into raster commands. Wording can't be read back from dots, so the tests measure
 * where the ink lies, how much there is and how tall the image is, mostly by comparing two
 * renderings. The last one sends an image through the encoder and the stream parser and compares
 * every dot.
 */
#include "core/services/bluetooth/escpos_raster.h"
#include "support/receipt_stream.h"
#include "support/navo_test.h"

namespace {

class EscPosRasterTest : public NavoTest {};

TEST_F(EscPosRasterTest, AlignmentCodesPlaceTheLineOnThePaper) {
    struct Case {
        int align;
        const char* where;
    };
    for (const Case& c : {Case{EscPosRaster::Left, "left"}, Case{EscPosRaster::Center, "centre"},
                          Case{EscPosRaster::Right, "right"}}) {
        SCOPED_TRACE(c.where);
        const QImage line = EscPosRaster::renderLine(QStringLiteral("تم الاختبار بنجاح!"), 384, 1, c.align);
        ASSERT_EQ(line.width(), 384);
        const auto [first, last] = inkSpan(line);
        ASSERT_GE(first, 0);
        // Columns run from 0 to 383, so ink that ends at column 380 leaves a right gap of 3.
        const int leftGap = first, rightGap = 383 - last;
        if (c.align == EscPosRaster::Left) {
            EXPECT_LT(leftGap, 8);
        } else if (c.align == EscPosRaster::Right) {
            EXPECT_LT(rightGap, 8);
        } else {
            // The two gaps may differ a little, since the ink of a line rarely fills its measured
            // width evenly.
            EXPECT_LT(std::abs(leftGap - rightGap), 12);
        }
    }
}

TEST_F(EscPosRasterTest, SizeCodesMakeBoldAndLargerLines) {
    const QString text = QStringLiteral("اختبار الطباعة");
    const QImage normal = EscPosRaster::renderLine(text, 384, EscPosRaster::Normal, 0);
    const QImage bold = EscPosRaster::renderLine(text, 384, EscPosRaster::Bold, 0);
    const QImage medium = EscPosRaster::renderLine(text, 384, EscPosRaster::MediumBold, 0);
    EXPECT_EQ(bold.height(), normal.height());
    // Bold must have over a tenth more ink, worked in whole numbers: 1000 dots in the normal line
    // ask for more than 1100. The height stays the same, so the extra ink comes from thicker
    // strokes, not larger letters.
    EXPECT_GT(inkInColumns(bold, 0, 384), inkInColumns(normal, 0, 384) * 11 / 10);
    EXPECT_GT(medium.height(), normal.height());
    EXPECT_GT(inkSpan(medium).second - inkSpan(medium).first, inkSpan(bold).second - inkSpan(bold).first);
}

TEST_F(EscPosRasterTest, LinesReadInTheirOwnDirection) {
    // Left-aligned, the leftmost dots are the part that ends an Arabic line
    // and the part that starts an English one.
    struct Case {
        QString line;
        QString leftPart;
    };
    // The third line starts with digits, yet it must still run right to left because its letters
    // are Arabic; "شاي" then ends up at the left edge.
    for (const Case& c : {Case{QStringLiteral("شاي 125"), QStringLiteral("125")},
                          Case{QStringLiteral("Tea 125"), QStringLiteral("Tea")},
                          Case{QStringLiteral("125 شاي"), QStringLiteral("شاي")}}) {
        SCOPED_TRACE(c.line.toStdString());
        const QImage whole = EscPosRaster::renderLine(c.line, 384, 0, EscPosRaster::Left);
        const QImage part = EscPosRaster::renderLine(c.leftPart, 384, 0, EscPosRaster::Left);
        // The loop below reads both images at the same row, so they have to be equally tall.
        ASSERT_EQ(whole.height(), part.height());
        // One past the last inked column of the part, so only the stretch it covers is compared
        // and the rest of the whole line is ignored.
        const int end = inkSpan(part).second + 1;
        // Counts dots black in both images against dots black in either. Blank paper counts in
        // neither, as it would make any two lines look alike.
        int same = 0, inked = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < end; ++x) {
                inked += part.pixelIndex(x, y) | whole.pixelIndex(x, y);
                same += part.pixelIndex(x, y) & whole.pixelIndex(x, y);
            }
        ASSERT_GT(inked, 0);
        // At least nine tenths must agree, without division: of 500 inked dots, 451 or more have
        // to match. Small differences in letter edges are allowed.
        EXPECT_GT(same * 10, inked * 9);
    }
}

TEST_F(EscPosRasterTest, ALongLineWrapsInsteadOfLosingText) {
    const QString words = QStringLiteral("صنف طويل الاسم جدا ");
    const QImage one = EscPosRaster::renderLine(words, 384, 0, 0);
    // Six copies can't fit on one line of 384 dots; at least three times the height shows that the
    // text went on to further lines and was not cut off.
    const QImage many = EscPosRaster::renderLine(words.repeated(6).trimmed(), 384, 0, 0);
    EXPECT_GE(many.height(), one.height() * 3);
}

TEST_F(EscPosRasterTest, EncodedBandsReadBackAsTheSameImage) {
    const QImage line = EscPosRaster::renderLine(QStringLiteral("فاتورة #17"), 576, 2, 1);
    // Small bands force several commands; together they hold every row.
    const QList<ReceiptCommand> bands = parseReceiptStream(EscPosRaster::encode(line, 7));
    // Rounds up, so a shorter last band is counted: 20 rows in bands of 7 give (20 + 6) / 7 = 3,
    // holding 7, 7 and 6.
    ASSERT_EQ(bands.size(), (line.height() + 6) / 7);
    // Runs on through all bands while y starts again in each, so every band is compared with its
    // own rows of the source image.
    int row = 0;
    for (const ReceiptCommand& band : bands) {
        ASSERT_EQ(band.kind, ReceiptCommand::Raster);
        ASSERT_EQ(band.widthBytes, 72);
        for (int y = 0; y < band.image.height(); ++y, ++row)
            for (int x = 0; x < 576; ++x)
                ASSERT_EQ(band.image.pixelIndex(x, y), line.pixelIndex(x, row)) << x << "," << row;
    }
    // The dots above are compared only for rows that arrived, so this makes sure that none is
    // missing at the end.
    EXPECT_EQ(row, line.height());
}

}  // namespace

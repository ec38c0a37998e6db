#include "documents/print/print_document.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_helper.h"
#include "documents/print/text_layer.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace {

class PrintEngineTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        font = PrintHelper::loadArabicFont();
    }
    Print::PrintFont font;
};

Print::BlockPtr engineTable(int rows, bool repeatHeader) {
    using namespace Print;
    QList<TableRow> body;
    for (int i = 1; i <= rows; ++i)
        body.append({{cell(QStringLiteral("%1.00").arg(i), {}), cell(QStringLiteral("بند %1").arg(i), {}), cell(QString::number(i), {})}});
    return table({.columnShares = {1, 3, 0.5},
                  .headerRows = {{{cell(QStringLiteral("المبلغ"), {}), cell(QStringLiteral("البيان"), {}), cell(QStringLiteral("#"), {})}}},
                  .repeatHeader = repeatHeader,
                  .rows = body});
}

// A text painted as a block of its own may paint it: the painter moved to
// the block's corner and perhaps scaled, the text in the ink it is given.
class MovedInkText : public Print::Block {
public:
    MovedInkText(QString text, QColor ink, double scale) : m_text(std::move(text)), m_ink(ink), m_scale(scale) {}
    double naturalWidth(Print::LayoutContext&) override { return 300; }
    double heightFor(Print::LayoutContext&, double) override { return 20; }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        const double s = ctx.deviceScale();
        painter.save();
        painter.translate(rect.topLeft());
        painter.scale(m_scale / s, m_scale / s);
        QFont face = Print::faceOf(ctx.font());
        face.setPointSizeF(10 / m_scale);
        painter.setFont(QFont(face, ctx.device()));
        painter.setPen(m_ink);
        Print::paintTextRun(ctx, painter, m_text, [&] { painter.drawText(QPointF(0, 14 * s / m_scale), m_text); });
        painter.restore();
    }

private:
    QString m_text;
    QColor m_ink;
    double m_scale;
};

}  // namespace

TEST_F(PrintEngineTest, LongTableBreaksBetweenRowsAndRepeatsItsHeaderOnlyWhenAsked) {
    for (const bool repeat : {true, false}) {
        SCOPED_TRACE(repeat ? "repeated header" : "header once");
        Print::PrintDocument doc;
        doc.font = font;
        doc.body = {engineTable(120, repeat)};
        const QStringList pages = PdfText::pages(doc.toPdf());
        ASSERT_GE(pages.size(), 3);
        EXPECT_EQ(doc.pageCount(), pages.size());
        for (qsizetype p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages.at(p).contains(QStringLiteral("البيان")), repeat || p == 0) << "page " << p + 1;
        // Every row is printed once, in order, across the pages.
        QList<int> seen;
        auto it = QRegularExpression(QStringLiteral("بند\\s*(\\d+)")).globalMatch(pages.join(QLatin1Char('\n')));
        while (it.hasNext()) seen.append(it.next().captured(1).toInt());
        QList<int> expected(120);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(seen, expected);
    }
}

// The Arabic page: rows from the right, a table's columns from the left in
// the order listed; the English page is its mirror.
TEST_F(PrintEngineTest, TheEnglishPageIsTheMirrorOfTheArabicOne) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        using namespace Print;
        PrintDocument doc;
        doc.font = font;
        // Each text in a column of its own: two runs of the text layer, each where it is drawn.
        doc.body = {row(Blocks{column({text(QStringLiteral("First"))}), column({text(QStringLiteral("Second"))})},
                        Spread::SpaceBetween),
                    table({.columnShares = {1, 1}, .rows = {{{cell(QStringLiteral("Left"), {}), cell(QStringLiteral("Right"), {})}}}})};
        const QByteArray pdf = doc.toPdf();
        const QString page = PdfText::text(pdf);
        const bool arabic = lang == QLatin1String("ar");
        EXPECT_EQ(PdfText::boxOf(pdf, QStringLiteral("First")).left() > PdfText::boxOf(pdf, QStringLiteral("Second")).left(), arabic);
        const QString tableLine = PdfText::lineWith(page, QStringLiteral("Left"));
        EXPECT_EQ(tableLine.indexOf(QStringLiteral("Left")) < tableLine.indexOf(QStringLiteral("Right")), arabic)
            << qPrintable(tableLine);
    }
}

TEST_F(PrintEngineTest, AlignmentFollowsTheRightToLeftPage) {
    using namespace Print;
    struct Case {
        Qt::Alignment align;
        int expected;  // -1 left, 0 centre, 1 right
    };
    const QList<Case> cases{{Qt::AlignLeading, 1}, {Qt::AlignTrailing, -1}, {Qt::AlignHCenter, 0},
                            {Qt::AlignLeft | Qt::AlignAbsolute, -1}, {Qt::AlignRight | Qt::AlignAbsolute, 1}};
    for (const Case& c : cases) {
        PrintDocument doc;
        doc.font = font;
        doc.body = {text(QStringLiteral("Marker"), {.size = 12}, {.align = c.align})};
        const QRectF at = PdfText::boxOf(doc.toPdf(), QStringLiteral("Marker"));
        ASSERT_FALSE(at.isNull());
        // The A4 page is 595 points wide with 15-point margins.
        const double centre = at.center().x();
        const int side = centre < 150 ? -1 : (centre > 445 ? 1 : 0);
        EXPECT_EQ(side, c.expected) << int(c.align) << ": " << centre;
        if (c.expected == 1) {
            EXPECT_NEAR(at.right(), 580.28, 2);
        } else if (c.expected == -1) {
            EXPECT_NEAR(at.left(), 15, 2);
        }
    }
}

TEST_F(PrintEngineTest, RollPaperIsAsHighAsItsContent) {
    using namespace Print;
    QList<double> heights;
    for (const int lines : {3, 30}) {
        PrintDocument doc;
        doc.font = font;
        doc.format = PageFormat::rollOf(58, 8);
        Blocks body;
        for (int i = 0; i < lines; ++i) body.append(text(QStringLiteral("سطر %1").arg(i)));
        doc.body = body;
        const QByteArray pdf = doc.toPdf();
        EXPECT_EQ(PdfText::pageCount(pdf), 1);
        const QSizeF size = PdfText::pageSizePoints(pdf);
        EXPECT_NEAR(size.width(), 164.41, 0.6);
        heights.append(size.height());
    }
    EXPECT_GT(heights.at(1), heights.at(0) * 5);
}

TEST_F(PrintEngineTest, ArabicWordsWithLamAlefReadBack) {
    using namespace Print;
    PrintDocument doc;
    doc.font = font;
    doc.body = {text(QStringLiteral("الإجمالي لا غير الأول"))};
    const QString page = PdfText::text(doc.toPdf());
    for (const QString& w : {QStringLiteral("الإجمالي"), QStringLiteral("لا"), QStringLiteral("غير"), QStringLiteral("الأول")})
        EXPECT_TRUE(page.contains(w)) << qPrintable(w) << " in " << qPrintable(page);
}

// A label and its number read in their order in every ink a text is given,
// a see-through one too, wherever the painter stands and however it is scaled.
TEST_F(PrintEngineTest, ALabelReadsInItsOrderInEveryInk) {
    const QString label = QStringLiteral("الرقم الضريبي: 310122393500003");
    for (const double scale : {1.0, 2.0})
    for (const QColor& ink : {QColor(Qt::black), QColor(31, 58, 110, 170), QColor(255, 255, 255, 178)}) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(ink.name(QColor::HexArgb)).arg(scale).toStdString());
        Print::PrintDocument doc;
        doc.font = font;
        doc.body = {Print::gap(30), std::make_shared<MovedInkText>(label, ink, scale)};
        const QString page = PdfText::text(doc.toPdf());
        EXPECT_TRUE(page.contains(label)) << qPrintable(page);
    }
}

TEST_F(PrintEngineTest, BlocksInsideAColumnFlowOnAndAnUncuttableGiantGetsAPageOfItsOwn) {
    using namespace Print;
    PrintDocument doc;
    doc.font = font;
    doc.body = {column({text(QStringLiteral("Opening")), engineTable(80, false)}),
                box(text(QStringLiteral("Giant")), {.height = 2000}),
                text(QStringLiteral("Closing"))};
    const QStringList pages = PdfText::pages(doc.toPdf());
    ASSERT_GE(pages.size(), 4);
    QList<int> seen;
    auto it = QRegularExpression(QStringLiteral("بند\\s*(\\d+)")).globalMatch(pages.join(QLatin1Char('\n')));
    while (it.hasNext()) seen.append(it.next().captured(1).toInt());
    QList<int> expected(80);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(seen, expected);
    const qsizetype giant = pages.indexOf(QRegularExpression(QStringLiteral("(?s).*Giant.*")));
    ASSERT_GE(giant, 1);
    EXPECT_FALSE(pages.at(giant).contains(QStringLiteral("بند")));
    EXPECT_TRUE(pages.at(giant + 1).contains(QStringLiteral("Closing")));
}

// A framed table longer than a page goes on in a frame on the next pages:
// every row is printed once.
TEST_F(PrintEngineTest, AFramedLongTableGoesOnOverPagesWithoutLosingRows) {
    Print::PrintDocument doc;
    doc.font = font;
    doc.body = {Print::gap(40), Print::box(engineTable(120, false), {.padding = Print::Edges::all(6), .border = Qt::black,
                                                                     .borderWidth = 0.5, .radius = 4})};
    const QByteArray pdf = doc.toPdf();
    EXPECT_GT(PdfText::pageCount(pdf), 1);
    const QString all = PdfText::text(pdf);
    for (const int row : {1, 60, 119, 120}) {
        const QRegularExpression line(QStringLiteral("\\b%1\\.00\\b").arg(row));
        EXPECT_EQ(all.count(line), 1) << row;
    }
}

// Figures and their separators, signed amounts and labels side by side in a
// row of cells: each cell reads whole and in its column's place, on a page
// of either direction (the English page mirrors the columns).
TEST_F(PrintEngineTest, ARowOfFiguresReadsCellByCellInBothLanguages) {
    const QStringList cells{QStringLiteral("1,230.50"), QStringLiteral("2026-03-01"), QStringLiteral("12:30"),
                            QStringLiteral("-75.50"), QStringLiteral("15%"), QStringLiteral("#7"), QStringLiteral("0.00")};
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        Print::Blocks row;
        for (const QString& c : cells) row.append(Print::cell(c, {}));
        // A list's amount, isolated as the registers' papers print it.
        row.append(Print::plainCell(QStringLiteral("\u20664,500.25\u2069"), {}, 4));
        Print::PrintDocument doc;
        doc.font = font;
        doc.body = {Print::table({.columnShares = QList<double>(row.size(), 1.0), .rows = {{row}}})};
        const QString line = PdfText::lineWith(PdfText::text(doc.toPdf()), cells.first());
        QStringList expected = cells + QStringList{QStringLiteral("4,500.25")};
        if (lang == QLatin1String("en")) std::reverse(expected.begin(), expected.end());
        QString why;
        EXPECT_TRUE(PdfText::inOrder(line, expected, &why))
            << qPrintable(why) << "\n" << qPrintable(line);
    }
}

// Words and figures side by side, in a table's cells and in a long list's
// plain cells, a row's last cell a word so that every page ends on one:
// each text reads back whole, in its cell's place (mirrored on the English
// page), on every page.
TEST_F(PrintEngineTest, WordsAndFiguresSideBySideReadCellByCellOnEveryPage) {
    using MakeCell = Print::BlockPtr (*)(const QString&);
    const std::pair<const char*, MakeCell> kinds[] = {
        {"table cells", [](const QString& t) { return Print::cell(t, {}); }},
        {"plain cells", [](const QString& t) { return Print::plainCell(t, {}, 4); }}};
    for (const auto& [kind, make] : kinds) {
        for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
            SCOPED_TRACE(std::string(kind) + " " + lang.toStdString());
            setLanguage(lang);
            auto listed = [](int i) {
                return QStringList{QStringLiteral("بند %1").arg(i), QStringLiteral("كرتون"), QStringLiteral("%1.50").arg(i),
                                   QString::number(i * 3), QStringLiteral("رف أ"), QStringLiteral("Box (%1)").arg(i)};
            };
            auto cellsOf = [&listed, &lang](int i) {
                QStringList out = listed(i);
                if (lang == QLatin1String("en")) std::reverse(out.begin(), out.end());
                return out;
            };
            QList<Print::TableRow> rows;
            for (int i = 1; i <= 90; ++i) {
                Print::Blocks row;
                for (const QString& c : listed(i)) row.append(make(c));
                rows.append({row});
            }
            Print::PrintDocument doc;
            doc.font = font;
            doc.body = {Print::table({.columnShares = {2, 1, 1, 1, 1, 1}, .rows = rows})};
            const QStringList pages = PdfText::pages(doc.toPdf());
            ASSERT_GE(pages.size(), 2);
            const QString all = pages.join(QLatin1Char('\n'));
            for (int i = 1; i <= 90; ++i) {
                const QString line = PdfText::lineWith(all, QStringLiteral("Box (%1)").arg(i));
                QString why;
                EXPECT_TRUE(PdfText::inOrder(line, cellsOf(i), &why))
                    << "row " << i << ": " << qPrintable(why) << "\n" << qPrintable(line);
            }
        }
    }
}

// A cell's text too wide for its column even at its smallest size is cut
// at the cell's edge; it never runs over the cell beside it.
TEST_F(PrintEngineTest, ATextTooWideForItsCellIsCutAtItsEdge) {
    const QString wide(80, QLatin1Char('W'));
    Print::PrintDocument doc;
    doc.font = font;
    doc.body = {Print::table({.columnShares = {1, 3}, .borderWidth = 0,
                              .rows = {{{Print::cell(wide, {}), Print::cell(QString(), {})}}}})};
    const QByteArray pdf = doc.toPdf();
    const QRectF at = PdfText::boxOf(pdf, wide);
    ASSERT_FALSE(at.isNull());
    // The A4 page is 595 points wide with 15-point margins: the first column ends at 156.
    const double scale = 2.0;
    const QImage page = PdfText::render(pdf, 0, scale);
    const QRect beside = QRectF(QPointF(160, at.top()), QPointF(575, at.bottom())).toAlignedRect();
    const QImage past = page.copy(QRect(beside.topLeft() * scale, beside.size() * scale));
    EXPECT_EQ(PdfText::pixelsNear(past, Qt::black, 120), 0);
    const QImage inside = page.copy(QRect(QPoint(20, int(at.top())) * scale, QSize(130, int(at.height())) * scale));
    EXPECT_GT(PdfText::pixelsNear(inside, Qt::black, 120), 0);
}

#pragma once

// The layout engine of printed documents: small blocks that measure
// themselves and paint with QPainter and QTextLayout on any paint device
// (QPdfWriter in the core, QPrinter in the interface library).
//
// Usage:
//   using namespace Print;               // inside a function, never at file scope
//   PrintDocument doc;                   // print_document.h
//   doc.format = PageFormat::a4(15);
//   doc.font = PrintHelper::loadArabicFont();
//   doc.footer = [](const PageContext& p) { return text(QString("%1/%2").arg(p.pageNumber).arg(p.pageCount)); };
//   doc.body = {text("عنوان", {.size = 13, .bold = true}),
//               gap(10),
//               table({.columnShares = {1.6, 3, 0.5},
//                      .headerRows = {{.cells = {cell("Total", hs), cell("Item", hs), cell("#", hs)},
//                                      .background = QColor("#1F3A6E")}},
//                      .repeatHeader = true,
//                      .rows = rows})};
//   QByteArray pdf = doc.toPdf();
//
// Geometry is in points (1/72 inch). A paper is written once, as its Arabic
// page shows it. Pages are right to left: the first item of a row stands at
// the right, Qt::AlignLeading means the right edge (Qt::AlignAbsolute makes
// Left/Right literal). A table's columns are the exception: they run from
// its left edge in the order listed. The English page runs left to right,
// the first item of a row at the left and its tables' columns mirrored
// (PrintDocument::direction). A text's own
// reading direction comes from its first strong letter (Arabic right to
// left, English and bare numbers left to right); isolate a value set inside
// an Arabic line (ltrIsolate, core/localization/bidi_text.h) to keep it whole.
//
// Blocks are shared, immutable once built, and cache their text layouts, so
// a block can be measured for pagination and painted without shaping twice.
// Use a block in one document only.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include "core/constant/kit_palette.h"

class QPainter;
class QPaintDevice;
class QRectF;

namespace Print {

// The document face, registered with the font database (PrintHelper::loadArabicFont).
struct PrintFont {
    QString family{};
    bool isNull() const { return family.isEmpty(); }
};

// The document face as a font to draw with: the Arabic family, then the
// installed Noto Sans for Latin letters, signs and figures it lacks, so
// that "-" or "%" in an Arabic line and "PO-1" in a Latin one come from
// the same face (each face a document uses is embedded in its PDF).
QFont faceOf(const PrintFont& font);

struct TextStyle {
    double size = 9;
    bool bold = false;
    QColor color = Qt::black;
};

struct TextOptions {
    Qt::Alignment align = Qt::AlignLeading;
    // 0: as many lines as the text needs; otherwise wrap into at most this many.
    int maxLines = 0;
    // One line, cut off at the block's edges (the start of the text stays visible).
    bool clip = false;
};

struct Edges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    static Edges all(double v) { return {v, v, v, v}; }
    static Edges symmetric(double horizontal, double vertical) { return {horizontal, vertical, horizontal, vertical}; }
    double width() const { return left + right; }
    double height() const { return top + bottom; }
};

class ShapedTexts;  // shaped_text.h
class TextLayer;    // text_layer.h

// What every block measures and paints against: the device whose font
// metrics text is shaped for, the document's face and its direction.
class LayoutContext {
public:
    LayoutContext(QPaintDevice* device, PrintFont font, Qt::LayoutDirection direction = Qt::RightToLeft,
                  bool mirrorsTables = false)
        : m_device(device), m_font(std::move(font)), m_direction(direction), m_mirrorsTables(mirrorsTables) {}
    QPaintDevice* device() const { return m_device; }
    const PrintFont& font() const { return m_font; }
    Qt::LayoutDirection direction() const { return m_direction; }
    // A table lays its columns out from the right edge in the order listed
    // (a page that follows an English interface: the mirror of its Arabic copy).
    bool mirrorsTables() const { return m_mirrorsTables; }
    // Left/Right/HCenter for a horizontal alignment in this direction.
    Qt::Alignment horizontal(Qt::Alignment a) const;
    // Device units per point.
    double deviceScale() const;
    // Texts shaped during this layout, kept for the cells that repeat them
    // (one document's prices, quantities and units); gone with the context.
    ShapedTexts& shapedTexts();
    // The text layer of the PDF being written, which every text block
    // paints its runs through (paintTextRun); null on other devices.
    TextLayer* textLayer() const { return m_textLayer; }
    void setTextLayer(TextLayer* layer) { m_textLayer = layer; }

private:
    QPaintDevice* m_device;
    PrintFont m_font;
    Qt::LayoutDirection m_direction;
    bool m_mirrorsTables = false;
    std::shared_ptr<ShapedTexts> m_shaped;
    TextLayer* m_textLayer = nullptr;
};

class Block;
using BlockPtr = std::shared_ptr<Block>;
using Blocks = QList<BlockPtr>;

class Block {
public:
    virtual ~Block() = default;
    // The width the block takes when nothing stretches it.
    virtual double naturalWidth(LayoutContext& ctx) = 0;
    virtual double heightFor(LayoutContext& ctx, double width) = 0;
    // rect: the block's place in points (painter coordinates are points).
    virtual void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) = 0;
    // Cuts the block so that its first part fits into height; {nullptr, nullptr}
    // when it cannot be cut there (it then moves to the next page whole).
    virtual std::pair<BlockPtr, BlockPtr> splitAt(LayoutContext& ctx, double width, double height);
    // The text the block shows when it shows text alone (a text, or one in a
    // box or an alignment); empty for a spacer; nullopt for anything else. A
    // row of such blocks (a label and its value) is one run of the PDF's
    // text layer, read in the row's order.
    virtual std::optional<QString> shownText() const { return std::nullopt; }
};

// --- builders ----------------------------------------------------------------

BlockPtr text(const QString& text, TextStyle style = {}, TextOptions options = {});

// Children one under another. Without a horizontal flag in align every child
// takes the full width; with one, each keeps its natural width and stands
// there (Qt::AlignHCenter centres them).
BlockPtr column(Blocks children, Qt::Alignment align = {});

enum class Spread { Start, End, Center, SpaceBetween, SpaceAround };
struct RowItem {
    BlockPtr block{};
    double flex = 0;  // > 0: shares the width left over by the others in this proportion
};
// Items side by side, the first at the start (right) edge.
BlockPtr row(QList<RowItem> items, Spread spread = Spread::Start, Qt::Alignment vertical = Qt::AlignVCenter);
// Every item with flex 0.
BlockPtr row(const Blocks& items, Spread spread = Spread::Start, Qt::Alignment vertical = Qt::AlignVCenter);

struct BoxStyle {
    Edges padding{};
    QColor background{};  // invalid: no fill
    QColor border{};      // invalid or borderWidth 0: no border
    double borderWidth = 0;
    double radius = 0;
    double width = 0;   // 0: as wide as the parent gives (natural width: the child's + padding)
    double height = 0;  // 0: as high as the child needs
    // Vertical flags place the child inside a taller box; a horizontal flag
    // keeps the child at its natural width there instead of stretching it.
    Qt::Alignment align = Qt::AlignTop;
};
BlockPtr box(BlockPtr child, BoxStyle style);

BlockPtr gap(double height);
BlockPtr hgap(double width);
// A horizontal line; length 0 stretches to the width given.
BlockPtr rule(double thickness, QColor color, double length = 0);
// The image scaled to fit width × height (aspect kept), centred; a null image paints nothing.
BlockPtr image(const QImage& image, double width, double height);
// Keeps child at its natural width and places it in the width given.
BlockPtr aligned(BlockPtr child, Qt::Alignment align);

// A table cell's usual content: padded text, vertically centred.
BlockPtr cell(const QString& text, TextStyle style, Edges padding = Edges::all(5),
              TextOptions options = {Qt::AlignHCenter, 0, true});

struct TableRow {
    Blocks cells{};       // left to right on the Arabic page, one per column
    QColor background{};  // invalid: none
    // Cells that stand in the order listed from the left on every page (a
    // label in one column and its figure in the next); on a mirrored page
    // they take the mirrored columns from the left.
    bool readsFromTheLeft = false;
};
struct TableSpec {
    QList<double> columnShares{};  // left to right; each column takes its share of the width
    double borderWidth = 0.5;    // every outer and inner line; 0: none
    QColor borderColor = KitPalette::navy;
    QList<TableRow> headerRows{};
    // A table broken across pages shows its header rows again on every page.
    bool repeatHeader = false;
    QList<TableRow> rows{};
    // Columns listed in reading order from the left on every page: the
    // English page does not mirror them.
    bool readsFromTheLeft = false;
};
BlockPtr table(TableSpec spec);

}  // namespace Print

/*
 * Turns report figures into texts and blocks for the financial report documents. Text helpers
 * choose labels and number forms; block helpers wrap them into headings, panels, badges and table
 * cells. Purely numeric values go to AmountBlock, which measures and paints them directly through
 * the font, while other texts go through the general Print text blocks. Table collects a header
 * and rows and hands them over in build(), and section() and titleAndPeriod() append whole groups
 * with their spacing to a document's block list. The amounts share one cache of font faces, so
 * character widths are measured once per face.
 */
#include "documents/financial_reports_print/report_doc_kit.h"

#include "data/model/financial_reports/report_fields.h"
#include "documents/print/text_layer.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/print/print_format.h"
#include "core/functions/money.h"

#include <QRegularExpression>
#include <QLocale>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace FinDoc {

namespace {

// Digits with their signs and separators ("-1250.50", "12.5%", "2025-03-05"):
// set left to right whatever the page's direction.
bool numeric(const QString& t) {
    // The loop below would accept an empty text, so it is ruled out first and stays with the
    // ordinary text blocks. The test looks at characters, not at form: a lone "-" or a date such
    // as "5/3/2025" counts as numeric too.
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!(c.isDigit() || QStringLiteral("-+.,:%/ ").contains(c))) return false;
    return true;
}

}  // namespace

QString quantityText(const std::optional<double>& quantity, const QString& written) {
    return quantity ? Print::quantity(*quantity) : written;
}

QString fixed(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The small push away from zero corrects halves that binary fractions store slightly low:
    // 1.005 * 100 is 100.49999999999999, which would round to 100, but with 1e-9 added it rounds
    // to 101 and gives "1.01".
    const double r = std::round(v * scale + (v >= 0 ? 1e-9 : -1e-9)) / scale;
    QString out = QString::number(r, 'f', decimals);
    // If nothing but zeros and the point follows the minus, the sign goes: -0.004 with two
    // decimals becomes "0.00", while "-0.01" leaves a "1" and keeps its sign.
    if (out.startsWith(QLatin1Char('-')) && out.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        out.remove(0, 1);
    return out;
}

QString percent(double v) { return Money::text(v) + QLatin1Char('%'); }

QString inLine(const QString& value) { return Print::isArabic() ? ltrIsolate(value) : value; }

QString paymentMethodText(const QString& method) { return txt(method == QLatin1String("cash") ? "142" : "143"); }

QString paymentKindText(const QString& k) {
    if (k == QLatin1String("cash_payment")) return txt("292");
    if (k == QLatin1String("network_payment")) return txt("442");
    if (k == QLatin1String("exchange_payment")) return txt("596");
    return txt("457");
}

QString saleKindOf(const QString& method, const QString& kind) {
    // Only the pair of a non-cash method and "network_payment" is emptied. A cash sale keeps
    // "network_payment", and "exchange_payment" passes through with any method.
    if (method != QLatin1String("cash") && kind == QLatin1String("network_payment")) return {};
    return kind;
}

QString paymentRowText(const QVariant& method, const QVariant& kind) {
    // Map values become plain words first, so the screen's rows and the records' rows are named by
    // the same choice below.
    return paymentRowText(ReportFields::wordOf(method), ReportFields::wordOf(kind));
}

QString paymentRowText(const QString& method, const QString& k) {
    // The method is tested before the kind, so a credit row that still carries "network_payment"
    // is named "143", in line with saleKindOf(). Testing the kind first would show it as a network
    // payment.
    if (method != QLatin1String("cash")) return txt("143");
    if (k == QLatin1String("network_payment")) return txt("442");
    if (k == QLatin1String("exchange_payment")) return txt("596");
    return txt("142");
}

ReturnsTaxRow returnsTaxRow(const QString& type) {
    if (type == QLatin1String("purchase_return"))
        return {translateDatabase(QStringLiteral("ضريبة مرتجعات المشتريات"), QStringLiteral("Purchase Returns Tax")), 1};
    if (type == QLatin1String("sales_return"))
        return {translateDatabase(QStringLiteral("ضريبة مرتجعات المبيعات"), QStringLiteral("Sales Returns Tax")), -1};
    // An unknown type differs from a sales return only in its name; the sign is the same.
    return {txt("1133"), -1};
}

QString datePart(const QString& t) {
    // The pattern is anchored at the start and only looks ahead to the "T", so the "T" stays out
    // of the match, and a "T" elsewhere in a text cuts nothing. Being static, it is compiled once.
    static const QRegularExpression timeStart(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(?=T)"));
    if (const QRegularExpressionMatch iso = timeStart.match(t); iso.hasMatch()) return iso.captured(0);
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    // A text without a blank, such as a bare "2026-12-29", comes back whole.
    return blank < 0 ? t : t.left(blank);
}

// --- blocks -------------------------------------------------------------------

Print::BlockPtr title(const QString& text) { return Print::text(text, {.size = 16, .bold = true}); }

Print::BlockPtr periodLine(const QString& from, const QString& to, const QString* days) {
    // Each date is isolated by itself, so its digits and separators hold together while the words
    // around it follow the line's direction.
    QString line = txt("271") + QLatin1Char(' ') + inLine(from) + QLatin1Char(' ') + txt("272") + QLatin1Char(' ') + inLine(to);
    if (days) line += QStringLiteral(" (") + inLine(*days) + QLatin1Char(' ') + txt("1028") + QLatin1Char(')');
    return Print::text(line, {.size = 12, .color = greyText});
}

Print::BlockPtr heading(const QString& text, double size, const QColor& colour) {
    return Print::text(text, {.size = size, .bold = true, .color = colour});
}

Print::BlockPtr note(const QString& text, const QColor& colour, double size) {
    return Print::text(text, {.size = size, .color = colour});
}

namespace {

// An amount and, on its left, the currency symbol, centred together in the
// width given. The amount is digits, a point and maybe a minus, set left to
// right on one line; tables hold thousands of them, so it is measured and
// drawn straight through the font rather than through a laid-out paragraph.
class AmountBlock : public Print::Block {
public:
    // Without an image the symbol size becomes 0, and the later m_size > 0 tests stand for "has a
    // symbol". The test must read m_symbol, since the symbol parameter has been moved from by
    // then; this relies on m_symbol being declared before m_size.
    AmountBlock(QString value, Print::TextStyle style, QImage symbol, double size)
        : m_value(std::move(value)), m_style(style), m_symbol(std::move(symbol)), m_size(m_symbol.isNull() ? 0 : size) {}
    double naturalWidth(Print::LayoutContext& ctx) override {
        measure(ctx);
        // A text 30 wide with a symbol of 12 needs 30 + 2 + 12 = 44. paint() works out the same
        // sum, so the two must change together.
        return m_textWidth + (m_size > 0 ? kGap + m_size : 0);
    }
    double heightFor(Print::LayoutContext& ctx, double) override {
        measure(ctx);
        // The offered width is ignored because an amount never wraps; the taller of text and
        // symbol sets the height.
        return std::max(m_textHeight, m_size);
    }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        measure(ctx);
        const double total = m_textWidth + (m_size > 0 ? kGap + m_size : 0);
        // In a width of 100, a total of 44 starts 28 from the left. When the amount is wider than
        // its place, the 0 keeps it starting at the left edge, so it runs over on the right only.
        const double left = rect.left() + std::max(0.0, (rect.width() - total) / 2);
        if (m_size > 0) {
            const QSizeF fitted = QSizeF(m_symbol.size()).scaled(QSizeF(m_size, m_size), Qt::KeepAspectRatio);
            // The symbol is centred in a square slot of m_size: a 24 x 12 image in a slot of 12 is
            // drawn 12 x 6. The text starts after the whole slot, so the image's shape does not
            // move the digits.
            const QRectF target(left + (m_size - fitted.width()) / 2, rect.top() + (rect.height() - fitted.height()) / 2,
                                fitted.width(), fitted.height());
            const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(target, m_symbol);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        }
        // The font works in device units, s of them to one page unit. With s = 4, an ascent of 32
        // device units is stored as 8, and the drawing below multiplies it back to 32 under a
        // painter scaled by 1/4.
        const double s = ctx.deviceScale();
        const double textLeft = left + (m_size > 0 ? m_size + kGap : 0);
        const double top = rect.top() + (rect.height() - m_textHeight) / 2;
        // The painter's state is put back by hand rather than saved: a
        // restore writes the whole state into the PDF at once, and a table
        // of thousands of amounts wrote it twice for each.
        const QTransform was = painter.transform();
        const QFont font = painter.font();
        const QPen pen = painter.pen();
        const Qt::LayoutDirection direction = painter.layoutDirection();
        // The move comes before the scaling because textLeft and top are page units; scaled first,
        // the offset itself would shrink by s.
        painter.translate(textLeft, top);
        painter.scale(1 / s, 1 / s);
        painter.setFont(QFont(m_font, ctx.device()));
        painter.setPen(m_style.color);
        // In a right-to-left run the leading minus would end up on the right of the digits.
        painter.setLayoutDirection(Qt::LeftToRight);
        Print::paintTextRun(ctx, painter, m_value,
                            [&] { painter.drawText(QPointF(0, m_ascent * s), m_value); });
        // These four lines undo the four kinds of change made above. Any further painter setting
        // changed in this method needs its own line here, or it leaks into the blocks painted
        // next.
        painter.setTransform(was);
        painter.setFont(font);
        painter.setPen(pen);
        painter.setLayoutDirection(direction);
    }

private:
    static constexpr double kGap = 2;
    // One face per size, weight and resolution, with the advance of each
    // character it was asked for: an amount's width is the sum of its
    // characters' (digits have no kerning), without shaping the text.
    struct Face {
        QFont font;
        double height = 0;
        double ascent = 0;
        QHash<QChar, double> advances;
    };
    static Face& faceFor(Print::LayoutContext& ctx, const Print::TextStyle& style) {
        static QHash<QString, Face> faces;
        // The key names everything the metrics depend on. The resolution is part of it because the
        // same 8-point face has other advances at 96 dpi than at 600 dpi, and one shared entry
        // would misplace the text on one of the two devices.
        const QString key = QStringLiteral("%1|%2|%3|%4")
                                .arg(ctx.font().family)
                                .arg(style.size)
                                .arg(style.bold)
                                .arg(ctx.device() ? ctx.device()->logicalDpiY() : 0);
        auto it = faces.find(key);
        if (it == faces.end()) {
            Face f;
            f.font = QFont(ctx.font().family);
            f.font.setPointSizeF(style.size);
            f.font.setBold(style.bold);
            f.font.setStyleStrategy(QFont::PreferOutline);
            const QFontMetricsF metrics(f.font, ctx.device());
            f.height = metrics.height();
            f.ascent = metrics.ascent();
            it = faces.insert(key, f);
        }
        // The reference points into the hash and may not outlive the next insertion there, so
        // measure() uses it at once and copies what paint() needs into the block.
        return *it;
    }
    void measure(Print::LayoutContext& ctx) {
        // naturalWidth(), heightFor() and paint() each call this, in whatever order the layout
        // asks, and only the first call does the work. The block keeps the numbers of the context
        // it first met.
        if (m_textWidth >= 0) return;
        Face& face = faceFor(ctx, m_style);
        m_font = face.font;
        const double s = ctx.deviceScale();
        double width = 0;
        bool plain = true;
        for (const QChar c : m_value) {
            // The set matches that of numeric(), so cells sent here by textCell() take the quick
            // sum. One other character, such as a letter, ends it, because letters may join or
            // kern and their single advances would not add up to the real width.
            if (!(c.isDigit() || QStringLiteral("-+.,:%/ ").contains(c))) {
                plain = false;
                break;
            }
            auto adv = face.advances.find(c);
            if (adv == face.advances.end()) adv = face.advances.insert(c, QFontMetricsF(face.font, ctx.device()).horizontalAdvance(c));
            // With digits 5 wide and a point 2.5 wide, "12.50" adds up to 4 * 5 + 2.5 = 22.5
            // device units, which are divided by s below.
            width += *adv;
        }
        if (!plain) width = QFontMetricsF(face.font, ctx.device()).horizontalAdvance(m_value);
        m_textWidth = width / s;
        m_textHeight = face.height / s;
        m_ascent = face.ascent / s;
    }
    QString m_value;
    Print::TextStyle m_style;
    QImage m_symbol;
    double m_size;
    QFont m_font;
    // Negative means not measured yet. 0 could not serve as the mark, since an empty value really
    // measures 0.
    double m_textWidth = -1;
    double m_textHeight = 0;
    double m_ascent = 0;
};

}  // namespace

Print::BlockPtr amount(const QString& value, Print::TextStyle style, const QImage& currency, double symbol) {
    return std::make_shared<AmountBlock>(value, style, currency, symbol);
}

Print::BlockPtr panel(const Print::Blocks& children, const QColor& fill, const QColor& border, double padding) {
    return Print::box(Print::column(children),
                      {.padding = Print::Edges::all(padding), .background = fill, .border = border, .borderWidth = 1,
                       .radius = 6});
}

Print::BlockPtr labelled(const QString& label, const QString& value, Print::TextStyle style, const QImage& currency,
                         double symbol) {
    const Print::BlockPtr name = Print::text(label + QStringLiteral(" :"), style);
    // A numeric value is built without a symbol here; the symbol follows as a separate part of the
    // row, so it stands at the line's end after a number and a word alike.
    const Print::BlockPtr figure = numeric(value) ? amount(value, style, {}, 0) : Print::text(isolateIfNeutral(value), style);
    Print::Blocks parts{name, Print::hgap(3), figure};
    if (!currency.isNull()) parts << Print::hgap(2) << Print::image(currency, symbol, symbol);
    return Print::row(parts);
}

Print::BlockPtr badge(const QString& label, const QString& value, const QColor& fill, double size, const QImage& currency) {
    return Print::box(labelled(label, value, {.size = size, .bold = true, .color = Qt::white}, currency),
                      {.padding = Print::Edges::symmetric(10, 4), .background = fill, .radius = 10,
                       .align = Qt::AlignVCenter | Qt::AlignHCenter});
}

Print::BlockPtr headingLine(const QString& text, const Print::BlockPtr& end, double size, const QColor& colour) {
    return Print::row(QList<Print::RowItem>{{heading(text, size, colour), 1}, {end, 0}}, Print::Spread::SpaceBetween,
                      Qt::AlignVCenter);
}

Print::BlockPtr figure(const QString& label, const Print::BlockPtr& value) {
    return Print::column({Print::text(label, {.size = 10}, {.align = Qt::AlignHCenter}), Print::gap(4), value},
                         Qt::AlignHCenter);
}

Print::BlockPtr figureLine(const Print::Blocks& figures) { return Print::row(figures, Print::Spread::SpaceAround); }

Print::BlockPtr textCell(const QString& text, Print::TextStyle style, double padding) {
    // Numbers skip the text layout and are drawn as amounts without a symbol. An empty text is not
    // numeric and stays an ordinary cell.
    if (numeric(text)) return amountCell(text, style, {}, 0, padding);
    return Print::cell(isolateIfNeutral(text), style, Print::Edges::all(padding), {Qt::AlignHCenter, 0, false});
}

Print::BlockPtr amountCell(const QString& value, Print::TextStyle style, const QImage& currency, double symbol,
                           double padding) {
    // Only the vertical alignment is set, because AmountBlock centres itself across the width it
    // is painted in.
    return Print::box(amount(value, style, currency, symbol),
                      {.padding = Print::Edges::all(padding), .align = Qt::AlignVCenter});
}

Table::Table(const QStringList& headers, const QColor& ground, double headerSize, double padding) {
    for (const QString& h : headers) {
        m_header.cells.append(textCell(h, {.size = headerSize, .bold = true}, padding));
        // Columns start out equal: three headers give the shares 1, 1, 1.
        m_shares.append(1);
    }
    m_header.background = ground;
}

Table& Table::shares(const QList<double>& columnShares) {
    // This replaces the whole list, so give one share per header, in the headers' order.
    m_shares = columnShares;
    return *this;
}

Table& Table::border(const QColor& colour) {
    m_border = colour;
    return *this;
}

Table& Table::add(const Print::Blocks& cells, const QColor& ground) {
    // Cells are matched to the headers by position, so pass them in the same order and number.
    m_rows.append({cells, ground});
    return *this;
}

Table& Table::fromTheLeft() {
    m_fromTheLeft = true;
    return *this;
}

Print::BlockPtr Table::build() const {
    // The table's state is copied into a new spec and the table itself is left as it was; rows
    // added afterwards do not reach a block already built.
    Print::TableSpec spec;
    spec.readsFromTheLeft = m_fromTheLeft;
    spec.columnShares = m_shares;
    spec.borderColor = m_border;
    spec.headerRows = {m_header};
    spec.rows = m_rows;
    return Print::table(spec);
}

}  // namespace FinDoc

namespace FinDoc {

void section(Print::Blocks& out, const QString& title, const Table& t, const QColor& colour) {
    // An empty table still gets its heading and header row here; to leave the section out, ask
    // t.isEmpty() before the call.
    out << heading(title, 14, colour) << Print::gap(8) << t.build() << Print::gap(15);
}

void titleAndPeriod(Print::Blocks& out, const QString& titleText, const ReportPeriod& period, bool withDays) {
    // periodLine() reads the days through the pointer only while it builds the line, so pointing
    // into the caller's period is enough; a null pointer drops the bracketed part.
    out << title(titleText) << Print::gap(5) << periodLine(period.fromDate, period.toDate, withDays ? &period.days : nullptr)
        << Print::gap(15);
}

}  // namespace FinDoc

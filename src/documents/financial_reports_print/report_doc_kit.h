#pragma once

// The small kit every financial report document is made of: the texts of
// the figures the reports' records hold, and the blocks the documents share
// (title, period line, framed boxes, badges, figure lines, bordered tables
// whose cells may carry the currency symbol image). The records are read
// from the reports in data/model/financial_reports.
//
//   using namespace FinDoc;
//   Print::Blocks out;
//   titleAndPeriod(out, txt("1152"), report.period, true);
//   Table t({txt("280"), txt("688")});
//   for (const ReportPaymentRow& r : report.paymentMethods)
//       t.add({amountCell(Money::text(r.amount), body8(), cur), textCell(paymentMethodText(r.method))});
//   out << heading(txt("1033")) << t.build();

#include "data/model/financial_reports/report_period.h"
#include "documents/print/print_blocks.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "core/constant/kit_palette.h"

#include <optional>

namespace FinDoc {

// --- colours ------------------------------------------------------------------
inline const QColor green = KitPalette::Material::green500;
inline const QColor red = KitPalette::Material::red500;
inline const QColor blue = KitPalette::Material::blue500;
inline const QColor gold = KitPalette::gold;
inline const QColor purple = KitPalette::Material::purple500;
inline const QColor greyText = KitPalette::Material::grey700;
inline const QColor greyNote = KitPalette::Material::grey600;
inline const QColor greyMid = KitPalette::Material::grey500;
inline const QColor headerGrey = KitPalette::Material::grey300;
inline const QColor headerLight = KitPalette::Material::grey200;
inline const QColor darkGreen = KitPalette::Material::green800;
inline const QColor darkRed = KitPalette::Material::red800;
inline const QColor darkBlue = KitPalette::Material::blue800;
inline const QColor darkPurple = KitPalette::Material::purple800;
inline const QColor darkOrange = KitPalette::Material::orange800;
inline const QColor lightGreen = KitPalette::Material::green100;
inline const QColor lightRed = KitPalette::Material::red100;
inline const QColor lightBlue = KitPalette::Material::blue100;
inline const QColor lightOrange = KitPalette::Material::orange100;
inline const QColor lightPurple = KitPalette::Material::purple100;

// --- figure texts -------------------------------------------------------------
// A quantity as documents write it: a whole one without decimals (2), a
// part one as it is (1.5); the text written where it is no number.
QString quantityText(const std::optional<double>& quantity, const QString& written);
// Fixed decimals, no grouping, never "-0.00".
QString fixed(double v, int decimals);
// Money::text, followed by "%".
QString percent(double v);

// A value set inside a line of words: isolated left to right in an Arabic
// line, where the bidi algorithm would otherwise reorder it; as it is in an
// English one.
QString inLine(const QString& value);

// Texts shared by several documents.
// "142" Cash for exactly "cash", "143" Credit otherwise.
QString paymentMethodText(const QString& method);
// _getPaymentMethodText: "292", "442", "596", else "457".
QString paymentKindText(const QString& kind);
// The payment kind a sale of this method was paid by: a credit sale keeps
// the cart's default card kind in its row, which is no payment at all.
QString saleKindOf(const QString& method, const QString& kind);
// A payment-method row's name: a sale paid at the till by card or by
// exchange is stored with the method "cash" and tells itself by its kind
// ("442" Network, "596" Exchange); other cash rows "142", the rest "143".
QString paymentRowText(const QString& method, const QString& kind);
// The same of a row of the report's map (the screen's list).
QString paymentRowText(const QVariant& method, const QVariant& kind);
// A row of a tax report's returns: the sales returns' (their tax goes back
// to the customers and lowers the tax due) or the purchase returns' (their
// tax comes back from the suppliers and raises it), told apart by its
// "return_type"; a row that names no kind stands for all returns, as a
// sales return's does.
struct ReturnsTaxRow {
    QString name;      // in the interface language
    double sign = -1;  // how its tax enters the net tax due
};
ReturnsTaxRow returnsTaxRow(const QString& returnType);
// The date of a stored date and time, whether a blank or ISO's "T" parts
// it from the time ("2026-12-29T17:09:57.994" and "2026-12-29 17:09" both
// give "2026-12-29").
QString datePart(const QString& t);

// --- blocks -------------------------------------------------------------------
Print::BlockPtr title(const QString& text);
// "From <from> To <to>" and, with days, " (<days> Day)"; 12-point grey.
Print::BlockPtr periodLine(const QString& from, const QString& to, const QString* days = nullptr);
Print::BlockPtr heading(const QString& text, double size = 14, const QColor& colour = Qt::black);
Print::BlockPtr note(const QString& text, const QColor& colour = greyNote, double size = 9);
// A value followed (on its left) by the currency symbol image.
Print::BlockPtr amount(const QString& value, Print::TextStyle style, const QImage& currency, double symbol = 12);
// A framed, filled box around blocks stacked one under another.
Print::BlockPtr panel(const Print::Blocks& children, const QColor& fill, const QColor& border, double padding = 12);
// "label : value" on one line, the value as a block of its own so that it
// keeps its digits together in either language, the currency symbol image
// (when given) at the line's left end.
Print::BlockPtr labelled(const QString& label, const QString& value, Print::TextStyle style, const QImage& currency = {},
                         double symbol = 12);
// A white-on-colour badge with round corners holding "label : value".
Print::BlockPtr badge(const QString& label, const QString& value, const QColor& fill, double size = 9,
                      const QImage& currency = {});
// A heading at the right end of a line and a block at its left end.
Print::BlockPtr headingLine(const QString& text, const Print::BlockPtr& end, double size = 14,
                            const QColor& colour = Qt::black);
// One figure: its label over its value.
Print::BlockPtr figure(const QString& label, const Print::BlockPtr& value);
// Figures spread evenly over a line, the first at the right.
Print::BlockPtr figureLine(const Print::Blocks& figures);

// Table cells.
Print::BlockPtr textCell(const QString& text, Print::TextStyle style = {.size = 8}, double padding = 5);
Print::BlockPtr amountCell(const QString& value, Print::TextStyle style, const QImage& currency, double symbol = 12,
                           double padding = 5);

// A bordered table: one header row (bold on a ground), body rows.
class Table {
public:
    explicit Table(const QStringList& headers, const QColor& ground = headerGrey, double headerSize = 9,
                   double padding = 5);
    Table& shares(const QList<double>& columnShares);
    Table& border(const QColor& colour);
    Table& add(const Print::Blocks& cells, const QColor& ground = {});
    // Columns listed in reading order from the left in both languages.
    Table& fromTheLeft();
    bool isEmpty() const { return m_rows.isEmpty(); }
    Print::BlockPtr build() const;

private:
    QList<double> m_shares;
    QColor m_border = KitPalette::Material::grey500;
    Print::TableRow m_header;
    QList<Print::TableRow> m_rows;
    bool m_fromTheLeft = false;
};

}  // namespace FinDoc

namespace FinDoc {

// Body cells of the list tables: regular, 8 points.
inline Print::TextStyle body8() { return {.size = 8}; }
// A list section: its heading, 8 points, its table and 15 points.
void section(Print::Blocks& out, const QString& title, const Table& t, const QColor& colour = Qt::black);
// The title, 5 points, the period line (with its days when withDays), 15 points.
void titleAndPeriod(Print::Blocks& out, const QString& titleText, const ReportPeriod& period, bool withDays);

}  // namespace FinDoc

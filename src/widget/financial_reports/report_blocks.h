#pragma once

// The blocks every card of the financial reports screens is made of, the
// tolerant readers of report maps and the screens' palette.
//
// Blocks are widgets built once per card build; each carries its block
// name as object name ("_Card", "_Kpi", "_Tbl", ...), and the texts it
// shows and their colours are readable from it as properties (tests, and a
// page that needs to find one block): a table's rows are its "cells" (a
// list of rows, each a list of texts) and their "shades". Most blocks paint
// their texts themselves (one widget per block, never one per text or per
// table cell), with no style sheet and sizes from font heights and the
// figures' character advances, so laying a card out shapes no text.
// Figures never have digit grouping.

#include "core/constant/app_icon.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace FinReport {

// The palette: the house colours, and the screens' own blues.
using namespace KitPalette;
inline const QColor& ink = KitPalette::darkNavy;
inline const QColor light = KitPalette::steelLine;

// Readers of values that may be numbers, texts or missing (a real number
// is JsonRead::finiteDouble).
// A whole number; a whole value written with ".0" ("3.0", 7.0) is that
// number, any other text that is no plain whole number gives 0.
qint64 _i(const QVariant& v);
// The text form; the fallback when missing or empty.
QString _s(const QVariant& v, const QString& fallback = QStringLiteral("—"));
// A nested map or list; a value of another kind counts as missing.
QVariantMap mapOf(const QVariant& v);
// Entries that are not maps read as empty maps; the first `limit` only
// when it is not negative.
QList<QVariantMap> listOf(const QVariant& v, int limit = -1);
// The first n entries, and the last n newest first.
QList<QVariantMap> firstOf(const QList<QVariantMap>& l, int n);
QList<QVariantMap> lastNewestFirst(const QList<QVariantMap>& l, int n);

// Fixed decimals, no grouping, never "-0.00".
QString fixed(double v, int decimals);

// Blocks. Every "color" is one of the palette's words.
QWidget* _Card(const QString& title, AppIcon icon, QWidget* body, const QColor& color);
QWidget* _Kpi(const QString& label, double value, const QColor& color, bool money, const QString& suffix = {});
QWidget* _Amt(double value, const QColor& color);
// The trailing amount of a _Row (painted by the row: two decimals and the
// currency symbol).
struct RowAmount {
    double value = 0;
    QColor color;
};
RowAmount rowAmt(double value, const QColor& color);
QWidget* _Row(AppIcon leading, const QColor& leadingColor, const RowAmount& trailing, const QString& title, const QString& subtitle);
QWidget* _Tbl(const QStringList& headers, const QList<QStringList>& rows);
QWidget* _SecTitle(const QString& title, const QColor& color);
QWidget* _Badge(double value, const QString& unit, const QString& label, const QColor& color);
QWidget* _Empty(const QString& title, AppIcon icon);
QWidget* _PeriodBanner(const QString& fromText, const QString& toText, qint64 days);
QWidget* _PLCol(const QString& label, double value, const QStringList& lines, const QColor& color, bool big);
QWidget* _Chip2(AppIcon icon, const QString& label, const QString& value, const QColor& color);

// A rounded box painted in its colours (no border when the colour is
// invalid), and a label in a palette colour, point size (0: the default)
// and weight: the plain
// pieces cards add beside the blocks.
QFrame* panel(const QColor& bg, const QColor& border, int radius);
QWidget* text(const QString& t, const QColor& color, int pt, bool bold);

// A row of widgets of equal width, 8 pixels apart.
QWidget* equalRow(const QList<QWidget*>& items);
// A wrapping flow of widgets, 8 pixels apart.
QWidget* flow(const QList<QWidget*>& items);
// A card body column.
QWidget* column(QVBoxLayout** layout);
// Adds a section: 14-pixel gap, title, 8-pixel gap.
void addSection(QVBoxLayout* col, const QString& title, const QColor& color = ink);

// "Press Show to load data".
QString emptyHint();

}  // namespace FinReport

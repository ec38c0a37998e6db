/*
 * Builds the shared parts of the printed working lists as Print blocks, each function returning a
 * finished piece that the caller places in its own page. A roll is put together from rollHead,
 * rollEntries and rollTotals, while amountCell serves the table. Nothing is kept between calls,
 * and the text, totals and images come in as arguments, apart from captions looked up through txt.
 */
#include "documents/list_print/working_list_pieces.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"

namespace WorkingListPieces {

using Print::BlockPtr;
using Print::Blocks;

Print::TextStyle style(double size, bool bold, const QColor& color) { return {size, bold, color}; }

// "2024-03-05T14:20:00" gives "2024-03-05". Text without a "T" comes back whole, so a value that
// is already a plain date, or empty, passes through unchanged.
QString datePart(const QString& createdAt) {
    const qsizetype t = createdAt.indexOf(QLatin1Char('T'));
    return t < 0 ? createdAt : createdAt.left(t);
}

// Each date is isolated on its own; inside an Arabic sentence its hyphenated number groups could
// otherwise be shown in reverse order.
QString period(const QDateTime& from, const QDateTime& to) {
    return txt("271") + QStringLiteral(" ") + ltrIsolate(from.date().toString(QStringLiteral("yyyy-MM-dd"))) +
           QStringLiteral(" ") + txt("272") + QStringLiteral(" ") + ltrIsolate(to.date().toString(QStringLiteral("yyyy-MM-dd")));
}

// The amount arrives already formatted, unlike in rollAmountLine, which takes a number and formats
// it with Print::money.
BlockPtr amountCell(const QString& amount, const QImage& currency, double size, double icon) {
    return Print::box(Print::row(Blocks{Print::text(amount, style(size, true)), Print::hgap(3), Print::image(currency, icon, icon)},
                                 Print::Spread::Center),
                      {.padding = Print::Edges::all(5)});
}

// The label and gap have weight 0 and the value weight 1, so the value gets the width that is left
// over.
BlockPtr labelled(const QString& label, const QString& value) {
    return Print::row(QList<Print::RowItem>{{Print::text(label, style(8, true)), 0}, {Print::hgap(4), 0},
                                            {Print::text(value, style(8)), 1}});
}

BlockPtr rollAmountLine(const QString& label, double amount, const QImage& currency) {
    return Print::row(Blocks{Print::text(label, style(8, true)), Print::hgap(4), Print::text(Print::money(amount), style(8)),
                             Print::hgap(2), Print::image(currency, 12, 12)});
}

// Any of the logo, name and address may be missing, and each is left out together with its own
// spacing. Inside this function the parameter period hides the function of the same name.
BlockPtr rollHead(const QImage& logo, const QString& companyName, const QString& address, const QString& title,
                  const std::optional<QString>& period) {
    QList<Print::RowItem> top;
    // The spacer is added only with the logo, so a head without one is not pushed off centre.
    if (!logo.isNull()) top << Print::RowItem{Print::image(logo, 45, 45), 0} << Print::RowItem{Print::hgap(8), 0};
    Blocks names;
    if (!companyName.isEmpty()) names << Print::text(companyName, style(12, true), {Qt::AlignHCenter});
    if (!address.isEmpty()) names << Print::gap(2) << Print::text(address, style(8), {Qt::AlignHCenter});
    // The names column is added even when it is empty; its weight of 1 makes it fill the row
    // beside the logo.
    top << Print::RowItem{Print::column(names), 1};
    Blocks head{Print::row(top, Print::Spread::Center), Print::gap(8),
                Print::box(Print::text(title, style(13, true), {Qt::AlignHCenter}),
                           {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 1, .radius = 4})};
    if (period)
        head << Print::gap(6)
             << Print::box(Print::column(Blocks{Print::text(txt("231"), style(8, true), {Qt::AlignHCenter}), Print::gap(2),
                                                Print::text(*period, style(9), {Qt::AlignHCenter})}),
                           {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 0.8, .radius = 4});
    return Print::box(Print::column(head), {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.5, .radius = 8});
}

// An empty list still prints the box with its caption and the rule below it.
BlockPtr rollEntries(const QList<Blocks>& entries) {
    Blocks details{Print::text(txt("284"), style(10, true), {Qt::AlignHCenter}), Print::rule(0.5, Qt::black)};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        details << Print::box(Print::column(entries.at(i)), {.padding = Print::Edges::symmetric(4, 3)});
        // The rule goes between entries only: three entries get two thin rules, and none touches
        // the bottom border.
        if (i + 1 < entries.size()) details << Print::rule(0.3, Qt::black);
    }
    return Print::box(Print::column(details), {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 1.2, .radius = 6});
}

// Prints the count and total it is given and checks neither against the entries, so the caller
// must take both from the same rows it passed to rollEntries.
BlockPtr rollTotals(qsizetype count, double total, const QImage& currency) {
    const BlockPtr countRow = Print::row(QList<Print::RowItem>{{Print::text(txt("286"), style(9, true)), 1},
                                                               {Print::text(QString::number(count), style(9)), 0}},
                                         Print::Spread::SpaceBetween);
    const BlockPtr grand = Print::row(
        QList<Print::RowItem>{{Print::text(txt("287"), style(10, true)), 1},
                              {Print::row(Blocks{Print::text(Print::money(total), style(10, true)), Print::hgap(3),
                                                 Print::image(currency, 14, 14)}),
                               0}},
        Print::Spread::SpaceBetween);
    return Print::box(Print::column(Blocks{countRow, Print::gap(6), Print::rule(0.8, Qt::black), Print::gap(4), grand}),
                      {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.2, .radius = 6});
}

}  // namespace WorkingListPieces

#pragma once

#include "documents/print/print_blocks.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Pieces both registers' printed working lists are built from: the same roll
// layout (company head, boxed entries, count and grand total) and the small
// cells of the A4 table. Titles, columns and colours stay with each list.
namespace WorkingListPieces {

Print::TextStyle style(double size, bool bold = false, const QColor& color = Qt::black);

// The date part of a stored "yyyy-MM-ddThh:mm:ss" time.
QString datePart(const QString& createdAt);

template <class Row>
double total(const QList<Row>& rows) {
    double sum = 0;
    for (const Row& row : rows) sum += row.finalAmount;
    return sum;
}

// "from <date> to <date>" with both dates kept left to right.
QString period(const QDateTime& from, const QDateTime& to);

// A bold amount with the currency sign, centred in a padded cell.
Print::BlockPtr amountCell(const QString& amount, const QImage& currency, double size, double icon);

// "label value" in 8 pt, the label bold.
Print::BlockPtr labelled(const QString& label, const QString& value);

// A roll entry's amount line: label, money and a small currency sign.
Print::BlockPtr rollAmountLine(const QString& label, double amount, const QImage& currency);

// The boxed head of a roll list: logo and company names, the title and,
// when given, the period.
Print::BlockPtr rollHead(const QImage& logo, const QString& companyName, const QString& address, const QString& title,
                         const std::optional<QString>& period);

// The boxed entries of a roll list under their caption, one rule between two.
Print::BlockPtr rollEntries(const QList<Print::Blocks>& entries);

// The boxed count of entries and their grand total.
Print::BlockPtr rollTotals(qsizetype count, double total, const QImage& currency);

}  // namespace WorkingListPieces

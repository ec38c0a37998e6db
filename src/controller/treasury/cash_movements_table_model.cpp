/*
 * Turns cash movements into display cells, one row at a time as the base model asks for them. Held
 * lists and rows read on demand both pass through setMovements, which wraps the row getter in a
 * call to buildRow. That wrapper copies the reference number setting, so the setting must be made
 * before the rows are set.
 */
#include "controller/treasury/cash_movements_table_model.h"

#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"

#include <QDateTime>

namespace {

QColor cashTint(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

}  // namespace

CashMovementsTableModel::CashMovementsTableModel(QObject* parent) : CountedRowsTableModel(parent) { setColumns(headers()); }

QStringList CashMovementsTableModel::headers() {
    // The order must match the cells listed at the end of buildRow, as titles and cells are paired
    // by position.
    return {txt("45"), txt("231"), txt("2094"), txt("2095"), txt("2096"), txt("280"), txt("2097"), txt("2098"), txt("2045")};
}

void CashMovementsTableModel::setRows(Rows rows) {
    const int count = rows ? int(rows->size()) : 0;
    // The lambda holds its own share of the list, keeping it alive while the model can ask for
    // rows. Null rows give a count of 0, so there is no row to fetch.
    setMovements(count, [rows](int row) { return rows->at(row); });
}

void CashMovementsTableModel::setMovements(int count, At at) {
    CountedRowsTableModel::setRows(count, [at = std::move(at), references = m_referenceNumbers](int row) {
        return buildRow(at(row), references);
    });
}

QString CashMovementsTableModel::shownTime(const QString& t) {
    if (t.isEmpty()) return QStringLiteral("-");
    // The length test comes first so that positions 4 and 10 and the minutes exist. The text is
    // cut, not parsed, so no time zone is applied: a time part of 14:07:33Z shows as 14:07.
    if (t.size() >= 16 && t.at(4) == QLatin1Char('-') && (t.at(10) == QLatin1Char('T') || t.at(10) == QLatin1Char(' ')))
        return t.left(10) + QLatin1Char(' ') + t.mid(11, 5);
    // Shorter forms are parsed; a date alone becomes midnight and shows 00:00.
    const QDateTime d = QDateTime::fromString(t, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("-");
}

TableRow CashMovementsTableModel::buildRow(const CashMovementRow& m, bool referenceNumbers) {
    const QColor colour = CashTexts::typeColour(m.transactionType);
    TableCell type = TableCell::badged(CashTexts::transactionTypeText(m.transactionType), cashTint(colour, 0.10), colour);
    const QString number = referenceNumbers ? CashMovementRow::text(m.referenceId) : QString();
    TableCell reference(number.isEmpty() ? QStringLiteral("-") : number);
    reference.foreground = CashTexts::kNavy;
    reference.bold = true;
    const auto shown = [](const QVariant& v) {
        // A null amount or balance shows as 0.00, whereas a missing reference or description shows
        // as a dash.
        return v.isNull() ? QStringLiteral("0.00") : CashTexts::moneyOrText(v.toString());
    };
    TableCell amount(shown(m.amount));
    amount.foreground = colour;
    TableCell before(shown(m.balanceBefore));
    before.foreground = CashTexts::kDarkNavy;
    TableCell after(shown(m.balanceAfter));
    after.foreground = CashTexts::kDarkNavy;
    after.bold = true;
    return TableRow{m.id,
                    {CashMovementRow::text(m.id), shownTime(m.createdAt), type, CashTexts::referenceTypeText(m.referenceType), reference, amount,
                     before, after, m.description.isEmpty() ? QStringLiteral("-") : m.description}};
}

/*
 * Turns a party's movement maps into coloured, bilingual rows for the kit table. The table widget
 * passes each new list to its model, which stores the list, the label function and the language,
 * and throws away the rows built before. A row is built when rowAt is first asked for it and is
 * then kept in a cache shared by later calls. An empty list still gives one row, which carries the
 * "No movements" text.
 */
#include "data/domain/statement/statement_helper.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/statement/statement_widgets.h"
#include "core/functions/money.h"

#include <QVBoxLayout>

namespace {

// When this many rows are cached, the whole cache is emptied before the next row goes in, which
// bounds memory on long statements.
constexpr size_t kStatementRowCache = 4096;

// A key that is missing from the map gives an invalid QVariant, which counts as null, so absent
// and null fields both read as empty text.
QString movementText(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

TableCell statementCell(const QString& text, const QColor& colour = {}, bool bold = false) {
    TableCell c(text);
    c.foreground = colour;
    c.bold = bold;
    return c;
}

}  // namespace

StatementMovementsModel::StatementMovementsModel(QObject* parent) : KitTableModel(parent) { setColumns(headers(true)); }

QStringList StatementMovementsModel::headers(bool ar) {
    using StatementLook::pick;
    return {pick(ar, "التاريخ", "Date"), pick(ar, "النوع", "Type"), pick(ar, "البيان", "Description"),
            pick(ar, "مدين", "Debit"), pick(ar, "دائن", "Credit"), pick(ar, "الرصيد الجاري", "Balance")};
}

// The cache is cleared inside the reset because its keys are row numbers: a row kept from the old
// list would otherwise show up under the same number in the new one.
void StatementMovementsModel::setMovements(const QVariantList& movements, LabelFn label, bool ar) {
    beginResetModel();
    m_movements = movements;
    m_label = std::move(label);
    m_ar = ar;
    m_cache.clear();
    endResetModel();
    setColumns(headers(ar));
}

int StatementMovementsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return m_movements.isEmpty() ? 1 : int(m_movements.size());  // the "No movements" row
}

// The pointer leads into the cache. Adding rows does not move unordered_map elements, but a clear,
// on a full cache or in setMovements, ends its life, so callers must not hold on to it.
const TableRow* StatementMovementsModel::rowAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    const auto hit = m_cache.find(row);
    if (hit != m_cache.end()) return &hit->second;
    if (m_cache.size() >= kStatementRowCache) m_cache.clear();
    return &m_cache.emplace(row, _dataRow(row)).first->second;
}

TableRow StatementMovementsModel::_dataRow(int i) const {
    using namespace StatementLook;
    // The placeholder has -1 where real rows carry their index, and returning here keeps at(i) off
    // an empty list.
    if (m_movements.isEmpty())
        return TableRow{-1, {QString(), QString(), statementCell(pick(m_ar, "لا توجد حركات", "No movements"), grey), QString(),
                             QString(), QString()}};
    const QVariantMap m = m_movements.at(i).toMap();
    const QString type = movementText(m, "type");
    const QVariant invoice = m.value(QStringLiteral("invoice_id"));
    // A payment with no invoice_id, or an empty one, is not tied to an invoice; it gets the badge
    // here and the gold row tint below.
    const bool onAccount = type == QLatin1String("payment") && (invoice.isNull() || invoice.toString().isEmpty());
    const QString label = m_label ? m_label(type) : type;
    TableCell typeCell = onAccount ? TableCell::badged(label + QStringLiteral(" · ") + pick(m_ar, "تحت الحساب", "On account"),
                                                       KitPalette::alpha(gold, 0.22), KitPalette::darkGold)
                                   : statementCell(label);
    QString description = movementText(m, "description").trimmed();
    // The prefix is cut only from a reference that stands in for a blank description: "SI-1042"
    // shows as "1042", while a description that starts with "SI-" stays whole.
    if (description.isEmpty()) {
        description = movementText(m, "reference").trimmed();
        if (description.startsWith(QLatin1String("SI-")) || description.startsWith(QLatin1String("PI-"))) description = description.mid(3);
    }
    const double debit = StatementHelper::_d(m.value(QStringLiteral("debit")));
    const double credit = StatementHelper::_d(m.value(QStringLiteral("credit")));
    const double running = StatementHelper::_d(m.value(QStringLiteral("running_balance")));
    TableRow row{i,
                 {statementCell(movementText(m, "date"), grey), typeCell, statementCell(description),
                  debit == 0 ? statementCell(QStringLiteral("—"), grey) : statementCell(Money::text(debit), red),
                  credit == 0 ? statementCell(QStringLiteral("—"), grey) : statementCell(Money::text(credit), green),
                  statementCell(Money::text(running), running < 0 ? red : green, true)}};
    // The on-account tint wins over the striping; otherwise rows 1, 3, 5 are tinted and rows 0, 2,
    // 4 are white.
    if (onAccount)
        row.background = KitPalette::alpha(gold, 0.10);
    else if (i % 2 == 1)
        row.background = KitPalette::alpha(navy, 0.03);
    else
        row.background = Qt::white;
    return row;
}

StatementMovementsTable::StatementMovementsTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("statementMovementsTable"));
    m_table = new CustomDataTable;
    m_model = new StatementMovementsModel(m_table);
    m_table->showModel(m_model);
    // One weight for each of the six headers, in the same order; a new column needs a weight here
    // and a cell in both rows that _dataRow can return.
    m_table->setColumnWeights({1.3, 1.4, 2.6, 1.3, 1.3, 1.5});
    m_table->setMinimumHeight(360);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_table);
}

void StatementMovementsTable::setMovements(const QVariantList& movements, StatementMovementsModel::LabelFn label, bool ar) {
    m_model->setMovements(movements, std::move(label), ar);
    m_table->setColumns(StatementMovementsModel::headers(ar));
    setLayoutDirection(ar ? Qt::RightToLeft : Qt::LeftToRight);
}

#pragma once

#include "core/table/counted_rows_table_model.h"
#include "data/data_source/local/treasury/local_cash_data.h"

#include <functional>
#include <memory>

// The movement table of a cash box or bank: rows are made into cells only
// when the view asks for them, so a box with half a million movements opens
// after a count and the screenful it shows.
class CashMovementsTableModel : public CountedRowsTableModel {
    Q_OBJECT
public:
    using Rows = std::shared_ptr<const CashMovementRows>;
    using At = std::function<CashMovementRow(int row)>;

    explicit CashMovementsTableModel(QObject* parent = nullptr);

    // Movements held (the server's answer).
    void setRows(Rows rows);
    // `count` movements, the one at a row read as the view asks for it.
    void setMovements(int count, At at);

    // The nine column titles of the movement screens.
    static QStringList headers();
    // One movement's nine cells.
    // referenceNumbers: the row's referenceId holds its reference number,
    // shown in the Reference Number column ("-" when none).
    static TableRow buildRow(const CashMovementRow& movement, bool referenceNumbers = false);
    void setShowsReferenceNumbers(bool on) { m_referenceNumbers = on; }
    // "yyyy-MM-dd HH:mm" of a stored time, "-" when there is none.
    static QString shownTime(const QString& createdAt);

private:
    bool m_referenceNumbers = false;
};

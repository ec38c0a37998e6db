#pragma once

#include <QFrame>
#include <QVariantMap>

#include <functional>

class CustomDataTable;

// The per-customer summary of an aging map: name, invoices, total, paid,
// balance (bold red) and average days (red above 60); rows tinted red when
// the oldest invoice is over 120 days, gold over 60. Nothing for no rows.
// A kit table that builds the rows it shows, each read by `at` (a
// summary of ten thousand parties reads a screenful).
class AgingSummaryTableWidget : public QFrame {
    Q_OBJECT
public:
    using RowAt = std::function<QVariantMap(qsizetype row)>;
    AgingSummaryTableWidget(qsizetype count, RowAt at, QWidget* parent = nullptr);
    CustomDataTable* table() const { return m_table; }

private:
    CustomDataTable* m_table = nullptr;
};

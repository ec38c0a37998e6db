#pragma once

#include <QFrame>
#include <QVariantList>

class CustomDataTable;

// The per-customer summary of an aging map: name, invoices, total, paid,
// balance (bold red) and average days (red above 60); rows tinted red when
// the oldest invoice is over 120 days, gold over 60. Nothing for an empty list.
// A kit table that builds the rows it shows.
class AgingSummaryTableWidget : public QFrame {
    Q_OBJECT
public:
    explicit AgingSummaryTableWidget(const QVariantList& rows, QWidget* parent = nullptr);
    CustomDataTable* table() const { return m_table; }

private:
    CustomDataTable* m_table = nullptr;
};

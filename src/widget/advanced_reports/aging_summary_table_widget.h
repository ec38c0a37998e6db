#pragma once

#include <QFrame>
#include <QVariantList>

class QTableWidget;

// The per-customer summary of an aging map: name, invoices, total, paid,
// balance (bold red) and average days (red above 60); rows tinted red when
// the oldest invoice is over 120 days, gold over 60. Nothing for an empty list.
class AgingSummaryTableWidget : public QFrame {
    Q_OBJECT
public:
    explicit AgingSummaryTableWidget(const QVariantList& rows, QWidget* parent = nullptr);
    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table = nullptr;
};

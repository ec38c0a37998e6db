#pragma once

#include "zatca_settings/services/zatca_invoices_query.h"

#include <QHash>
#include <QString>
#include <QWidget>

class CustomDataTable;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// What the local and the online register of e-invoices both hold: the
// filters as they stand, the counts and totals shown, and the parts of the
// page (search, date and status chips, totals cards, table, empty state,
// details pane) that tests and the details read. Each screen builds them in
// its own order and fills them from its own source.
class ZatcaInvoicesScreenBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    const ZatcaInvoiceFilter& filter() const { return m_filter; }
    int loadsFinished() const { return m_loadsFinished; }
    ZatcaStatusCounts shownCounts() const { return m_counts; }
    ZatcaInvoiceTotals shownTotals() const { return m_totals; }
    CustomDataTable* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QAbstractButton* dateChip(const QString& value) const { return m_dateChips.value(value); }
    QAbstractButton* statusChip(const QString& value) const { return m_statusChips.value(value); }
    QWidget* details() const { return m_details; }

signals:
    void loaded();

protected:
    ZatcaInvoiceFilter m_filter;
    ZatcaStatusCounts m_counts;
    ZatcaInvoiceTotals m_totals;
    int m_loadsFinished = 0;

    QLineEdit* m_search = nullptr;
    QHash<QString, QAbstractButton*> m_dateChips;
    QHash<QString, QAbstractButton*> m_statusChips;
    QFrame* m_totalsCard = nullptr;
    QHash<QString, QLabel*> m_totalLabels;
    CustomDataTable* m_table = nullptr;
    QWidget* m_empty = nullptr;
    QWidget* m_details = nullptr;
    QVBoxLayout* m_detailsCol = nullptr;
};

#pragma once

#include "zatca_settings/services/zatca_invoices_query.h"

#include <QDate>
#include <QHash>
#include <QWidget>

class CustomDataTable;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SqlPagedTableModel;
class ZatcaPendingInvoicesWidget;

// The local register of e-invoices: status chips with counts over the whole
// table, date chips, a search in invoice id and UUID, totals of the filtered
// rows and the rows themselves, read a page at a time. Filters, counts and
// totals all run in SQL (ZatcaInvoicesQuery); the counts and totals are read
// on a worker so the 30-second silent reload never holds the window. The
// selected row's details stand under the list.
class ZatcaInvoicesScreenLocal : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaInvoicesScreenLocal(QWidget* parent = nullptr);

    static constexpr int kAutoRefreshMs = 30 * 1000;

    // The filters as they stand.
    const ZatcaInvoiceFilter& filter() const { return m_filter; }
    // A confirmed custom range (the range picker's answer).
    void setCustomRange(QDate from, QDate to);
    // Reloads counts, totals and the list; silent keeps the list on screen.
    void loadInvoices(bool silent = false);

    // What the screen shows now (tests and the details pane).
    bool isLoading() const { return m_loading; }
    ZatcaStatusCounts shownCounts() const { return m_counts; }
    ZatcaInvoiceTotals shownTotals() const { return m_totals; }
    CustomDataTable* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QAbstractButton* dateChip(const QString& value) const { return m_dateChips.value(value); }
    QAbstractButton* statusChip(const QString& value) const { return m_statusChips.value(value); }
    ZatcaPendingInvoicesWidget* pendingBar() const { return m_pending; }
    QWidget* details() const { return m_details; }
    int loadsFinished() const { return m_loadsFinished; }

    static QString statusText(const QString& status);
    static QColor statusColor(const QString& status);
    static QString fmtDate(const QString& stored);

signals:
    void loaded();

private:
    void applyFilters();
    void showCustomDatePicker();
    void redrawChips();
    void redrawTotals();
    void showDetails(const QString& invoiceId);

    ZatcaInvoiceFilter m_filter;
    ZatcaStatusCounts m_counts;
    ZatcaInvoiceTotals m_totals;
    bool m_loading = true;
    int m_generation = 0;
    int m_loadsFinished = 0;
    QString m_selected;

    ZatcaPendingInvoicesWidget* m_pending = nullptr;
    QLineEdit* m_search = nullptr;
    QHash<QString, QAbstractButton*> m_dateChips;
    QHash<QString, QAbstractButton*> m_statusChips;
    QFrame* m_totalsCard = nullptr;
    QHash<QString, QLabel*> m_totalLabels;
    CustomDataTable* m_table = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QWidget* m_empty = nullptr;
    QPushButton* m_clearSearch = nullptr;
    QWidget* m_details = nullptr;
    QVBoxLayout* m_detailsCol = nullptr;
};

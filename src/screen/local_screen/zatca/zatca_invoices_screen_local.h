#pragma once

#include "widget/zatca/zatca_invoices_screen_base.h"

#include <QDate>

class QLabel;
class QPushButton;
class SqlPagedTableModel;
class ZatcaPendingInvoicesWidget;

// The local register of e-invoices: status chips with counts over the whole
// table, date chips, a search in invoice id and UUID, totals of the filtered
// rows and the rows themselves, read a page at a time. Filters, counts and
// totals all run in SQL (ZatcaInvoicesQuery); the counts and totals are read
// on a worker so the 30-second silent reload never holds the window. The
// selected row's details stand under the list.
class ZatcaInvoicesScreenLocal : public ZatcaInvoicesScreenBase {
    Q_OBJECT
public:
    explicit ZatcaInvoicesScreenLocal(QWidget* parent = nullptr);

    static constexpr int kAutoRefreshMs = 30 * 1000;

    // A confirmed custom range (the range picker's answer).
    void setCustomRange(QDate from, QDate to);
    // Reloads counts, totals and the list; silent keeps the list on screen.
    void loadInvoices(bool silent = false);

    // What the screen shows now (tests and the details pane).
    bool isLoading() const { return m_loading; }
    ZatcaPendingInvoicesWidget* pendingBar() const { return m_pending; }

    static QString statusText(const QString& status);
    static QColor statusColor(const QString& status);
    static QString fmtDate(const QString& stored);

private:
    void applyFilters();
    void showCustomDatePicker();
    void redrawChips();
    void redrawTotals();
    void showDetails(const QString& invoiceId);

    bool m_loading = true;
    int m_generation = 0;
    QString m_selected;

    ZatcaPendingInvoicesWidget* m_pending = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QPushButton* m_clearSearch = nullptr;
};

#pragma once

#include "zatca_settings/services/zatca_invoices_query.h"

#include <QHash>
#include <QList>
#include <QVariantMap>
#include <QWidget>

class CustomDataTable;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class StatusAnimation;

// The online register of e-invoices as the company server lists them (its
// newest 500): the server's counts per status, status and date chips, a
// search in invoice id and UUID, totals of the filtered invoices and the
// invoices themselves; the selected one's details (failure reason, hash)
// stand under the list. The list is filtered in memory on every change.
class ZatcaInvoicesScreenOnline : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaInvoicesScreenOnline(QWidget* parent = nullptr);

    // Asks the server again; the list and counts stay until a usable reply.
    void loadInvoices();
    // A confirmed custom range (the range picker's answer).
    void setCustomRange(QDate from, QDate to);

    const ZatcaInvoiceFilter& filter() const { return m_filter; }
    bool isLoading() const { return m_pendingLoads > 0; }
    int loadsFinished() const { return m_loadsFinished; }
    const QList<QVariantMap>& invoices() const { return m_invoices; }
    ZatcaStatusCounts shownCounts() const { return m_counts; }
    ZatcaInvoiceTotals shownTotals() const { return m_totals; }
    CustomDataTable* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QAbstractButton* dateChip(const QString& value) const { return m_dateChips.value(value); }
    QAbstractButton* statusChip(const QString& value) const { return m_statusChips.value(value); }
    QWidget* details() const { return m_details; }

    static constexpr int kListLimit = 500;

signals:
    void loaded();

private:
    void applyFilters();
    void pickCustomRange();
    void redrawChips();
    void redrawTotals();
    void showDetails(int index);

    QList<QVariantMap> m_invoices;
    ZatcaStatusCounts m_counts;
    ZatcaInvoiceTotals m_totals;
    ZatcaInvoiceFilter m_filter;
    int m_pendingLoads = 0;
    int m_loadsFinished = 0;
    int m_selected = -1;

    QLineEdit* m_search = nullptr;
    QHash<QString, QAbstractButton*> m_dateChips;
    QHash<QString, QAbstractButton*> m_statusChips;
    QFrame* m_totalsCard = nullptr;
    QHash<QString, QLabel*> m_totalLabels;
    QLabel* m_totalsNote = nullptr;
    StatusAnimation* m_loadingView = nullptr;
    CustomDataTable* m_table = nullptr;
    QWidget* m_empty = nullptr;
    QWidget* m_details = nullptr;
    QVBoxLayout* m_detailsCol = nullptr;
};

#pragma once

#include "widget/zatca/zatca_invoices_screen_base.h"

#include <QList>
#include <QVariantMap>

class QLabel;
class StatusAnimation;

// The online register of e-invoices as the company server lists them (its
// newest 500): the server's counts per status, status and date chips, a
// search in invoice id and UUID, totals of the filtered invoices and the
// invoices themselves; the selected one's details (failure reason, hash)
// stand under the list. The list is filtered in memory on every change.
class ZatcaInvoicesScreenOnline : public ZatcaInvoicesScreenBase {
    Q_OBJECT
public:
    explicit ZatcaInvoicesScreenOnline(QWidget* parent = nullptr);

    // Asks the server again; the list and counts stay until a usable reply.
    void loadInvoices();
    // A confirmed custom range (the range picker's answer).
    void setCustomRange(QDate from, QDate to);

    bool isLoading() const { return m_pendingLoads > 0; }
    const QList<QVariantMap>& invoices() const { return m_invoices; }

    static constexpr int kListLimit = 500;

private:
    void applyFilters();
    void pickCustomRange();
    void redrawChips();
    void redrawTotals();
    void showDetails(int index);

    QList<QVariantMap> m_invoices;
    int m_pendingLoads = 0;
    int m_selected = -1;

    QLabel* m_totalsNote = nullptr;
    StatusAnimation* m_loadingView = nullptr;
};

#pragma once

#include <QPointer>
#include <QWidget>

class ClosureDetailsDialog;
class ClosuresHistoryController;
class ClosuresHistoryFilters;
class HandlingDataView;
class ClosuresHistoryRows;
class CustomDataTable;
class PrintingOverlay;
class QLabel;
class QVBoxLayout;

// The closures history page of both systems: the filters section at the
// top, then (once filters are applied) the table of closures or the empty
// state, and the totals card of the listed closures. The online page adds
// the branch column.
class ClosuresHistoryPage : public QWidget {
    Q_OBJECT
public:
    ClosuresHistoryPage(ClosuresHistoryController* controller, bool online, QWidget* parent = nullptr);

    // Where the filters section goes.
    QVBoxLayout* filtersSlot() const { return m_filters; }
    CustomDataTable* table() const { return m_table; }
    ClosuresHistoryFilters* filters() const { return m_filtersCard; }
    HandlingDataView* statusView() const { return m_view; }
    // The details dialog of one closure (the controller's detailsReady).
    ClosureDetailsDialog* openDetails(const QVariantMap& closure);

    // "yyyy-MM-dd HH:mm"; "-" for nothing; a text that is no date as it is.
    static QString _fmtDate(const QVariant& value);

private:
    void refresh();
    QWidget* totalsItem(const QString& label, const QColor& dot, QLabel** value, const QString& name);

    QPointer<ClosuresHistoryController> m_c;
    bool m_online = false;
    QVBoxLayout* m_filters = nullptr;
    ClosuresHistoryFilters* m_filtersCard = nullptr;
    HandlingDataView* m_view = nullptr;
    QWidget* m_tableSection = nullptr;
    QWidget* m_tableCard = nullptr;
    QWidget* m_empty = nullptr;
    QLabel* m_tableTitle = nullptr;
    CustomDataTable* m_table = nullptr;
    ClosuresHistoryRows* m_rows = nullptr;
    QWidget* m_totals = nullptr;
    QLabel* m_cash = nullptr;
    QLabel* m_network = nullptr;
    QLabel* m_deferred = nullptr;
    QLabel* m_returns = nullptr;
    QLabel* m_expected = nullptr;
    QLabel* m_actual = nullptr;
    QLabel* m_difference = nullptr;
    QWidget* m_differenceBand = nullptr;
    PrintingOverlay* m_overlay = nullptr;
};

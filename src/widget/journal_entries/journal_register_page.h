#pragma once

#include "widget/journal_entries/journal_register_hooks.h"

#include <QPointer>
#include <QWidget>

class CountedRowsTableModel;
class CustomDataTable;
class DateField;
class HandlingDataView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// The journal register of either system: the filters (dates, branch on
// line, type, state chips, refresh locally, clear, add, print), the entries
// as a kit table with their state badges and actions, and the totals row.
class JournalRegisterPage : public QWidget {
    Q_OBJECT
public:
    enum Column { Index, Number, Date, Type, Description, Debit, Credit, Status, Actions };

    // branchFilter: the online branch filter, placed first in the second row.
    JournalRegisterPage(JournalRegisterHooks hooks, QWidget* branchFilter = nullptr, QWidget* parent = nullptr);

    DateField* fromDate() const { return m_from; }
    DateField* toDate() const { return m_to; }
    QComboBox* typeFilter() const { return m_type; }
    QPushButton* allChip() const { return m_all; }
    QPushButton* postedChip() const { return m_posted; }
    QPushButton* unpostedChip() const { return m_unposted; }
    QPushButton* refreshButton() const { return m_refresh; }  // local only
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* printButton() const { return m_print; }
    CustomDataTable* table() const { return m_table; }
    HandlingDataView* statusView() const { return m_view; }
    QLabel* emptyState() const { return m_empty; }
    QLabel* totalsCount() const { return m_count; }
    QLabel* totalsDebit() const { return m_sumDebit; }
    QLabel* totalsCredit() const { return m_sumCredit; }
    QLabel* totalsBadge() const { return m_sumBadge; }

    // The details of the entry with this id, as a tap on its row opens them.
    void openDetails(qint64 entryId);
    // The reversal's first question, as the Reverse action asks it.
    void confirmReverse(qint64 entryId);

private:
    QWidget* buildFilters(QWidget* branchFilter);
    QWidget* buildTotalsRow();
    void refresh();

    JournalRegisterHooks m_h;
    QPointer<Controller> m_c;
    DateField* m_from = nullptr;
    DateField* m_to = nullptr;
    QComboBox* m_type = nullptr;
    QPushButton* m_all = nullptr;
    QPushButton* m_posted = nullptr;
    QPushButton* m_unposted = nullptr;
    QPushButton* m_refresh = nullptr;
    QLabel* m_refreshBusy = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_printBusy = nullptr;
    CustomDataTable* m_table = nullptr;
    CountedRowsTableModel* m_rows = nullptr;
    HandlingDataView* m_view = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_empty = nullptr;
    QWidget* m_totals = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_sumDebit = nullptr;
    QLabel* m_sumCredit = nullptr;
    QLabel* m_sumBadge = nullptr;
};

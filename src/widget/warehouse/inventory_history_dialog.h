#pragma once

#include "controller/warehouse_vouchers/inventory_history_state.h"
#include "data/model/inventory_report_model.h"

#include "widget/dynamic_currency_image/panel_dialog.h"

#include <QList>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QTableView;
class CustomDataTable;
class InventoryStatChip;
class QStandardItemModel;

// Browses the saved counts: the list on one side, the chosen count's lines
// with its stored figures on the other, a filter over the table only, the
// count report and deletion after a confirmation.
class InventoryHistoryDialog : public PanelDialog {
    Q_OBJECT
public:
    using DeleteFn = std::function<void(qint64 reportId)>;

    InventoryHistoryDialog(QList<InventoryReportModel> reports, InventoryHistoryState::LoadFn onLoadItems,
                           DeleteFn onDelete, QWidget* from = nullptr);

    InventoryHistoryState* state() const { return m_state; }
    const QList<InventoryReportModel>& reports() const { return m_reports; }
    QListView* reportList() const { return m_list; }
    QTableView* table() const;
    QLineEdit* searchField() const { return m_search; }
    QPushButton* printButton() const { return m_print; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* notesLabel() const { return m_notesLabel; }
    QLabel* countLine() const { return m_countLine; }
    // The four stored figures in their order: total, in stock, low, out.
    QString chipValue(int index) const;
    // What the detail pane shows: "choose", "loading", "table" or "empty".
    QString bodyState() const;
    // The lines the table shows (the filter result).
    QList<InventoryReportItemModel> shownLines() const;

    void _selectReport(const InventoryReportModel& report);
    // Asks first; on confirmation closes this dialog, then deletes.
    void _deleteReport(const InventoryReportModel& report);
    void _printReport();

private:
    void refresh();
    void deleteConfirmed(qint64 reportId);

    QList<InventoryReportModel> m_reports;
    InventoryHistoryState* m_state;
    DeleteFn m_onDelete;
    QStandardItemModel* m_listModel = nullptr;
    QListView* m_list = nullptr;
    CustomDataTable* m_table = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_statsBar = nullptr;
    QWidget* m_footer = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_notesLabel = nullptr;
    QLabel* m_countLine = nullptr;
    QList<InventoryStatChip*> m_chips;
    bool m_printing = false;
};

// Opens the history dialog modally over `from` (or the active window) and
// returns at once; a click outside it closes it.
void showInventoryHistoryDialog(const QList<InventoryReportModel>& reports, InventoryHistoryState::LoadFn onLoadItems,
                                InventoryHistoryDialog::DeleteFn onDelete, QWidget* from = nullptr);

#pragma once

#include "data/domain/warehouse_vouchers/inventory_count_state.h"
#include "core/table/table_row.h"
#include "data/model/warehouse_item_model.h"

#include "widget/dynamic_currency_image/panel_dialog.h"

#include <QDateTime>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class CustomDataTable;
class InventoryStatChip;

// Takes a count of the store-room: every coded item with its stock class,
// the figures over all of them, a search over the table only, notes, a save
// that succeeds once per opening and the count report.
class InventoryCountDialog : public PanelDialog {
    Q_OBJECT
public:
    InventoryCountDialog(QList<WarehouseItemModel> storeItems, InventoryCountState::SaveFn onSave,
                         QWidget* from = nullptr);

    InventoryCountState* state() const { return m_state; }
    QLineEdit* searchField() const { return m_search; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QTableView* table() const;
    QPushButton* saveButton() const { return m_save; }
    QPushButton* printButton() const { return m_print; }
    QLabel* countLine() const { return m_countLine; }
    QLabel* savedBadge() const { return m_badge; }
    // The four figures in their order: total, in stock, low, out.
    QString chipValue(int index) const;
    bool showsNoResults() const;

    void _print();

protected:
    // A click beside the panel keeps the count open.
    void mousePressEvent(QMouseEvent* e) override;

private:
    void refresh();
    void fillTable();

    InventoryCountState* m_state;
    QLineEdit* m_search = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    CustomDataTable* m_table = nullptr;
    QList<TableRow> m_allRows;  // every item's row in code order, numbered when shown
    QStackedWidget* m_body = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_countLine = nullptr;
    QLabel* m_badge = nullptr;
    QList<InventoryStatChip*> m_chips;
    bool m_printing = false;
    int m_buttonsShown = -1;  // saved, saving and printing as last shown on the buttons
};

// Opens the count dialog modally over `from` (or the active window) and
// returns at once; the dialog deletes itself when closed.
void showInventoryReportDialog(const QList<WarehouseItemModel>& storeItems, InventoryCountState::SaveFn onSave,
                               QWidget* from = nullptr);

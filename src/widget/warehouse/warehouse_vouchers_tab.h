#pragma once

#include <QWidget>

class CustomDataTable;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class WarehouseVouchers;
class WarehouseVouchersModel;

// The store-room page's vouchers tab: the type filter (online, for an
// administrator, the branch filter first), Reset, In and Out, and the
// vouchers table or its empty state. It holds no state: the filters live in
// the controller and the tab shows them after every change.
class WarehouseVouchersTab : public QWidget {
    Q_OBJECT
public:
    explicit WarehouseVouchersTab(WarehouseVouchers* vouchers, QWidget* parent = nullptr);

    CustomDataTable* table() const { return m_table; }
    WarehouseVouchersModel* model() const { return m_model; }
    bool isShowingEmptyState() const;
    bool isShowingBranchFilter() const;

    // Follows the controller: filters, the shown vouchers, the branch column.
    void refresh();

private:
    QWidget* _buildTransactionsTab();
    QWidget* _buildTransactionsTable();
    QWidget* buildEmptyState();
    void fillBranchFilter();

    WarehouseVouchers* m_v;
    QWidget* m_branchBox = nullptr;
    QComboBox* m_branchFilter = nullptr;
    QComboBox* m_typeFilter = nullptr;
    QStackedWidget* m_body = nullptr;
    CustomDataTable* m_table = nullptr;
    WarehouseVouchersModel* m_model = nullptr;
};

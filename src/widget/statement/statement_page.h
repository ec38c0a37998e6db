#pragma once

#include "core/class/text_editing_controller.h"

#include <QPointer>
#include <QWidget>

class HandlingDataView;
class LinkPaymentDialog;
class PrintingOverlay;
class QVBoxLayout;
class StatementActionsBar;
class StatementFilterBar;
class StatementMovementsTable;
class StatementTypeChips;
class StatementViewControllerImp;
class WriteOffDialog;

// The statement screen of one customer or supplier, the same in both
// systems: party card, filter bar, type chips and, once a statement is
// loaded, the actions, the movements and the totals. The page keeps the
// date fields' texts; everything else it reads from its controller.
class StatementPage : public QWidget {
    Q_OBJECT
public:
    StatementPage(StatementViewControllerImp* controller, bool online, QWidget* parent = nullptr);

    StatementFilterBar* filterBar() const { return m_filter; }
    StatementTypeChips* chips() const { return m_chips; }
    StatementActionsBar* actions() const { return m_actions; }
    StatementMovementsTable* movements() const { return m_table; }
    HandlingDataView* statusView() const { return m_view; }
    QWidget* entityCard() const { return m_card; }
    QWidget* summary() const { return m_summary; }

    WriteOffDialog* _showWriteOffDialog();
    LinkPaymentDialog* _showLinkDialog();
    void _printStatement();

    TextEditingController fromDate, toDate;

private:
    void refresh();

    QPointer<StatementViewControllerImp> m_c;
    bool m_ar = true;
    QVBoxLayout* m_column = nullptr;
    QVBoxLayout* m_bodyColumn = nullptr;
    QWidget* m_card = nullptr;
    StatementFilterBar* m_filter = nullptr;
    StatementTypeChips* m_chips = nullptr;
    HandlingDataView* m_view = nullptr;
    QWidget* m_body = nullptr;
    StatementActionsBar* m_actions = nullptr;
    StatementMovementsTable* m_table = nullptr;
    QWidget* m_summary = nullptr;
    QPointer<PrintingOverlay> m_printing;
};

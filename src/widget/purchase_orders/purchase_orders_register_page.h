#pragma once

#include <QPointer>
#include <QWidget>

class HandlingDataView;
class PurchaseOrderCardsModel;
class PurchaseOrdersViewController;
class QDialog;
class QListView;
class QPushButton;

// A purchase-order register: six state chips with their counts, the date
// range with New and the clear button, and the orders as cards painted by
// a delegate under the status view. It holds no state: every control calls
// the controller, and the page redraws when the controller signals.
class PurchaseOrdersRegisterPage : public QWidget {
    Q_OBJECT
public:
    PurchaseOrdersRegisterPage(PurchaseOrdersViewController* controller, QWidget* parent = nullptr);

    PurchaseOrdersViewController* registerController() const { return m_c; }
    QListView* cardsView() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    // The chip of a state ("" for all).
    QPushButton* chip(const QString& status) const;
    // Opens the date dialog of the start (true) or end date field.
    QDialog* pickDate(bool start);

private:
    QWidget* buildStatsBar();
    QWidget* buildToolbar();
    void refresh();
    void onAction(qint64 id, const QString& action);

    QPointer<PurchaseOrdersViewController> m_c;
    PurchaseOrderCardsModel* m_model = nullptr;
    HandlingDataView* m_view = nullptr;
    QListView* m_list = nullptr;
    QList<QPushButton*> m_chips;
    QPushButton* m_start = nullptr;
    QPushButton* m_end = nullptr;
    QPushButton* m_clear = nullptr;
};

#pragma once

#include "widget/cashier_closure/closure_parts.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CashierClosureController;
class CustomTextForm;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StatusAnimation;

// The closure screen of both systems: the cashier card, the load card until
// a summary has loaded, then the sales summary and the cash card with the
// close button. From 800 pixels, once loaded, two areas side by side. Every
// figure is read from the controller at each of its changes.
class ClosureFormPage : public QWidget {
    Q_OBJECT
public:
    ClosureFormPage(CashierClosureController* controller, bool online, std::function<void()> onBack,
                    QWidget* parent = nullptr);

    bool isWide() const { return m_wide; }
    int statsColumns() const { return m_statsColumns; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* buildCashierCard();
    QWidget* buildLoadCard();
    QWidget* buildSummaryCard();
    QWidget* buildCashCard();
    void refresh();
    void arrange();
    void arrangeStats();
    void pressClose();

    QPointer<CashierClosureController> m_c;
    QWidget* m_body = nullptr;
    ClosureParts::Columns m_cols;
    QWidget* m_cashierCard = nullptr;
    QWidget* m_loadCard = nullptr;
    QWidget* m_summaryCard = nullptr;
    QWidget* m_cashCard = nullptr;
    CustomTextForm* m_name = nullptr;
    CustomTextForm* m_opening = nullptr;
    CustomTextForm* m_actual = nullptr;
    CustomTextForm* m_notes = nullptr;
    QPushButton* m_load = nullptr;
    StatusAnimation* m_loading = nullptr;
    QPushButton* m_close = nullptr;
    StatusAnimation* m_closing = nullptr;
    QLabel* m_period = nullptr;
    QWidget* m_periodRow = nullptr;
    QWidget* m_stats = nullptr;
    QList<QWidget*> m_statCards;
    QList<QLabel*> m_statAmounts;
    QList<QLabel*> m_statCounts;
    QLabel* m_returnsAmount = nullptr;
    QLabel* m_returnsCount = nullptr;
    QLabel* m_expected = nullptr;
    QLabel* m_actualShown = nullptr;
    QLabel* m_difference = nullptr;
    QLabel* m_differenceIcon = nullptr;
    QWidget* m_differenceRow = nullptr;
    bool m_wide = false;
    bool m_arranged = false;
    int m_statsColumns = 0;
};

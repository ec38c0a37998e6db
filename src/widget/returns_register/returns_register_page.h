#pragma once

#include "controller/returns/returns_register_controller.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;
class ReturnCardsModel;

// A register of returns: the notice and three figures, New Invoice, Filter,
// Print and Refresh, and the returns as cards painted by a delegate (a
// shop's whole history opens without a widget per return). Every value
// comes from the controller the route registered; the page redraws when it
// signals.
class ReturnsRegisterPage : public QWidget {
    Q_OBJECT
public:
    QListView* cardsView() const { return m_list; }
    ReturnsRegisterController* registerController() const { return m_c; }

protected:
    // title: "468" / "470"; entryRoute: the return entry page of the side.
    // online: the online system's frame.
    ReturnsRegisterPage(ReturnsRegisterController* controller, const char* title, const QString& entryRoute,
                        QWidget* parent, bool online = false);

private:
    QWidget* buildHeader();
    QWidget* buildActions();
    QWidget* buildList();
    QWidget* _buildCompactStatItem(const QString& label, QLabel*& value, const QColor& color, int icon,
                                   bool showCurrencySymbol = false);
    void refresh();
    void _showFilterDialog();
    void _printFilterResults();
    void _showReturnDetails(qint64 id);
    void showDetailsDialog();

    QPointer<ReturnsRegisterController> m_c;
    QString m_entryRoute;
    ReturnCardsModel* m_model = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_amount = nullptr;
    QLabel* m_today = nullptr;
    QPushButton* m_print = nullptr;
    QWidget* m_printRing = nullptr;
    QStackedWidget* m_area = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyHint = nullptr;
    QPushButton* m_emptyClear = nullptr;
};

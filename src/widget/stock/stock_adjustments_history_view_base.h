#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "controller/local_controller/stock/stock_adjustments_history_base.h"
#include "core/services/service_registry.h"
#include "widget/stock/stock_adjustments_filter_bar.h"

class CustomTableViewScreen;
class HandlingDataView;
class QComboBox;
class QPushButton;
class StockStatCard;

// The page of one stock row's adjustments log, local or online alike: the
// statistic cards, the filters and the list. The page registers its own
// controller for the row it was opened with, so each opening starts afresh;
// a subclass makes that controller and puts the body in its frame.
class StockAdjustmentsHistoryViewBase : public QWidget {
    Q_OBJECT
public:
    // "Adjustment Log - " and the name, or "Adjustment Log" without one.
    static QString titleFor(const std::optional<QString>& itemName);
    QString title() const { return m_title; }
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QComboBox* periodBox() const { return m_filters->periodBox(); }
    QComboBox* reasonBox() const { return m_filters->reasonBox(); }
    QComboBox* typeBox() const { return m_filters->typeBox(); }
    QPushButton* refreshButton() const { return m_filters->refreshButton(); }
    QPushButton* resetButton() const { return m_filters->resetButton(); }
    // Adjustments, increases, decreases, purchases, sales.
    const QList<StockStatCard*>& statCards() const { return m_cards; }

protected:
    // server: the rows come from the company server, which names each row's
    // branch, spells reasons its own way and may be retried after a failure.
    StockAdjustmentsHistoryViewBase(StockAdjustmentsHistoryBase* c, const std::optional<QString>& stockId,
                                    const std::optional<QString>& itemName, bool server, QWidget* parent);
    // Registers c in place of the last page's controller of its kind.
    template <class C>
    static C* registerController(const std::optional<QString>& stockId) {
        return qobject_cast<C*>(Services::replaceNamed(Services::nameOf<C>(), new C(stockId)));
    }
    // The statistics, the filters and the list; the subclass puts it in its frame.
    QWidget* body();
    // Puts the frame on the page and draws it from the controller from now on.
    void place(QWidget* frame);

private:
    void refresh();

    QPointer<StockAdjustmentsHistoryBase> m_c;
    bool m_server;
    QString m_title;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    StockAdjustmentsFilterBar* m_filters = nullptr;
    QList<StockStatCard*> m_cards;
};

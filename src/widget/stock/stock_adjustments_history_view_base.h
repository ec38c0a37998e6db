#pragma once

#include <QPointer>

#include <optional>

#include "controller/stock/stock_adjustments_history_controller.h"
#include "core/services/service_registry.h"
#include "widget/stock/stock_adjustments_filter_bar.h"
#include "widget/stock/stock_log_page.h"

class QComboBox;
class QPushButton;

// The page of one stock row's adjustments log, local or online alike: the
// five statistic cards, the period, reason and type filters and the list.
// The page registers its own controller for the row it was opened with, so
// each opening starts afresh; a subclass makes that controller and puts the
// body in its frame.
class StockAdjustmentsHistoryViewBase : public StockLogPage {
    Q_OBJECT
public:
    // "Adjustment Log - " and the name, or "Adjustment Log" without one.
    static QString titleFor(const std::optional<QString>& itemName);
    QComboBox* periodBox() const { return m_filters->periodBox(); }
    QComboBox* reasonBox() const { return m_filters->reasonBox(); }
    QComboBox* typeBox() const { return m_filters->typeBox(); }
    QPushButton* refreshButton() const { return m_filters->refreshButton(); }
    QPushButton* resetButton() const { return m_filters->resetButton(); }

protected:
    // server: the rows come from the company server, which names each row's
    // branch, spells reasons its own way and may be retried after a failure.
    StockAdjustmentsHistoryViewBase(StockAdjustmentsHistoryController* c, const std::optional<QString>& stockId,
                                    const std::optional<QString>& itemName, bool server, QWidget* parent);
    void refresh() override;

private:
    QPointer<StockAdjustmentsHistoryController> m_c;
    bool m_server;
    StockAdjustmentsFilterBar* m_filters = nullptr;
};

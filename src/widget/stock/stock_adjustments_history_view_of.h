#pragma once

#include "widget/stock/stock_adjustments_history_view_base.h"

#include <QPointer>
#include <QString>

#include <optional>

// The adjustments log page of one system (Self, which names the page): it
// shows the controller C its route registered for the row and puts the body in Frame, the
// system's main layout with a back button; Server as
// StockAdjustmentsHistoryViewBase takes it.
template <class Self, class C, class Frame, bool Server>
class StockAdjustmentsHistoryViewOf : public StockAdjustmentsHistoryViewBase {
public:
    StockAdjustmentsHistoryViewOf(std::optional<QString> stockId, std::optional<QString> itemName,
                                  QWidget* parent = nullptr)
        : StockAdjustmentsHistoryViewOf(Services::find<C>(), stockId, itemName, parent) {}

    C* controller() const { return m_c; }

private:
    StockAdjustmentsHistoryViewOf(C* c, const std::optional<QString>& stockId, const std::optional<QString>& itemName,
                                  QWidget* parent)
        : StockAdjustmentsHistoryViewBase(c, stockId, itemName, Server, parent), m_c(c) {
        setObjectName(QString::fromLatin1(Self::staticMetaObject.className()));
        place(new Frame(body(), {.showBackButton = true, .title = title()}), c);
    }

    QPointer<C> m_c;
};

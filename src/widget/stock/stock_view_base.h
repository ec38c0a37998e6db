#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "controller/stock/stock_view_controller.h"
#include "core/table/table_cell.h"

class CustomTableViewScreen;
class HandlingDataView;
class QLabel;
class QMenu;
class QPushButton;
class StockStatCard;

// What the local and the online stock screens draw alike: the statistics
// card and its pill, the low-stock chip, refresh and print, the list of stock
// rows and the row menu with the way into the row's adjustment log. A
// subclass lays the body out in its own frame, adds its own controls and
// gives each row its action buttons.
class StockViewBase : public QWidget {
    Q_OBJECT
public:
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QPushButton* lowStockChip() const { return m_chip; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* printButton() const { return m_print; }
    // In the order total items, total entries, low stock, out of stock.
    const QList<StockStatCard*>& statCards() const { return m_cards; }
    QLabel* statisticsLabel() const { return m_statsLabel; }
    // The row menu; its entries open a log of the row it was opened on.
    QMenu* rowMenu() const { return m_menu; }

    // Opens the row menu for the row with that stock id.
    void openRowMenu(qint64 stockId);

protected:
    // namePrefix goes before each part's object name ("online": onlineStockCard).
    StockViewBase(StockViewController* c, const QString& namePrefix, QWidget* parent);

    // The page's body: statistics, the controls with leading before the chip,
    // below (if any) under them, and the list; the subclass puts it in its frame.
    QWidget* buildBody(QWidget* leading, QWidget* below);
    void setFrame(QWidget* frame);
    // The row menu entry that opens a log of the row the menu was opened on.
    void addLogAction(AppIcon icon, const QString& text, const QString& data, std::function<void(const StockModel&)> open);
    // A row action that hands the controller's row with the clicked key to act.
    template <class C>
    std::function<void(const QVariant&)> onRow(void (C::*act)(const StockModel&)) {
        QPointer<StockViewBase> self(this);
        return [self, act](const QVariant& key) {
            if (!self || !self->m_c) return;
            if (const StockModel* m = self->m_c->displayedRow(key.toLongLong())) (static_cast<C*>(self->m_c.data())->*act)(*m);
        };
    }
    // The "⋮" button that opens the row menu.
    TableAction moreAction();

    // Draws what both screens show; refresh() of a subclass adds its own parts.
    virtual void refresh();
    virtual QString statisticsText() const = 0;
    virtual TableCell rowActions() = 0;

    // "stockCard", or with the prefix "onlineStockCard".
    QString partName(const QString& name) const;

private:
    QWidget* buildStatistics();
    QWidget* buildControls(QWidget* leading);

    QPointer<StockViewController> m_c;
    QString m_prefix;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QPushButton* m_chip = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_print = nullptr;
    QList<StockStatCard*> m_cards;
    QLabel* m_statsLabel = nullptr;
    QMenu* m_menu = nullptr;
    qint64 m_menuRow = 0;
};

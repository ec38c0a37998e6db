#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class Controller;
class CustomTableViewScreen;
class HandlingDataView;
class StockStatCard;

// A stock log page, local or online, of adjustments or of transfers: its
// title, the bar of statistic cards over the subclass's filters over the
// searchable list and its status view, redrawn from the log's controller
// whenever that changes. A subclass makes the controller, gives the columns,
// the cards and the filters, puts the body in its frame and draws the rows.
class StockLogPage : public QWidget {
    Q_OBJECT
public:
    QString title() const { return m_title; }
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    const QList<StockStatCard*>& statCards() const { return m_cards; }

protected:
    StockLogPage(const QString& title, QWidget* parent);

    // The list under its status view. search: what the list's search field
    // runs; retry: what the status view's "Retry" runs (none: no retry).
    void makeList(const QStringList& columns, std::function<void(const QString&)> search, std::function<void()> retry);
    // The statistic cards and the filters the body shows above the list.
    void setParts(QList<StockStatCard*> cards, QWidget* filters);
    // Statistics, filters and list in one column; the subclass puts it in its frame.
    QWidget* body() const;
    // Puts frame on the page and draws it from c, now and at every change of c.
    void place(QWidget* frame, Controller* c);
    // Draws the page from its controller.
    virtual void refresh() = 0;

private:
    QString m_title;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QList<StockStatCard*> m_cards;
    QWidget* m_filters = nullptr;
};

#pragma once

#include "data/model/home_figures.h"
#include "data/store/store_answer.h"

#include <QDate>
#include <QString>

class QObject;

// Which figures a dashboard asks for, and for whom.
struct HomeFiguresAsked {
    QDate today;
    int lowStockThreshold = 5;
    bool sales = false;      // today's sales and the deferred invoices
    bool purchases = false;  // the month's purchases and the low stock
    bool treasury = false;
    // Who asks: the company server lists the branch's documents for the
    // user and the user's type; the local file has one shop and ignores them.
    QString branchId;
    QString userId;
    QString userType;
};

// Where the home dashboard reads its key figures.
class HomeStore {
public:
    virtual ~HomeStore() = default;

    // The online system's routes and cards.
    virtual bool online() const = 0;
    // The figures are the current branch's: the dashboard loads the
    // branches before it asks.
    virtual bool branches() const = 0;
    // The work the dashboard's opening starts before anything else.
    virtual void start(QObject* receiver) = 0;
    // Always done: a figure whose read failed is empty in the value.
    virtual void figures(const HomeFiguresAsked& asked, StoreReply<HomeFigures> reply) = 0;
};

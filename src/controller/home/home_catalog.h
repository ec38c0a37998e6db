#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QList>
#include <QString>

// What the home dashboards offer, and to whom: the cards of the grid, the
// sidebar's categories and the key-figure tiles, each with the routes of
// both systems. Titles are chosen in the language asked for when the lists
// are built, so a dashboard keeps the titles it was opened with.
enum class HomeKpi { TodaySales, DeferredInvoices, MonthPurchases, LowStock, Treasury };

struct HomeCardEntry {
    QString route;
    QString title;
    AppIcon icon = AppIcon::None;
    QColor color;
    QString category;
};

struct HomeCategoryEntry {
    QString id;
    QString title;
    AppIcon icon = AppIcon::None;
};

struct HomeKpiDefinition {
    HomeKpi kpi;
    QString titleAr;
    QString titleEn;
    AppIcon icon;
    QColor color;
    bool isCurrency;
    QString localRoute;
    QString onlineRoute;
};

namespace HomeCatalog {

inline const QString kAllCategory = QStringLiteral("all");

// The cards this user type may open, in grid order.
QList<HomeCardEntry> cards(const QString& userType, bool online, bool arabic);
// The sidebar's categories for this user type, "all" first.
QList<HomeCategoryEntry> categories(const QString& userType, bool arabic);
// The key figures this user type sees, in strip order; none for an unknown type.
QList<HomeKpiDefinition> kpis(const QString& userType);
// The figures each system must read for this user type (the strip's set).
bool showsKpi(const QString& userType, HomeKpi kpi);

// The routes of the quick buttons and the administrators' chip.
QString newInvoiceRoute(bool online);
QString reportsRoute(bool online);
QString loginHistoryRoute(bool online);

}  // namespace HomeCatalog

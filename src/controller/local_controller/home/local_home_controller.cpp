/*
 * Reads the dashboard figures from the local database once the start screen is up. onInit queues
 * the read on the event loop, and loadKpiData hands the collected figures to finishKpiLoad.
 */
#include "controller/local_controller/home/local_home_controller.h"

#include <QTimer>

LocalHomeController::LocalHomeController(Clock clock, QObject* parent)
    : HomeDashboardController(std::move(clock), parent) {}

void LocalHomeController::onInit() {
    _initializeData();
    _startClock();
    // After the page has drawn its placeholders.
    QTimer::singleShot(0, this, &LocalHomeController::loadKpiData);
}

void LocalHomeController::loadKpiData() {
    const QString type = preference(QStringLiteral("userType"));
    // Taken once, so sales and purchases are read for the same date even if midnight passes
    // between the queries.
    const QDate today = now().date();
    HomeKpiFigures f;
    // Queries for figures hidden from this user type are skipped, leaving their defaults in f.
    if (HomeCatalog::showsKpi(type, HomeKpi::TodaySales)) {
        f.todaySales = m_data.todaySales(today);
        f.deferredInvoicesCount = m_data.deferredInvoicesCount();
    }
    if (HomeCatalog::showsKpi(type, HomeKpi::MonthPurchases)) {
        f.monthPurchases = m_data.monthPurchases(today);
        f.lowStockCount = m_data.lowStockCount(lowStockThreshold());
    }
    if (HomeCatalog::showsKpi(type, HomeKpi::Treasury)) f.treasuryBalance = m_data.treasuryBalance();
    finishKpiLoad(f);
}

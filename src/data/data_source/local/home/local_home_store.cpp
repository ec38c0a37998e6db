/*
 * Answers a figures request in one pass before returning: each flag in the request decides whether
 * its queries run, and a figure nobody asked for keeps its HomeFigures default.
 */
#include "data/data_source/local/home/local_home_store.h"

void LocalHomeStore::figures(const HomeFiguresAsked& asked, StoreReply<HomeFigures> reply) {
    HomeFigures f;
    if (asked.sales) {
        f.todaySales = m_data.todaySales(asked.today);
        f.deferredInvoicesCount = m_data.deferredInvoicesCount();
    }
    if (asked.purchases) {
        f.monthPurchases = m_data.monthPurchases(asked.today);
        f.lowStockCount = m_data.lowStockCount(asked.lowStockThreshold);
    }
    if (asked.treasury) f.treasuryBalance = m_data.treasuryBalance();
    reply(StoreAnswer<HomeFigures>::done(f));
}

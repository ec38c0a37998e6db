/*
 * Carries a reader's calls through to the browser it fills, so that readers share its rows, status
 * and search state without reaching its members themselves. attach must have set m_host before one
 * of these helpers runs.
 */
#include "controller/items/item_browse.h"

#include "controller/sales/pos_item_browser.h"

const QList<ItemsModel>& ItemBrowse::held() const {
    // Returned by reference, so it must outlive the call.
    static const QList<ItemsModel> none;
    return none;
}

SqlPagedRows<ItemsModel>& ItemBrowse::rows() const { return m_host->m_rows; }
void ItemBrowse::setShownSearch(const QString& text) const { m_host->m_shownSearch = text; }
void ItemBrowse::setStatus(StatusRequest status) const { m_host->setStatus(status); }
void ItemBrowse::changed() const { Q_EMIT m_host->changed(); }
void ItemBrowse::dropSearch() const { m_host->dropSearch(); }
void ItemBrowse::searchNow() const { m_host->searchNow(); }
bool ItemBrowse::isNewestSearch(quint64 token) const { return m_host->isNewestSearch(token); }
const PausedSearch::Gate& ItemBrowse::searchGate() const { return m_host->searchGate(); }
const QString& ItemBrowse::typed() const { return m_host->searchQuery(); }

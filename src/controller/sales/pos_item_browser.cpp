#include "controller/sales/pos_item_browser.h"

#include "core/functions/json_read.h"

PosItemBrowser::PosItemBrowser(QObject* parent) : Controller(parent) {
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(kSearchPauseMs);
    connect(&m_searchPause, &QTimer::timeout, this, &PosItemBrowser::searchNow);
}

QList<InvoiceAddonsModel> PosItemBrowser::convertAddonsMapToList(const AddonsSelection& selection) {
    QList<InvoiceAddonsModel> out;
    out.reserve(selection.size());
    for (const auto& [name, choice] : selection) {
        InvoiceAddonsModel addon;
        addon.addonsName = name;
        addon.addonsPrice = JsonRead::safeDouble(choice.value(QStringLiteral("price")));
        addon.addonsQuantity = JsonRead::safeDouble(choice.value(QStringLiteral("quantity")));
        out.append(addon);
    }
    return out;
}

void PosItemBrowser::setSearchQuery(const QString& text) {
    m_searchQuery = text;
    m_searchPause.start();
}

void PosItemBrowser::clearSearch() {
    m_searchQuery.clear();
    searchNow();
}

void PosItemBrowser::dropSearch() {
    m_searchPause.stop();
    m_searchLoad.supersede();
}

void PosItemBrowser::searchNow() {
    m_searchPause.stop();
    runSearch(m_searchQuery, m_searchLoad.start());
}

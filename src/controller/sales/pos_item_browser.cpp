#include "controller/sales/pos_item_browser.h"

#include "core/functions/json_read.h"

PosItemBrowser::PosItemBrowser(QObject* parent)
    : Controller(parent), m_search(this, [this](const QString& text, quint64 token) { runSearch(text, token); }) {}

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

void PosItemBrowser::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
    Q_EMIT changed();
}

void PosItemBrowser::setSearchQuery(const QString& text) { m_search.type(text); }

void PosItemBrowser::clearSearch() {
    m_search.clearTyped();
    m_search.now();
}

/*
 * Passes each choice of category, "All" or search text on to the reader, and keeps the chosen
 * category and the loaded category rows for the views. Searches go through m_search, which calls
 * back into m_browse with a token that tells the newest search from older ones. changed() tells
 * the views to read the state again.
 */
#include "controller/sales/pos_item_browser.h"

#include "core/functions/json_read.h"

PosItemBrowser::PosItemBrowser(std::unique_ptr<ItemBrowse> browse, QObject* parent)
    : Controller(parent),
      m_browse(std::move(browse)),
      m_search(this, [this](const QString& text, quint64 token) { m_browse->search(text, token); }) {
    m_browse->attach(this);
}

PosItemBrowser::~PosItemBrowser() = default;

void PosItemBrowser::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_browse->readCategories([this](StatusRequest status, QList<QVariantMap> rows) {
        // Rows are added to those already held, so a second load would show each category twice.
        m_categories.append(rows);
        setStatus(status);
        Q_EMIT changed();
    });
}

void PosItemBrowser::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    m_browse->showAll();
}

void PosItemBrowser::getItems(const QString& categoryId) { m_browse->showCategory(categoryId); }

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
    // The typed text must be emptied first, since now() searches whatever text is typed at that
    // moment.
    m_search.clearTyped();
    m_search.now();
}

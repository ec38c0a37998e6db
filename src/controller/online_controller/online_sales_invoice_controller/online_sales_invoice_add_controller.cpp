/*
 * Fills the item rows of the online invoice page with one of three views: the full list, one
 * category, or the results of a search. The full list is held in m_lists, so the search and the
 * scanner work on it whatever the rows show. m_showingCategory tells a late reply with the full
 * list whether it may replace the rows. Replies set the status and then emit changed, which is
 * what the page has to follow.
 */
#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_add_controller.h"

#include "core/functions/console_print.h"
#include "core/services/my_services.h"

#include <QPointer>

OnlineSalesInvoiceAddControllerImp::OnlineSalesInvoiceAddControllerImp(QObject* parent)
    : PosItemBrowser(parent), m_data(Crud::get()) {}

OnlineSalesInvoiceAddControllerImp::~OnlineSalesInvoiceAddControllerImp() = default;

void OnlineSalesInvoiceAddControllerImp::onInit() {
    QPointer<OnlineSalesInvoiceAddControllerImp> self(this);
    // The requests wait for the branches because their fields come from m_lists, which owns the
    // branches.
    m_lists.branches().ensureBranchesInitialized([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

Crud::FormFields OnlineSalesInvoiceAddControllerImp::requestFields() const {
    const Crud::FormFields f = m_lists.requestFields();
    QStringList shown;
    for (const auto& [k, v] : f) shown.append(k + QLatin1Char('=') + v.toString());
    Console::print(QStringLiteral("📦 item request: ") + shown.join(QLatin1Char(' ')));
    return f;
}

// Forgets the category before asking, so that takeAllItems puts the reply into the rows when it
// comes.
void OnlineSalesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    // The items read before stay shown, searched, until the new ones come.
    m_showingCategory = false;
    showHeldItems();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_lists.requestAll(m_data, requestFields(), this, [this](const CrudResult& r) { takeAllItemsReply(r); });
}

void OnlineSalesInvoiceAddControllerImp::takeAllItemsReply(const CrudResult& r) {
    OnlineItemLists::Read read = OnlineItemLists::readAllItems(r, StatusRequest::serverException);
    setStatus(read.status);
    // A reply without items changes only the status; the held list and the rows stay as they were.
    if (read.items) takeAllItems(std::move(*read.items));
    Q_EMIT changed();
}

void OnlineSalesInvoiceAddControllerImp::takeAllItems(QList<ItemsModel> items) {
    m_lists.hold(std::move(items));
    // A category chosen meanwhile stays shown, and the scanner and the
    // search find every item all the same.
    if (!m_showingCategory) showHeldItems();
}

// With a search text the search runs again over the held list, so new items are filtered too.
// Without one, dropSearch comes first, so that a search still running cannot replace the full
// list.
void OnlineSalesInvoiceAddControllerImp::showHeldItems() {
    if (searchQuery().isEmpty()) {
        dropSearch();
        m_shownSearch.clear();
        m_rows.setRows(m_lists.held());
    } else {
        searchNow();
    }
}

void OnlineSalesInvoiceAddControllerImp::runSearch(const QString& text, quint64 token) {
    if (text.isEmpty()) {
        m_showingCategory = false;
        m_shownSearch.clear();
        m_rows.setRows(m_lists.held());
        Q_EMIT changed();
        return;
    }
    // A reply taken meanwhile replaces the lists here and leaves the worker's as they were.
    m_lists.searchHeld(this, searchGate(), text,
                            [this, token, text](QList<ItemsModel> found) {
                                // Searches can finish out of order: if "mi" ends after "milk" was
                                // typed, its token is no longer the newest and its result is
                                // discarded.
                                if (!isNewestSearch(token)) return;
                                m_showingCategory = false;
                                m_shownSearch = text;
                                m_rows.setRows(std::move(found));
                                Q_EMIT changed();
                            });
}

// Looks in the held list and not in the rows, so a scanned item is found even while another
// category is shown.
std::optional<ItemsModel> OnlineSalesInvoiceAddControllerImp::itemWithBarcode(const QString& code) {
    return m_lists.heldWithBarcode(code);
}

void OnlineSalesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getCategoriesData(requestFields(), this, [this](const CrudResult& r) {
        setStatus(OnlineItemLists::readCategories(r, m_categories));
        Q_EMIT changed();
    });
}

void OnlineSalesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
}

// The running search is dropped first, or its result could replace the category. The rows are
// emptied at once because, unlike the full list, no earlier copy of a category is held to show
// while waiting.
void OnlineSalesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    dropSearch();
    m_showingCategory = true;
    m_shownSearch.clear();
    m_rows.setRows({});
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_lists.requestCategory(m_data, requestFields(), categoryId, this, [this](const CrudResult& r) {
        OnlineItemLists::Read read = OnlineItemLists::readCategoryItems(r);
        setStatus(read.status);
        if (read.items) m_rows.setRows(std::move(*read.items));
        Q_EMIT changed();
    });
}

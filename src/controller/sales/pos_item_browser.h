#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <optional>

// The item side of a point of sale, local or online: the categories with the
// one chosen, every item, the search text and the items shown now. The grid,
// the category bar and the toolbar draw any browser through this class; a
// derived browser loads the lists from its store or from the server.
//
// The search runs over the loaded items in memory on every keystroke (both
// names and the barcode, case and Arabic marks folded as
// JoinedSearchText::folded does, never trimmed) and ignores the
// category: a cashier who types is looking for an item wherever it sits. A
// keystroke is one pass of a string matcher over the joined keys.
class PosItemBrowser : public Controller {
    Q_OBJECT
public:
    // The add-ons picked in a cart dialog in the order they were picked:
    // the add-on's name with {"quantity", "price"}.
    using AddonsSelection = QList<QPair<QString, QVariantMap>>;

    explicit PosItemBrowser(QObject* parent = nullptr) : Controller(parent) {}

    const QList<QVariantMap>& categories() const { return m_categories; }
    const std::optional<int>& selectedCategoryIndex() const { return m_categoryIndex; }
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<ItemsModel>& allItems() const { return m_allItems; }
    const QString& searchQuery() const { return m_searchQuery; }

    // The items shown now, read without copying the list (the grid's model).
    int filteredCount() const;
    const ItemsModel& filteredAt(int position) const;
    QList<ItemsModel> filteredItems() const;

    // "All": no category, every item read again, the search text applied.
    virtual void showAllItems() = 0;
    // The chip at that position with its category id as text.
    virtual void changeCategories(int index, const QString& categoryId) = 0;
    void filterData();
    void setSearchQuery(const QString& text);

    // One add-on record per picked add-on, in the picked order; no id and no
    // invoice line yet.
    static QList<InvoiceAddonsModel> convertAddonsMapToList(const AddonsSelection& selection);

protected:
    void setStatus(StatusRequest status) { m_status = status; }
    // Every item of the branch or store, then the search applied; the keys
    // are built here unless given.
    void takeAllItems(QList<ItemsModel> items);
    void takeAllItems(QList<ItemsModel> items, QString keys, QList<qsizetype> keyStarts);
    bool matchesOneByOne(const ItemsModel& item, const QString& folded) const;

    QList<QVariantMap> m_categories;
    std::optional<int> m_categoryIndex;
    std::optional<QString> m_categoryId;
    StatusRequest m_status = StatusRequest::none;
    QList<ItemsModel> m_allItems;
    QString m_searchQuery;

    // The folded names and barcode of every item of m_allItems in one
    // text, each field ended by U+0000, made once per catalogue read.
    // m_keyStarts[i] is where item i's fields begin (one more entry marks
    // the end).
    QString m_keys;
    QList<qsizetype> m_keyStarts;
    // What is shown: positions in m_allItems, or a category's own items.
    QList<int> m_shown;
    QList<ItemsModel> m_categoryItems;
    bool m_showingCategory = false;
};

#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <optional>

// The item side of the point of sale: the categories, every item, the
// category chosen and the search text, and the items the grid shows now.
// The search runs over the loaded items in memory on every keystroke (both
// names and the barcode, lower-cased, never trimmed) and ignores the
// category: a cashier who types is looking for an item wherever it sits.
// Only "All" and a category choice go to the database.
//
// The loads are synchronous on the interface thread, so a choice made while
// another load runs cannot happen: the list shown is always the result of
// the last choice. "All" takes the catalogue kept between openings
// (PosItemCatalogue: read again only after items or categories changed);
// the categories and one category's items come from the sales store.
class LocalSalesInvoiceAddControllerImp : public Controller {
    Q_OBJECT
public:
    // The add-ons picked in a cart dialog in the order they were picked:
    // the add-on's name with {"quantity", "price"}.
    using AddonsSelection = QList<QPair<QString, QVariantMap>>;

    explicit LocalSalesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalSalesInvoiceAddControllerImp() override;

    // Loads the categories, then every item.
    void onInit() override;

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

    // Appends the category rows (the list is loaded once per controller).
    void getCategories();
    // "All": no category, every item read again, the search text applied.
    // A failing read keeps the items loaded before.
    void showAllItems();
    void filterData();
    void setSearchQuery(const QString& text);
    // The chip at that position with its category id as text.
    void changeCategories(int index, const QString& categoryId);
    void getItems(const QString& categoryId);

    static QList<InvoiceAddonsModel> convertAddonsMapToList(const AddonsSelection& selection);

private:
    void setStatus(StatusRequest status) { m_status = status; }
    bool matchesOneByOne(const ItemsModel& item, const QString& lowered) const;

    LocalSalesInvoiceData m_data;
    QList<QVariantMap> m_categories;
    std::optional<int> m_categoryIndex;
    std::optional<QString> m_categoryId;
    StatusRequest m_status = StatusRequest::none;
    QList<ItemsModel> m_allItems;
    QString m_searchQuery;

    // The lower-cased names and barcode of every item of m_allItems in one
    // text, each field ended by U+0000, made once per catalogue read: a
    // keystroke is one pass of a string matcher over it. m_keyStarts[i] is where item i's
    // fields begin (one more entry marks the end).
    QString m_keys;
    QList<qsizetype> m_keyStarts;
    // What is shown: positions in m_allItems, or a category's own items.
    QList<int> m_shown;
    QList<ItemsModel> m_categoryItems;
    bool m_showingCategory = false;
};

using LocalSalesInvoiceAddController = LocalSalesInvoiceAddControllerImp;

#pragma once

#include "controller/sales/pos_item_browser.h"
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
class LocalSalesInvoiceAddControllerImp : public PosItemBrowser {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalSalesInvoiceAddControllerImp() override;

    // Loads the categories, then every item.
    void onInit() override;

    // Appends the category rows (the list is loaded once per controller).
    void getCategories();
    // "All": no category, every item read again, the search text applied.
    // A failing read keeps the items loaded before.
    void showAllItems() override;
    // The chip at that position with its category id as text.
    void changeCategories(int index, const QString& categoryId) override;
    void getItems(const QString& categoryId);

private:
    LocalSalesInvoiceData m_data;
};

using LocalSalesInvoiceAddController = LocalSalesInvoiceAddControllerImp;

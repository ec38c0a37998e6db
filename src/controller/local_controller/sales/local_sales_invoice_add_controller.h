#pragma once

#include "controller/sales/pos_item_browser.h"
#include "core/class/status_request.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/model/items_model.h"

#include <QString>

#include <optional>

// The item side of the point of sale over a shop's whole catalogue: the
// categories, the category chosen and the search text, and the items the
// grid shows now, read a page at a time as the grid asks for them (a count
// and the rows on screen, never every item). "All" and a category choice
// read their count and first page at once; a typed search reads its count
// and first page on a worker over its own read-only connection (the names
// and the barcode are tested row by row), and only the newest search's
// answer is shown. A scanned code is one read of the barcode's index.
class LocalSalesInvoiceAddControllerImp : public PosItemBrowser {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalSalesInvoiceAddControllerImp() override;

    // Loads the categories, then shows every item.
    void onInit() override;

    // Appends the category rows (the list is loaded once per controller).
    void getCategories();
    // "All": no category, every item, the search text applied. A failing
    // read keeps the items shown before.
    void showAllItems() override;
    // The chip at that position with its category id as text.
    void changeCategories(int index, const QString& categoryId) override;
    void getItems(const QString& categoryId);
    std::optional<ItemsModel> itemWithBarcode(const QString& code) override;

protected:
    void runSearch(const QString& text, quint64 token) override;

private:
    // Shows the rows of `query` now, read here; false (the rows shown before
    // kept) when the read fails.
    bool showRows(const SqlRowsQuery& query);
    // Every item shown now, with the status of the read.
    void showEveryItem();

    LocalSalesInvoiceData m_data;
    LocalItemsData m_items;
};

using LocalSalesInvoiceAddController = LocalSalesInvoiceAddControllerImp;

#pragma once

#include "controller/items/local_item_pages.h"
#include "controller/sales/pos_item_browser.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"

// The item side of the point of sale over a shop's whole catalogue: the
// categories, the category chosen and the search text, and the items the
// grid shows now, read a page at a time as the grid asks for them (a count
// and the rows on screen, never every item; LocalItemPages). "All" and a
// category choice read their count and first page at once; a typed search
// reads its count and first page on a worker over its own read-only
// connection (the names and the barcode are tested row by row), and only
// the newest search's answer is shown. A scanned code is one read of the
// barcode's index.
class LocalSalesInvoiceAddControllerImp : public LocalItemPages<PosItemBrowser> {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalSalesInvoiceAddControllerImp() override;

    // Loads the categories, then shows every item.
    void onInit() override;

    // Appends the category rows (the list is loaded once per controller).
    void getCategories();

private:
    LocalSalesInvoiceData m_data;
};

using LocalSalesInvoiceAddController = LocalSalesInvoiceAddControllerImp;

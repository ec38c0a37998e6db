#pragma once

#include "controller/sales/pos_item_browser.h"

#include <memory>

// The item side of the point of sale, beside the till's cart (and the
// quotation's, and the register's add dialog): the categories, the category
// chosen and the search text, and the items the grid shows now. Where the
// rows come from is its reader's (ItemBrowse): the shop's catalogue read a
// page at a time (LocalItemPages), or the server's whole answer held
// (OnlineHeldBrowse over the till's requests).
class SalesInvoiceAddControllerImp : public PosItemBrowser {
    Q_OBJECT
public:
    explicit SalesInvoiceAddControllerImp(std::unique_ptr<ItemBrowse> browse, QObject* parent = nullptr);
    ~SalesInvoiceAddControllerImp() override;

    // Once the reader may start: the categories, then every item.
    void onInit() override;
};

using SalesInvoiceAddController = SalesInvoiceAddControllerImp;

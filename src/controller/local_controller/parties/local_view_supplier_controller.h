#pragma once

#include "controller/local_controller/parties/paged_party_list.h"
#include "data/model/supplier_model.h"

// The local supplier list: the rows on screen with their derived balances,
// filtered in SQL by name and balance side.
class LocalViewSupplierControllerImp : public PagedPartyListOf<SupplierModel> {
    Q_OBJECT
public:
    explicit LocalViewSupplierControllerImp(QObject* parent = nullptr)
        : PagedPartyListOf<SupplierModel>(PartyKind::Supplier, &LocalPartyRows::supplierRows, &LocalPartyRows::supplierBalance,
                                           "LocalViewSupplierControllerImp.getData", parent) {}

    void onInit() override { getData(); }
    // The shown rows, printed as the printing preferences say; behind "can_export_data".
    void printSuppliers();
    void print() override { printSuppliers(); }
};

using LocalViewSupplierController = LocalViewSupplierControllerImp;

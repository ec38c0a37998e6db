#pragma once

#include "controller/local_controller/parties/party_list_controller.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/model/supplier_model.h"

// The local supplier list: every row with its derived balance, filtered in
// memory by name and balance side.
class LocalViewSupplierControllerImp : public PartyListOf<SupplierModel> {
    Q_OBJECT
public:
    explicit LocalViewSupplierControllerImp(QObject* parent = nullptr) : PartyListOf<SupplierModel>(PartyKind::Supplier, false, parent) {}

    void onInit() override { getData(); }
    void getData() override;
    // The shown rows, printed as the printing preferences say; behind "can_export_data".
    void printSuppliers();
    void print() override { printSuppliers(); }

    // The registered list controller, or a new one registered on the spot.
    static LocalViewSupplierControllerImp* findOrCreate();

private:
    LocalSupplierData m_data;
};

using LocalViewSupplierController = LocalViewSupplierControllerImp;

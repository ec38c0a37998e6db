/*
 * Instantiates the online party list for suppliers, with SupplierModel reading the rows.
 */
#pragma once

#include "controller/online_controller/parties/online_party_list_of.h"
#include "data/model/supplier_model.h"

class OnlineSupplierViewControllerImp : public OnlinePartyListOf<SupplierModel> {
    Q_OBJECT
public:
    explicit OnlineSupplierViewControllerImp(QObject* parent = nullptr)
        : OnlinePartyListOf<SupplierModel>(PartyKind::Supplier, OnlinePartyData::Kind::Suppliers, parent) {}

    /* Takes printList's rules: done may be empty, and gets false when the permission is refused. */
    void printSuppliers(std::function<void(bool)> done = {}) { printList(std::move(done)); }
};

using OnlineSupplierViewController = OnlineSupplierViewControllerImp;

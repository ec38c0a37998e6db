#pragma once

#include "controller/local_controller/parties/paged_party_list.h"
#include "data/model/customers_model.h"

// The local customers list: the rows on screen with their derived balances,
// filtered in SQL by name and balance side.
class LocalViewCustomersControllerImp : public PagedPartyListOf<CustomersModel> {
    Q_OBJECT
public:
    explicit LocalViewCustomersControllerImp(QObject* parent = nullptr)
        : PagedPartyListOf<CustomersModel>(PartyKind::Customer, &LocalPartyRows::customerRows, &LocalPartyRows::customerBalance,
                                           "LocalViewCustomersControllerImp.getData", parent) {}

    void onInit() override { getData(); }
    // The shown rows, printed as the printing preferences say; behind "can_export_data".
    void printCustomers();
    void print() override { printCustomers(); }
};

using LocalViewCustomersController = LocalViewCustomersControllerImp;

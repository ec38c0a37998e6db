#pragma once

#include "controller/local_controller/parties/party_list_controller.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/model/customers_model.h"

// The local customers list: every row with its derived balance, filtered in
// memory by name and balance side.
class LocalViewCustomersControllerImp : public PartyListOf<CustomersModel> {
    Q_OBJECT
public:
    explicit LocalViewCustomersControllerImp(QObject* parent = nullptr) : PartyListOf<CustomersModel>(PartyKind::Customer, false, parent) {}

    void onInit() override { getData(); }
    void getData() override;
    // The shown rows, printed as the printing preferences say; behind "can_export_data".
    void printCustomers();
    void print() override { printCustomers(); }

    // The registered list controller, or a new one registered on the spot.
    static LocalViewCustomersControllerImp* findOrCreate();

private:
    LocalCustomersData m_data;
};

using LocalViewCustomersController = LocalViewCustomersControllerImp;

#pragma once

#include "controller/online_controller/parties/online_party_list_of.h"
#include "data/model/customers_model.h"

class OnlineCustomersViewControllerImp : public OnlinePartyListOf<CustomersModel> {
    Q_OBJECT
public:
    explicit OnlineCustomersViewControllerImp(QObject* parent = nullptr)
        : OnlinePartyListOf<CustomersModel>(PartyKind::Customer, OnlinePartyData::Kind::Customers, parent) {}

    void printCustomers(std::function<void(bool)> done = {}) { printList(std::move(done)); }
};

using OnlineCustomersViewController = OnlineCustomersViewControllerImp;

#pragma once

#include "controller/online_controller/parties/online_party_form_controller.h"

class OnlineCustomersAddControllerImp : public OnlinePartyFormController {
    Q_OBJECT
public:
    explicit OnlineCustomersAddControllerImp(QObject* parent = nullptr) : OnlinePartyFormController(PartyKind::Customer, false, parent) {}
};

using OnlineCustomersAddController = OnlineCustomersAddControllerImp;

#pragma once

#include "controller/online_controller/parties/online_party_form_controller.h"

class OnlineCustomersEditControllerImp : public OnlinePartyFormController {
    Q_OBJECT
public:
    explicit OnlineCustomersEditControllerImp(QObject* parent = nullptr) : OnlinePartyFormController(PartyKind::Customer, true, parent) {}
};

using OnlineCustomersEditController = OnlineCustomersEditControllerImp;

/*
 * Binds the shared local party form to customers in edit mode, so submit() goes to saveEdit().
 */
#pragma once

#include "controller/local_controller/parties/local_party_form_controller.h"

class LocalEditCustomersControllerImp : public LocalPartyFormController {
    Q_OBJECT
public:
    explicit LocalEditCustomersControllerImp(QObject* parent = nullptr) : LocalPartyFormController(PartyKind::Customer, true, parent) {}
};

using LocalEditCustomersController = LocalEditCustomersControllerImp;

/*
 * Binds the shared local party form to customers with editing off, so submit() goes to saveAdd().
 */
#pragma once

#include "controller/local_controller/parties/local_party_form_controller.h"

class LocalAddCustomersControllerImp : public LocalPartyFormController {
    Q_OBJECT
public:
    explicit LocalAddCustomersControllerImp(QObject* parent = nullptr) : LocalPartyFormController(PartyKind::Customer, false, parent) {}
};

using LocalAddCustomersController = LocalAddCustomersControllerImp;

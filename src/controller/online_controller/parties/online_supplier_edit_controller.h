/*
 * Binds the shared online party form to an existing supplier: with edit true, submit() runs
 * saveEdit() and the branch choice is offered.
 */
#pragma once

#include "controller/online_controller/parties/online_party_form_controller.h"

class OnlineSupplierEditControllerImp : public OnlinePartyFormController {
    Q_OBJECT
public:
    explicit OnlineSupplierEditControllerImp(QObject* parent = nullptr) : OnlinePartyFormController(PartyKind::Supplier, true, parent) {}
};

using OnlineSupplierEditController = OnlineSupplierEditControllerImp;

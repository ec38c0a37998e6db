/*
 * Binds the shared online party form to a new supplier: with edit false, submit() runs saveAdd().
 */
#pragma once

#include "controller/online_controller/parties/online_party_form_controller.h"

class OnlineSupplierAddControllerImp : public OnlinePartyFormController {
    Q_OBJECT
public:
    explicit OnlineSupplierAddControllerImp(QObject* parent = nullptr) : OnlinePartyFormController(PartyKind::Supplier, false, parent) {}
};

using OnlineSupplierAddController = OnlineSupplierAddControllerImp;

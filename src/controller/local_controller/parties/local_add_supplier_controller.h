/*
 * Binds the shared local party form to suppliers with editing off, so submit() goes to saveAdd().
 */
#pragma once

#include "controller/local_controller/parties/local_party_form_controller.h"

class LocalAddSupplierControllerImp : public LocalPartyFormController {
    Q_OBJECT
public:
    explicit LocalAddSupplierControllerImp(QObject* parent = nullptr) : LocalPartyFormController(PartyKind::Supplier, false, parent) {}
};

using LocalAddSupplierController = LocalAddSupplierControllerImp;

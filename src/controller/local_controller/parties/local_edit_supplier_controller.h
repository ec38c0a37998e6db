/*
 * Binds the shared local party form to suppliers in edit mode, so submit() goes to saveEdit().
 */
#pragma once

#include "controller/local_controller/parties/local_party_form_controller.h"

class LocalEditSupplierControllerImp : public LocalPartyFormController {
    Q_OBJECT
public:
    explicit LocalEditSupplierControllerImp(QObject* parent = nullptr) : LocalPartyFormController(PartyKind::Supplier, true, parent) {}
};

using LocalEditSupplierController = LocalEditSupplierControllerImp;

#pragma once

#include "controller/managers/managers_form_controller.h"
#include "data/data_source/local/managers_data/local_managers_data.h"

// The local add-user form: a new user starts as a cashier (only
// can_view_prices on) and active.
class LocalAddManagersControllerImp : public ManagersFormController {
    Q_OBJECT
public:
    explicit LocalAddManagersControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void addManagers();

protected:
    void save() override { addManagers(); }
};

using LocalAddManagersController = LocalAddManagersControllerImp;

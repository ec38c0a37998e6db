#pragma once

#include "controller/managers/managers_form_controller.h"
#include "data/model/managers_model.h"

// The local edit-user form over the record the list passed as the route
// argument "managersModel". An empty password keeps the stored hash.
class LocalEditManagersControllerImp : public ManagersFormController {
    Q_OBJECT
public:
    explicit LocalEditManagersControllerImp(QObject* parent = nullptr);

    // Takes the record from the route's arguments.
    void onInit() override;
    // Fills the form from record as it is: flags are not reset to the type's defaults.
    void start(const ManagersModel& record);
    const ManagersModel& managersModel() const { return m_record; }

    void editManagers();

protected:
    void save() override { editManagers(); }

private:
    ManagersModel m_record;
};

using LocalEditManagersController = LocalEditManagersControllerImp;

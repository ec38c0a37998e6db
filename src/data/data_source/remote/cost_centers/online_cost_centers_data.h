#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QVariantMap>

// The company server's cost centers: each operation is one form post through
// Crud, and the answer comes back unchanged (a failure status, or the reply
// with "status", "data" and "message") for the caller to read.
class OnlineCostCentersData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;  // /cost_centers/view.php
    // The same list with is_active "1" added to the caller's fields.
    void getActiveCostCenters(Crud::FormFields fields, QObject* receiver, Crud::Callback done) const;
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;   // /cost_centers/add.php
    void editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;  // /cost_centers/edit.php
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;  // /cost_centers/delete.php
};

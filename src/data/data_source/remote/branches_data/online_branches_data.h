#pragma once

#include "core/class/crud.h"

#include <QPointer>

// The company's branch list from the server: one POST without fields. The
// answer is handed over as it came; callers read "status" and "data".
class OnlineBranchesData {
public:
    explicit OnlineBranchesData(Crud* crud) : m_crud(crud) {}

    void getData(QObject* receiver, Crud::Callback done) const;

private:
    QPointer<Crud> m_crud;
};

#pragma once

#include "core/class/crud.h"

// The company server's cash boxes and banks. A successful reply is
// {"status": "success", "data": rows}.
class OnlineTreasuryData {
public:
    explicit OnlineTreasuryData(Crud* crud) : m_crud(crud) {}
    // "/treasury_and_bank/view_treasuries.php".
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

protected:
    Crud* m_crud;
};

class OnlineBankData : public OnlineTreasuryData {
public:
    explicit OnlineBankData(Crud* crud) : OnlineTreasuryData(crud) {}
    // "/treasury_and_bank/view_banks.php".
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
};

#pragma once

#include "data/data_source/remote/online_endpoints.h"

// The company server's cash boxes and banks. Each operation posts the fields
// its caller built, in the caller's order, and hands back what came back: a
// transport failure, or the reply object judged by its "status" ("success";
// "empty" for a list without rows; anything else is a refusal with
// "message"). Boxes and banks take the same four requests, each at its own
// address.
class OnlineCashRequests : public OnlineEndpoints {
public:
    struct Addresses {
        Address view;
        Address add;
        Address edit;
        Address remove;
    };

    OnlineCashRequests(Crud* crud, Addresses addresses) : OnlineEndpoints(crud), m_addresses(addresses) {}

    // "user_type", "branch_id".
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // A box: "branch_id", "name_ar", "name_en", "initial_balance",
    // "description", "is_default", "account_id", "journal_auto".
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // A box: "id", "name_ar", "name_en", "description", "is_active", "is_default", "account_id".
    void editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "id".
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

protected:
    void post(const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;
    // A list that may be long: the reply comes back as bytes (CrudResult::body).
    void postList(const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    Addresses m_addresses;
};

// "/treasury_and_bank/view_treasuries.php" and the other box addresses.
class OnlineTreasuryData : public OnlineCashRequests {
public:
    explicit OnlineTreasuryData(Crud* crud);
    // "treasury_id", and "start_date"/"end_date" only when set; the reply as bytes.
    void getTreasuryTransactions(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
};

// "/treasury_and_bank/view_banks.php" and the other bank addresses.
class OnlineBankData : public OnlineCashRequests {
public:
    explicit OnlineBankData(Crud* crud);
    // "bank_id", and "start_date"/"end_date" only when set; the reply as bytes.
    void getBankTransactions(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
};

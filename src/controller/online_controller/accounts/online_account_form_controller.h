#pragma once

#include "controller/accounts/account_form_controller.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"

// What the online add and edit forms share: the chart from the server and
// the way back to the tree once the server said "success".
class OnlineAccountFormController : public AccountFormController {
    Q_OBJECT
public:
    OnlineAccountFormController(bool edit, QObject* parent = nullptr) : AccountFormController(edit, true, parent) {}

    void loadParentAccounts();
    // The values the form holds, as the server is sent them.
    OnlineAccountsData::AccountFields accountFields() const;

protected:
    // After the candidates arrived (the add form proposes a code).
    virtual void chartLoaded() {}
    // The server's answer to a save: the tree on "success" (reloaded, then
    // the success text); anything else keeps the form with its entries.
    void finishSave(const OnlineAccountsData::Outcome& outcome, const QString& successText);
};

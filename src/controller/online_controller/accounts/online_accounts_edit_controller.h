#pragma once

#include "controller/online_controller/accounts/online_account_form_controller.h"

// The online edit form: an update goes to the add endpoint with the id.
class OnlineAccountsEditControllerImp : public OnlineAccountFormController {
    Q_OBJECT
public:
    explicit OnlineAccountsEditControllerImp(QObject* parent = nullptr) : OnlineAccountFormController(true, parent) {}

    void onInit() override;
    void editAccount();
    void submit() override { editAccount(); }
};

using OnlineAccountsEditController = OnlineAccountsEditControllerImp;

#pragma once

#include "core/constant/main_menu.h"

class FormScreen;
class QWidget;
class VoucherFormController;

// Builds the payment or the receipt voucher form into page, from its
// controller, and gives the controller the paper-size dialog.
FormScreen* buildVoucherForm(QWidget* page, VoucherFormController* controller, AppSystem system = AppSystem::Local);

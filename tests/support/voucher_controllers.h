/*
 * Gives voucher form and register controllers a default constructor by binding each to a local or
 * online store through one template, so a test can declare one without wiring it up.
 */
#pragma once

#include "controller/vouchers/voucher_form_controller.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "data/data_source/local/vouchers/local_vouchers_store.h"
#include "data/data_source/remote/vouchers/online_vouchers_store.h"

#include <memory>

// A voucher controller over a system's store, made as that system's route makes it.
template <class C, class Store, bool receipt>
class VoucherControllerOver : public C {
public:
    // C must accept a std::unique_ptr to the store and becomes its owner. The receipt flag reaches
    // only the store, so an alias has to pair it with the matching controller: false with the
    // payment ones, true with the receipt ones.
    VoucherControllerOver() : C(std::make_unique<Store>(receipt)) {}
};

using LocalPaymentVoucherForm = VoucherControllerOver<PaymentVoucherFormController, LocalVouchersStore, false>;
using LocalReceiptVoucherForm = VoucherControllerOver<ReceiptVoucherFormController, LocalVouchersStore, true>;
using OnlinePaymentVoucherForm = VoucherControllerOver<PaymentVoucherFormController, OnlineVouchersStore, false>;
using OnlineReceiptVoucherForm = VoucherControllerOver<ReceiptVoucherFormController, OnlineVouchersStore, true>;
using LocalPaymentVoucherRegister = VoucherControllerOver<PaymentVoucherRegisterController, LocalVouchersStore, false>;
using LocalReceiptVoucherRegister = VoucherControllerOver<ReceiptVoucherRegisterController, LocalVouchersStore, true>;
using OnlinePaymentVoucherRegister = VoucherControllerOver<PaymentVoucherRegisterController, OnlineVouchersStore, false>;
using OnlineReceiptVoucherRegister = VoucherControllerOver<ReceiptVoucherRegisterController, OnlineVouchersStore, true>;

#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"

#include "core/constant/app_link.h"

namespace {

void postPaymentVoucher(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver,
                        Crud::Callback done, bool once = false) {
    if (!crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    if (once) crud->postDataOnceInOrder(address, fields, receiver, std::move(done));
    else crud->postDataInOrder(address, fields, receiver, std::move(done));
}

}  // namespace

void OnlinePaymentVoucherData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postListData(AppLink::viewPaymentVouchers(), fields, receiver, std::move(done));
}

void OnlinePaymentVoucherData::generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver,
                                                     Crud::Callback done) const {
    postPaymentVoucher(m_crud, AppLink::generatePaymentVoucherNumber(), fields, receiver, std::move(done));
}

void OnlinePaymentVoucherData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    // A new voucher: sent exactly once.
    postPaymentVoucher(m_crud, AppLink::addPaymentVoucher(), fields, receiver, std::move(done), true);
}

void OnlinePaymentVoucherData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postPaymentVoucher(m_crud, AppLink::deletePaymentVoucher(), fields, receiver, std::move(done));
}

#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"

#include "core/constant/app_link.h"

void OnlinePaymentVoucherData::generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver,
                                                     Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataInOrder(AppLink::generatePaymentVoucherNumber(), fields, receiver, std::move(done));
}

void OnlinePaymentVoucherData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataInOrder(AppLink::addPaymentVoucher(), fields, receiver, std::move(done));
}

#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"

#include "core/constant/app_link.h"

namespace {

void postReceiptVoucher(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver,
                        Crud::Callback done, bool once = false) {
    if (!crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    if (once) crud->postDataOnceInOrder(address, fields, receiver, std::move(done));
    else crud->postDataInOrder(address, fields, receiver, std::move(done));
}

}  // namespace

void OnlineReceiptVoucherData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postListData(AppLink::viewReceiptVouchers(), fields, receiver, std::move(done));
}

void OnlineReceiptVoucherData::generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver,
                                                     Crud::Callback done) const {
    postReceiptVoucher(m_crud, AppLink::generateReceiptVoucherNumber(), fields, receiver, std::move(done));
}

void OnlineReceiptVoucherData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    // A new voucher: sent exactly once.
    postReceiptVoucher(m_crud, AppLink::addReceiptVoucher(), fields, receiver, std::move(done), true);
}

void OnlineReceiptVoucherData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postReceiptVoucher(m_crud, AppLink::deleteReceiptVoucher(), fields, receiver, std::move(done));
}

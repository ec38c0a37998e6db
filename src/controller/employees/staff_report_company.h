#pragma once

#include "data/model/company_info_model.h"
#include "data/store/employees_store.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <optional>

// What the staff reports of the company server are headed with, asked of
// the store while owner lives (the local papers read the file's own).
namespace StaffReportCompany {

// The company's record kept in slot when it comes (a failed answer keeps
// the slot as it was); then done.
inline void keep(QObject* owner, EmployeesStore& store, std::optional<CompanyInfoModel>& slot,
                 std::function<void()> done = {}) {
    store.companyInfo({owner, [&slot, done](const StoreAnswer<CompanyInfoModel>& a) {
                           if (a.ok()) slot = a.value;
                           if (done) done();
                       }});
}

// The logo named by the kept record, then the record again; then runs with
// the logo's bytes (empty when there is none or it failed).
inline void load(QObject* owner, EmployeesStore& store, std::optional<CompanyInfoModel>& slot,
                 std::function<void(const QByteArray&)> then) {
    const QString logoName = slot ? slot->logo.value_or(QString()) : QString();
    store.logo(logoName, {owner, [owner, &store, &slot, then](const StoreAnswer<QByteArray>& a) {
                              keep(owner, store, slot, [then, bytes = a.value] { then(bytes); });
                          }});
}

}  // namespace StaffReportCompany

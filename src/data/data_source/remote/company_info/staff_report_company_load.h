#pragma once

#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QByteArray>
#include <QDebug>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

// Asks the company server for its record and keeps it in owner's slot when
// there is one (a failed answer keeps the slot as it was); then done, while
// owner lives.
template <class Owner>
void keepServerCompany(Owner* owner, std::optional<CompanyInfoModel> Owner::*slot, std::function<void()> done) {
    QPointer<Owner> guard(owner);
    CompanyInfoRemote::viewCompanyInfo(owner, [guard, slot, done](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (!guard) return;
        if (info) guard.data()->*slot = info;
        if (done) done();
    });
}

// What the online expenses report waits for before it is built: the company's logo by logoName, then the company's record through
// the owner's loadCompanyInfo. then runs with the logo's bytes (empty when
// there is none or it failed) once both have come, while owner lives.
template <class Owner>
void loadReportCompany(Owner* owner, const QString& logoName,
                       std::type_identity_t<std::function<void(Owner&, const QByteArray&)>> then) {
    QPointer<Owner> guard(owner);
    CompanyInfoRemote::loadLogo(logoName, owner, [guard, logoName, then](const QByteArray& logoBytes, const QString& error) {
        if (!guard) return;
        if (!logoName.isEmpty() && !error.isEmpty()) qDebug().noquote() << "Error loading logo: " + error;
        guard->loadCompanyInfo([guard, logoBytes, then] {
            if (guard) then(*guard, logoBytes);
        });
    });
}

#pragma once

#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QByteArray>
#include <QDebug>
#include <QPointer>
#include <QString>

#include <functional>
#include <type_traits>

// What the online employees and salaries reports wait for before they are
// built: the company's logo by logoName, then the company's record through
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

/*
 * Supplies the part of the online party lists that does not depend on the row type: the request
 * fields, the branch names, the company record and the guarded load. The list controller owns one
 * such object and passes itself as the host, whose branch filter the print label reads.
 */
#include "controller/online_controller/parties/online_party_list_controller.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QDebug>
#include <QPointer>

OnlinePartyListBase::OnlinePartyListBase(PartyListController* host) : branches(host), m_host(host) {}

QVariantMap OnlinePartyListBase::loadFields() const {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), branches.selectedBranchId().value_or(QString())}};
}

// A user who may view all branches gets the label of the filter on screen, with "all" leaving the
// branch unset; other users get the label of their selected branch.
QString OnlinePartyListBase::printBranchLabel() const {
    std::optional<QString> branch;
    if (branches.canViewAllBranches()) {
        const QString f = m_host->branchFilter();
        if (f != QLatin1String("all")) branch = f;
    } else {
        branch = branches.selectedBranchId();
    }
    return branches.getBranchNameForPDF(branch);
}

// An unset or empty id gives text 457, and an id not among the loaded branches gives "Unknown". A
// branch that lacks one of its names has only that language replaced.
QString OnlinePartyListBase::branchName(const std::optional<QString>& branchId) const {
    if (!branchId || branchId->isEmpty()) return txt("457");
    for (const BranchesModel& b : branches.branches()) {
        if (b.id.value_or(QString()) != *branchId) continue;
        const QString ar = b.nameAr.value_or(QString());
        const QString en = b.nameEn.value_or(QString());
        return translateDatabase(ar.isEmpty() ? QStringLiteral("غير معروف") : ar, en.isEmpty() ? QStringLiteral("Unknown") : en);
    }
    return translateDatabase(QStringLiteral("غير معروف"), QStringLiteral("Unknown"));
}

// A failed read is only logged and leaves an earlier record in place.
void OnlinePartyListBase::loadCompanyInfo(QObject* receiver) {
    CompanyInfoRemote::viewCompanyInfo(receiver, [this](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (info)
            companyInfo = info;
        else
            qDebug().noquote() << QStringLiteral("company information: ") + error;
    });
}

void OnlinePartyListBase::load(const OnlinePartyData& data, QObject* receiver, std::function<void(const CrudResult&)> done) {
    const quint64 load = m_loads.start();
    data.getData(loadFields(), receiver, [this, load, done](const CrudResult& r) {
        if (!m_loads.isNewest(load)) return;  // a newer load is on its way
        done(r);
    });
}

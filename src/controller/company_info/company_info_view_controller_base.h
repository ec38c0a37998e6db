#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/company_info_model.h"

#include <QList>
#include <QString>

// The company page of either system: the records as cards, or the
// invitation to add one; the add and edit forms are the system's routes.
class CompanyInfoViewControllerBase : public Controller {
    Q_OBJECT
public:
    void onInit() override { getData(); }

    // Reads the records again.
    virtual void getData() = 0;
    void goToAddCompanyInfo();
    void goToEditCompanyInfo(const CompanyInfoModel& record);

    StatusRequest statusRequest() const { return m_status; }
    const QList<CompanyInfoModel>& data() const { return m_data; }

protected:
    // routePrefix: "/local" or "/online", ahead of the forms' route names.
    CompanyInfoViewControllerBase(const QString& routePrefix, QObject* parent)
        : Controller(parent), m_routePrefix(routePrefix) {}

    StatusRequest m_status = StatusRequest::none;
    QList<CompanyInfoModel> m_data;

private:
    QString m_routePrefix;
};

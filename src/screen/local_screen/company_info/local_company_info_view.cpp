#include "screen/local_screen/company_info/local_company_info_view.h"

#include "controller/local_controller/company_info/local_view_company_info_controller.h"
#include "core/services/service_registry.h"
#include "widget/company_info/company_info_view_content.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/handling_data_view.h"

#include <QPointer>
#include <QVBoxLayout>

LocalCompanyInfoView::LocalCompanyInfoView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCompanyInfoView"));
    QPointer<LocalViewCompanyInfoControllerImp> c = Services::find<LocalViewCompanyInfoControllerImp>();
    m_content = new CompanyInfoViewContent(false, {.onAdd = [c] { if (c) c->goToAddCompanyInfo(); },
                                                 .onEdit = [c](const CompanyInfoModel& r) { if (c) c->goToEditCompanyInfo(r); }});
    m_status = new HandlingDataView(m_content);
    auto* frame = new CustomLocalMainLayout(m_status, {.showBackButton = true, .title = QStringLiteral("159")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (!c) return;
    auto refresh = [this, c] {
        if (!c) return;
        m_status->setStatusRequest(c->statusRequest());
        m_content->setRecords(c->data());
    };
    connect(c, &Controller::changed, this, refresh);
    refresh();
}

#include "screen/online_screen/company_info/online_company_info_view.h"

#include "controller/online_controller/company_info/online_company_info_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/company_info/company_info_view_content.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/handling_data_view.h"

#include <QPointer>
#include <QVBoxLayout>

OnlineCompanyInfoView::OnlineCompanyInfoView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCompanyInfoView"));
    QPointer<OnlineCompanyInfoViewControllerImp> c = Services::find<OnlineCompanyInfoViewControllerImp>();
    m_content = new CompanyInfoViewContent(true, {.onAdd = [c] { if (c) c->goToAddCompanyInfo(); },
                                                 .onEdit = [c](const CompanyInfoModel& r) { if (c) c->goToEditCompanyInfo(r); }});
    m_status = new HandlingDataView(m_content);
    auto* frame = new CustomOnlineMainLayout(m_status, {.showBackButton = true, .title = QStringLiteral("159")});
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

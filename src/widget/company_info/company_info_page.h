#pragma once

#include "core/class/controller.h"
#include "core/services/service_registry.h"
#include "widget/company_info/company_info_view_content.h"
#include "widget/general/handling_data_view.h"

#include <QPointer>
#include <QVBoxLayout>

// The body both company pages share: the records as cards (or the invitation
// to add one) under the loading and failure states, inside the system's
// frame, redrawn whenever the view controller changes.
struct CompanyInfoPageParts {
    CompanyInfoViewContent* content = nullptr;
    HandlingDataView* status = nullptr;
};

template <class ViewController, class Frame>
CompanyInfoPageParts buildCompanyInfoPage(QWidget* page, bool online) {
    QPointer<ViewController> c = Services::find<ViewController>();
    CompanyInfoPageParts parts;
    parts.content = new CompanyInfoViewContent(
        online, {.onAdd = [c] { if (c) c->goToAddCompanyInfo(); },
                 .onEdit = [c](const CompanyInfoModel& r) { if (c) c->goToEditCompanyInfo(r); }});
    parts.status = new HandlingDataView(parts.content);
    auto* frame = new Frame(parts.status, {.showBackButton = true, .title = QStringLiteral("159")});
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (!c) return parts;
    auto refresh = [parts, c] {
        if (!c) return;
        parts.status->setStatusRequest(c->statusRequest());
        parts.content->setRecords(c->data());
    };
    QObject::connect(c, &Controller::changed, page, refresh);
    refresh();
    return parts;
}

#include "screen/online_screen/online_vouchers/online_voucher_form_host.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/form_screen.h"
#include "widget/vouchers/voucher_form_page.h"

#include <QVBoxLayout>

OnlineVoucherFormHost::OnlineVoucherFormHost(VoucherFormController* c, QWidget* parent)
    : QWidget(parent) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    if (!c) return;
    QPointer<VoucherFormController> guard(c);
    auto* picker = new BranchSelectorWidget(&c->branches(),
                                            {.selectedBranchId = [guard] { return guard ? guard->selectedBranchId() : std::nullopt; },
                                             .onChanged = [guard](const std::optional<QString>& id) {
                                                 if (guard) guard->onBranchChanged(id);
                                             },
                                             .label = txt("95")});
    picker->setObjectName(QStringLiteral("voucherBranchSelector"));
    connect(c, &VoucherFormController::changed, picker, &BranchSelectorWidget::refresh);
    auto* holder = new QWidget(this);
    root->addWidget(holder, 1);
    m_form = buildVoucherForm(holder, c, AppSystem::Online);
    // The picker heads the form, under the window's menu bar and title: laid
    // above the whole form it pushed the bars down the window.
    if (auto* column = m_form && m_form->form() ? qobject_cast<QBoxLayout*>(m_form->form()->layout()) : nullptr)
        column->insertWidget(0, picker);
}

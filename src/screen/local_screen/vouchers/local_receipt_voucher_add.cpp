/*
 * Builds the receipt voucher page from the registered controller, or a bare form frame when there
 * is none.
 */
#include "screen/local_screen/vouchers/local_receipt_voucher_add.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_form_screen.h"
#include "widget/vouchers/voucher_form_page.h"

LocalReceiptVoucherAdd::LocalReceiptVoucherAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalReceiptVoucherAdd"));
    auto* c = Services::find<ReceiptVoucherFormController>();
    if (c) {
        m_form = buildVoucherForm(this, c);
        return;
    }
    // Reached without a controller: the frame gets null in its place and StatusRequest::none, and
    // m_form is assigned on this path too.
    m_form = mountFormScreen<ReceiptVoucherFormController>(
        this, new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), nullptr, {}, {},
                                        QString(), StatusRequest::none),
        nullptr);
}

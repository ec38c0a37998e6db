#include "routes/returns_routes.h"

#include "core/localization/my_translation.h"
#include "routes/route_builder.h"
#include "screen/local_screen/returns/local_returns_purchases_invoice_add.h"
#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"
#include "widget/general/placeholder_page.h"
#include "widget/returns/return_instructions_dialog.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

// The register's stand-in page with its "New Invoice" button, which shows the
// returns instructions before the entry page.
AppRoute returnsRegisterStandIn(const char* name, const char* pageClass, const char* controller,
                                const char* entryRoute) {
    AppRoute r = routes::route(name, pageClass, BindingKind::Single, {controller});
    const PageBuilder base = r.page;
    const QString entry = QString::fromLatin1(entryRoute);
    r.page = [base, entry](const QVariant& args) {
        QWidget* page = base(args);
        auto* placeholder = qobject_cast<PlaceholderPage*>(page);
        auto* column = placeholder && placeholder->body() ? qobject_cast<QBoxLayout*>(placeholder->body()->layout())
                                                          : nullptr;
        if (!column) return page;
        auto* add = new QPushButton(txt("388"));
        add->setObjectName(QStringLiteral("returnsNewInvoice"));
        add->setMinimumHeight(44);
        add->setStyleSheet(QStringLiteral("QPushButton { background: #1F3A6E; color: white; border-radius: 10px; "
                                          "font-weight: bold; padding: 0 24px; }"));
        QObject::connect(add, &QPushButton::clicked, page,
                         [page, entry] { ReturnInstructionsDialog::showFor(entry, page); });
        column->insertWidget(column->count() - 1, add, 0, Qt::AlignHCenter);
        return page;
    };
    return r;
}

}  // namespace

namespace ReturnsRoutes {

// No binding: each page makes and registers its own controller.
AppRoute localReturnsSalesInvoiceAdd() {
    return {QStringLiteral("/localReturnsSalesInvoiceAdd"), QStringLiteral("LocalReturnsSalesInvoiceAdd"),
            BindingKind::None, {}, pageOf<LocalReturnsSalesInvoiceAdd>(), {}};
}

AppRoute localReturnsPurchasesInvoiceAdd() {
    return {QStringLiteral("/localReturnsPurchasesInvoiceAdd"), QStringLiteral("LocalReturnsPurchasesInvoiceAdd"),
            BindingKind::None, {}, pageOf<LocalReturnsPurchasesInvoiceAdd>(), {}};
}

AppRoute localReturnsSalesInvoiceView() {
    return returnsRegisterStandIn("/localReturnsSalesInvoiceView", "LocalReturnsSalesInvoiceView",
                                  "LocalReturnsSalesInvoiceViewControllerImp", "/localReturnsSalesInvoiceAdd");
}

AppRoute localReturnsPurchasesInvoiceView() {
    return returnsRegisterStandIn("/localReturnsPurchasesInvoiceView", "LocalReturnsPurchasesInvoiceView",
                                  "LocalReturnsPurchasesInvoiceViewControllerImp", "/localReturnsPurchasesInvoiceAdd");
}

}  // namespace ReturnsRoutes

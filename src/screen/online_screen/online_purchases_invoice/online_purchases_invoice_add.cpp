#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_add.h"

#include "controller/online_controller/online_purchases_cart_controller/online_purchases_cart_controller.h"
#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_add_controller.h"
#include "core/class/navigator.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/online_purchases_cart/online_purchases_cart_parts.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialogs.h"
#include "widget/general/quick_loader.h"
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"

#include <QFrame>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

OnlinePurchasesInvoiceAdd::OnlinePurchasesInvoiceAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlinePurchasesInvoiceAdd"));
    m_entry = OnlinePurchasesInvoiceAddControllerImp::findOrCreate();
    m_cart = OnlinePurchasesInvoiceAddControllerImp::cart();

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (prefs().getBool(QStringLiteral("use_barcode"), false)) {
        // The barcode-mode cart takes the place of the grid and the summary.
        m_barcodeSlot = new OnlineCustomPurchasesInvoiceCartBarcodeMode(m_cart, m_entry);
        column->addWidget(m_barcodeSlot, 1);
    } else {
        auto* upper = new QHBoxLayout;
        upper->setSpacing(0);
        m_picker = new PurchaseItemsPicker(m_entry);
        upper->addWidget(m_picker, 1);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::VLine);
        divider->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::line)));
        upper->addWidget(divider);
        m_summary = new OnlineCustomPurchasesInvoiceCartSummary(m_cart, m_entry);
        upper->addWidget(m_summary);
        column->addLayout(upper, 1);
    }
    m_bar = new PurchaseInvoiceBottomBar(m_cart, m_entry, [this] { showInvoiceOptionsDialog(); });
    column->addWidget(m_bar);

    auto* frame = new CustomOnlineMainLayout(body, {.showBackButton = true, .title = QStringLiteral("100"), .onBack = [] {
        Navigator* nav = Navigator::get();
        if (!nav) return;
        // The cart stays stored; the register reloads its list on arrival.
        nav->offAllNamed(QStringLiteral("/onlinePurchasesInvoiceView"));
        QObject* view = Services::findNamed(QStringLiteral("OnlinePurchasesInvoiceViewControllerImp"));
        if (view && view->metaObject()->indexOfMethod("getData()") >= 0) QMetaObject::invokeMethod(view, "getData");
    }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_scanner = new PageScanner(this, {.onCode = [this](const QString& code) { scanCode(code); },
                                       .standsAside = [this](QWidget* focus) {
                                           auto* mode = qobject_cast<LocalCustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot);
                                           return mode && mode->isVisible() &&
                                                  (focus == mode->codeField() ||
                                                   mode->state().mode() != BarcodeLineEditor::EditMode::None);
                                       }});
    if (auto* mode = qobject_cast<LocalCustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot)) {
        connect(mode, &LocalCustomPurchasesInvoiceCartBarcodeMode::scanStarting, m_scanner, &PageScanner::closeErrorDialog);
        connect(mode, &LocalCustomPurchasesInvoiceCartBarcodeMode::scanRefused, m_scanner, &PageScanner::watchErrorDialog);
    }
    if (m_picker)
        connect(m_picker->barcodeInput(), &LocalCustomBarcodeListenerInput::scanRefused, m_scanner,
                &PageScanner::watchErrorDialog);

    if (!m_entry || !m_cart) return;
    installPurchaseLineDialogs(this, m_entry);
    QPointer<OnlinePurchasesInvoiceAdd> self(this);
    m_entry->setQuickLoader([self](bool shown) {
        if (!self) return;
        if (shown) {
            self->m_loader = QuickLoader::showOver(self);
        } else if (self->m_loader) {
            self->m_loader->finish();
        }
    });
    QPointer<OnlinePurchasesInvoiceAddControllerImp> entry = m_entry;
    m_entry->setAddItemDialogOpener([self, entry] {
        if (self && entry) showOnlinePurchaseAddItemDialog(self, entry);
    });
}

void OnlinePurchasesInvoiceAdd::scanCode(const QString& code) {
    m_scanner->closeErrorDialog();
    if (auto* mode = qobject_cast<LocalCustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot)) {
        mode->scan(code);
        return;
    }
    if (m_picker) m_picker->barcodeInput()->addItemByBarcode(code);
}

void OnlinePurchasesInvoiceAdd::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_picker) m_picker->setPageWidth(e->size().width());
}

void OnlinePurchasesInvoiceAdd::showInvoiceOptionsDialog() {
    if (!m_cart) return;
    QPointer<OnlinePurchasesInvoiceAdd> self(this);
    QPointer<OnlinePurchasesCartController> cart = m_cart;
    auto* dialog = new PurchaseCompletionDialog(m_cart, [self, cart](bool print) {
        // A page closed meanwhile starts no save.
        if (!self || !cart || !self->isVisible()) return;
        if (print)
            cart->saveAndPrintInvoice();
        else
            cart->saveInvoice();
    });
    dialog->openOver(this);
}

#include "screen/local_screen/purchases/local_purchases_invoice_add.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/purchases/local_purchases_cart_controller.h"
#include "controller/local_controller/purchases/local_purchases_invoice_add_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases/barcode_mode/local_custom_purchases_invoice_cart_barcode_mode.h"
#include "widget/purchases/local_custom_barcode_listener_input.h"
#include "widget/purchases/local_custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialogs.h"
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

QString purchaseCompanyName() {
    QSqlQuery q(SqliteService::db());
    if (!q.exec(QStringLiteral("SELECT name_ar, name_en FROM company_info LIMIT 1")) || !q.next()) return {};
    return translateDatabase(q.value(0).toString(), q.value(1).toString());
}

}  // namespace

LocalPurchasesInvoiceAdd::LocalPurchasesInvoiceAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalPurchasesInvoiceAdd"));
    m_entry = Services::find<LocalPurchasesInvoiceAddControllerImp>();
    if (!m_entry) m_entry = Services::put<LocalPurchasesInvoiceAddControllerImp>(new LocalPurchasesInvoiceAddControllerImp);
    m_cart = LocalPurchasesInvoiceAddControllerImp::cart();

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (prefs().getBool(QStringLiteral("use_barcode"), false)) {
        // The barcode-mode cart takes the place of the grid and the summary.
        m_barcodeSlot = new LocalCustomPurchasesInvoiceCartBarcodeMode(m_cart, m_entry);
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
        m_summary = new LocalCustomPurchasesInvoiceCartSummary(m_cart, m_entry);
        upper->addWidget(m_summary);
        column->addLayout(upper, 1);
    }
    m_bar = new PurchaseInvoiceBottomBar(m_cart, m_entry, [this] { showInvoiceOptionsDialog(); });
    column->addWidget(m_bar);

    auto* frame = new CustomLocalMainLayout(body, {.showBackButton = true, .title = QStringLiteral("100"), .onBack = [] {
        Navigator* nav = Navigator::get();
        if (!nav) return;
        // The cart stays stored; the register reloads its list on arrival.
        nav->offAllNamed(QStringLiteral("/localPurchasesInvoiceView"));
        QObject* view = Services::findNamed(QStringLiteral("LocalPurchasesInvoiceViewControllerImp"));
        if (view && view->metaObject()->indexOfMethod("getData()") >= 0) QMetaObject::invokeMethod(view, "getData");
    }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_scanner = new PageScanner(this, {.onCode = [this](const QString& code) { scanCode(code); },
                                       .standsAside = [this](QWidget* focus) {
                                           // The barcode-mode cart's code field reads its own codes,
                                           // and a line's quantity or price being typed takes the keys.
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
    QPointer<LocalPurchasesInvoiceAdd> self(this);
    QPointer<LocalPurchasesInvoiceAddControllerImp> entry = m_entry;
    installPurchaseLineDialogs(this, m_entry);
    m_entry->setAddItemDialogOpener([self, entry] {
        if (self) showPurchaseAddItemDialog(self, entry);
    });
    connect(m_cart, &LocalPurchasesCartController::invoiceSaved, this, &LocalPurchasesInvoiceAdd::showSuccess);
}

void LocalPurchasesInvoiceAdd::scanCode(const QString& code) {
    m_scanner->closeErrorDialog();
    if (auto* mode = qobject_cast<LocalCustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot)) {
        mode->scan(code);
        return;
    }
    // The hidden input's lookup serves every scan, also while a search hides the input.
    if (m_picker) m_picker->barcodeInput()->addItemByBarcode(code);
}

void LocalPurchasesInvoiceAdd::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_picker) m_picker->setPageWidth(e->size().width());
}

void LocalPurchasesInvoiceAdd::showInvoiceOptionsDialog() {
    if (!m_cart) return;
    QPointer<LocalPurchasesInvoiceAdd> self(this);
    QPointer<LocalPurchasesCartController> cart = m_cart;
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

void LocalPurchasesInvoiceAdd::showSuccess(const QString& number, const QString& method, double finalAmount) {
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Success;
    r.id = QStringLiteral("purchase_success");
    r.title = txt("139");
    r.message = QStringList{purchaseCompanyName(), txt("210") + number, txt("103") + QString::number(finalAmount, 'f', 2),
                            // The stored method ("cash", "deferred") is shown by its text.
                            txt("187") + (method == QLatin1String("deferred") ? txt("143")
                                          : method == QLatin1String("cash")   ? txt("142")
                                                                              : method)}
                    .join(QLatin1Char('\n'));
    // "Home" accepts; "New Invoice" and a dismissal leave the emptied cart.
    r.confirmText = txt("10");
    r.cancelText = txt("388");
    r.helpTopic = QStringLiteral("print_saved_purchase");
    r.helpText = txt("213");
    QPointer<LocalPurchasesCartController> cart = m_cart;
    r.onHelp = [cart] {
        // The printed copy reads what was committed, not the emptied cart.
        if (cart && cart->lastSaved()) cart->printSaved();
    };
    presenter->show(r, [cart](bool home) {
        if (!home) {
            if (cart) cart->clearCart();
            return;
        }
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/localHome"));
    });
}

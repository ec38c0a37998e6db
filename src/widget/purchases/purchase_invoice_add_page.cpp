/*
 * Assembles the purchase entry page around a cart and an entry controller supplied by a derived
 * page. build() reads one preference and creates either the barcode-mode cart or the item picker
 * with the cart summary, then adds the bottom bar, the frame and the scanner. Scanned codes go
 * through scanCode() to whichever of the two layouts exists. The bar's continue button leads to
 * the completion dialog, whose callback starts the save on the cart.
 */
#include "widget/purchases/purchase_invoice_add_page.h"

#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/class/navigator.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"
#include "widget/purchases/barcode_mode/custom_purchases_invoice_cart_barcode_mode.h"
#include "widget/purchases/custom_barcode_listener_input.h"
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialogs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

// Leaves the page empty. The derived class must call build(), and once only, since that puts the
// layout on the page.
PurchaseInvoiceAddPage::PurchaseInvoiceAddPage(AppSystem system, QWidget* parent)
    : QWidget(parent), m_system(system) {}

void PurchaseInvoiceAddPage::build(PurchaseEntryController* entry, PurchaseCartBase* cart,
                                   const QString& registerRoute, const QString& registerController) {
    m_entryBase = entry;
    m_cartBase = cart;
    auto* body = new QWidget;
    auto* column = paddedColumn(body, 0, 0);
    // Read once, so a changed preference takes effect on the next page built. The branch leaves
    // either m_barcodeSlot or m_picker and m_summary null, and the rest of the class tells the
    // layouts apart by that.
    if (prefs().getBool(QStringLiteral("use_barcode"), false)) {
        // The barcode-mode cart takes the place of the grid and the summary.
        m_barcodeSlot = new CustomPurchasesInvoiceCartBarcodeMode(cart, entry);
        column->addWidget(m_barcodeSlot, 1);
    } else {
        auto* upper = new QHBoxLayout;
        upper->setSpacing(0);
        m_picker = new PurchaseItemsPicker(entry);
        upper->addWidget(m_picker, 1);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::VLine);
        divider->setStyleSheet(KitPalette::textSheet(KitPalette::line));
        upper->addWidget(divider);
        m_summary = new CustomPurchasesInvoiceCartSummary(cart, entry);
        upper->addWidget(m_summary);
        column->addLayout(upper, 1);
    }
    m_bar = new PurchaseInvoiceBottomBar(cart, entry, [this] { showInvoiceOptionsDialog(); });
    column->addWidget(m_bar);

    // The back action captures copies of the two names and nothing of the page, so it can go on
    // after the navigation has replaced the page.
    auto* frame = systemMainLayout(m_system, body,
                                   {.showBackButton = true,
                                    .title = QStringLiteral("100"),
                                    .onBack = [registerRoute, registerController] {
                                        Navigator* nav = Navigator::get();
                                        if (!nav) return;
                                        // The cart stays stored; the register reloads its list on arrival.
                                        nav->offAllNamed(registerRoute);
                                        // Looked up after the navigation, so that a controller
                                        // registered on arrival can be found.
                                        QObject* view = Services::findNamed(registerController);
                                        // The controller is known here just as a QObject, so the
                                        // method is called by name. One that does not expose
                                        // getData() to the meta-object system is skipped.
                                        if (view && view->metaObject()->indexOfMethod("getData()") >= 0)
                                            QMetaObject::invokeMethod(view, "getData");
                                    }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    // Returning true reports each code as handled, also one that the lookup then refuses.
    m_scanner = new PageScanner(this, {.onCode = [this](const QString& code) {
                                           scanCode(code);
                                           return true;
                                       },
                                       .standsAside = [this](QWidget* focus) {
                                           // The barcode-mode cart's code field reads its own codes,
                                           // and a line's quantity or price being typed takes the keys.
                                           auto* mode = qobject_cast<CustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot);
                                           // In the picker layout the cast gives null, so the
                                           // scanner does not stand aside. In barcode mode it does
                                           // so while the cart is visible and either its code
                                           // field has the focus or a line is being edited.
                                           return mode && mode->isVisible() &&
                                                  (focus == mode->codeField() ||
                                                   mode->state().mode() != BarcodeLineEditor::EditMode::None);
                                       }});
    if (auto* mode = qobject_cast<CustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot)) {
        // Needs m_scanner, hence the place after its creation. A new scan closes the error left by
        // the last one, and a refused scan hands its error to the scanner to watch.
        connect(mode, &CustomPurchasesInvoiceCartBarcodeMode::scanStarting, m_scanner, &PageScanner::closeErrorDialog);
        connect(mode, &CustomPurchasesInvoiceCartBarcodeMode::scanRefused, m_scanner, &PageScanner::watchErrorDialog);
    }
    if (m_picker)
        connect(m_picker->barcodeInput(), &CustomBarcodeListenerInput::scanRefused, m_scanner,
                &PageScanner::watchErrorDialog);
    if (entry && cart) installPurchaseLineDialogs(this, entry);
}

void PurchaseInvoiceAddPage::scanCode(const QString& code) {
    // Done before the lookup, so that an error from an earlier code is not left standing over the
    // new result.
    m_scanner->closeErrorDialog();
    if (auto* mode = qobject_cast<CustomPurchasesInvoiceCartBarcodeMode*>(m_barcodeSlot)) {
        mode->scan(code);
        return;
    }
    // The hidden input's lookup serves every scan, also while a search hides the input.
    if (m_picker) m_picker->barcodeInput()->addItemByBarcode(code);
}

void PurchaseInvoiceAddPage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Resize events can arrive before build() or in barcode mode, when there is no picker. The
    // width passed is that of the whole page, not the share left to the picker beside the summary.
    if (m_picker) m_picker->setPageWidth(e->size().width());
}

void PurchaseInvoiceAddPage::showInvoiceOptionsDialog() {
    if (!m_cartBase) return;
    // The callback runs from the event loop after the dialog has closed, and by then the page or
    // the cart may be gone. Guarded pointers read null in that case, where a plain this would
    // dangle.
    QPointer<PurchaseInvoiceAddPage> self(this);
    QPointer<PurchaseCartBase> cart = m_cartBase;
    auto* dialog = new PurchaseCompletionDialog(m_cartBase, [self, cart](bool print) {
        // A page closed meanwhile starts no save.
        if (!self || !cart || !self->isVisible()) return;
        if (print)
            cart->saveAndPrintInvoice();
        else
            cart->saveInvoice();
    });
    dialog->openOver(this);
}

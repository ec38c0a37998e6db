/*
 * Registers two callbacks with the entry controller, one opening the add dialog and one opening
 * the edit dialog over the page. The callbacks run later, when the page or the controller may be
 * gone, so both are held as QPointer and tested on each run. A dialog passes its typed texts to a
 * submit method of the controller, whose result decides whether it may close, and its end is
 * reported through dialogClosed().
 */
#include "widget/purchases/purchase_line_dialogs.h"

#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/purchases/purchase_line_dialog.h"

#include <QLineEdit>
#include <QPointer>

void installPurchaseLineDialogs(QWidget* page, PurchaseEntryController* entryController) {
    QPointer<QWidget> self(page);
    QPointer<PurchaseEntryController> entry(entryController);
    if (!entry) return;
    entry->setLineDialogOpeners(
        [self, entry](const ItemsModel& item) {
            if (!self || !entry) return;
            const QString name = translateDatabase(item.itemsNameAr.value_or(QString()), item.itemsNameEn.value_or(QString()));
            // The item is captured by value, because the reference passed to the opener need not
            // outlive this call. If the controller is gone the action gives false, so the dialog
            // stays open.
            auto* dialog = new PurchaseLineDialog(
                PurchaseLineDialog::Mode::Add, name, QStringLiteral("1"), QString(),
                [entry, item](const QString& q, const QString& p) { return entry && entry->submitAddToCart(item, q, p); });
            dialog->setUnits(entry->offeredUnits(), entry->chosenUnit().value_or(QString()),
                             [entry](const QString& unit) {
                                 if (entry) entry->chooseUnit(unit);
                             });
            // QDialog emits finished for accept and reject alike, so Save and Cancel both lead to
            // dialogClosed().
            QObject::connect(dialog, &QDialog::finished, entry, [entry] { entry->dialogClosed(); });
            dialog->openOver(self);
            dialog->quantityField()->setFocus();
        },
        [self, entry](PurchaseCartBase* cart, int index) {
            if (!self || !entry || !cart) return;
            const CartItemsModel& line = cart->cartItems.at(index);
            const QString name = translateDatabase(line.items.itemsNameAr.value_or(QString()),
                                                   line.items.itemsNameEn.value_or(QString()));
            // Saving addresses the line by cart and index, not through the reference `line`, which
            // is only read while the dialog is being filled.
            QPointer<PurchaseCartBase> cartGuard(cart);
            auto* dialog = new PurchaseLineDialog(
                PurchaseLineDialog::Mode::Edit, name, PurchaseEntryController::editQuantityText(line.quantity),
                Money::text(line.price), [entry, cartGuard, index](const QString& q, const QString& p) {
                    return entry && cartGuard && entry->submitEditLine(cartGuard, index, q, p);
                });
            QObject::connect(dialog, &QDialog::finished, entry, [entry] { entry->dialogClosed(); });
            dialog->openOver(self);
            dialog->quantityField()->setFocus();
        });
}

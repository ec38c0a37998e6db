/*
 * Decides when the hidden barcode input may hold the keyboard and turns the texts typed in the two
 * line dialogs into cart changes. Focus changes, dialogs and the resume timer all reach one flag
 * through setBarcodeListenerActive, which announces real changes only. A dialog's save reads its
 * two texts with readNumber, refuses values that are not above 0, and then calls the cart, which
 * does the merging and storing.
 */
#include "controller/purchases/purchase_entry_controller.h"
#include "core/functions/latin_digits.h"

#include "controller/purchases/purchase_cart_base.h"
#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"

#include <QLocale>

#include <cmath>

namespace {

// Whole numbers as plain digits, any other value with two decimals.
QString entryQuantityText(double v) {
    // The 1e15 bound keeps the cast to qint64 in range, and an infinite value fails it and goes to
    // Money::text. So 3.0 gives "3".
    if (std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return Money::text(v);
}

}  // namespace

PurchaseEntryController::PurchaseEntryController(std::unique_ptr<ItemBrowse> browse, QObject* parent)
    : PosItemBrowser(std::move(browse), parent) {
    m_showImages = prefs().getBool(SettingsKeys::showImages, true);
    m_resumeTimer.setSingleShot(true);
    m_resumeTimer.setInterval(kResumeMs);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] { setBarcodeListenerActive(true); });
}

PurchaseEntryController::~PurchaseEntryController() = default;

// Without this a pending resume could still raise the flag after the page has closed.
void PurchaseEntryController::onClose() { m_resumeTimer.stop(); }

// ---- the barcode input's flag ----

void PurchaseEntryController::setBarcodeListenerActive(bool on) {
    // Repeated pauses or resumes stop here, so listeners are not told and nothing repaints for an
    // unchanged flag.
    if (m_listening == on) return;
    m_listening = on;
    Q_EMIT barcodeListenerActiveChanged(on);
    Q_EMIT changed();
}

void PurchaseEntryController::pauseBarcodeListener() {
    // The timer stops first: a resume started by an earlier field would otherwise raise the flag
    // while this one is being typed in.
    m_resumeTimer.stop();
    setBarcodeListenerActive(false);
}

// Starting a running timer restarts it. With the 10000 ms delay, fields left at 0 s and at 4 s
// bring the input back at 14 s, not at 10 s.
void PurchaseEntryController::resumeBarcodeListenerLater() { m_resumeTimer.start(); }

void PurchaseEntryController::watchFocus(FocusNode* node) {
    connect(node, &FocusNode::focusChanged, this, [this](bool focused) {
        if (focused)
            pauseBarcodeListener();
        else
            resumeBarcodeListenerLater();
    });
}

// ---- the line dialogs ----

void PurchaseEntryController::setLineDialogOpeners(AddToCartOpener addToCart, LineEditOpener editLine) {
    m_addToCart = std::move(addToCart);
    m_editLine = std::move(editLine);
}

QStringList PurchaseEntryController::unitNames(const QList<ItemUnit>& units) {
    QStringList out;
    for (const ItemUnit& u : units) out.append(translateDatabase(u.unitNameAr, u.unitNameEn));
    return out;
}

bool PurchaseEntryController::opensAddToCart(const ItemsModel& item) {
    if (m_addToCart) {
        m_addToCart(item);
        return true;
    }
    // With no opener there is no dialog whose closing would be reported, so the pause made for it
    // is ended here.
    dialogClosed();
    return false;
}

void PurchaseEntryController::showEditCartItemDialog(PurchaseCartBase* cart, int index) {
    // Checked before the pause, so a refused call leaves the barcode flag as it was.
    if (!cart || index < 0 || index >= cart->cartItems.size()) return;
    pauseBarcodeListener();
    if (m_editLine)
        m_editLine(cart, index);
    else
        dialogClosed();
}

void PurchaseEntryController::dialogClosed() { setBarcodeListenerActive(true); }

bool PurchaseEntryController::submitAddToCart(const ItemsModel& item, const QString& quantityText,
                                              const QString& priceText) {
    const double quantity = readNumber(quantityText, 0);
    const double price = readNumber(priceText, 0);
    // Unreadable text was read as 0 and is refused here too. The negated form also refuses NaN,
    // which is not greater than 0.
    if (!(quantity > 0 && price > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("225"));
        return false;
    }
    std::optional<QString> unit;
    // Only a unit the item really has: a stale choice adds no unit.
    const std::optional<QString> chosen = chosenUnit();
    if (chosen && offeredUnits().contains(*chosen)) unit = chosen;
    PurchaseCartBase* cart = purchaseCart();
    if (!cart) return false;
    cart->addToCart(item, unit, quantity, price);
    // addToCart does not say whether it merged or appended, so the line is looked up by item and
    // unit. A missing unit and an empty one count as the same. With two lines in the cart, a merge
    // into the first emits 0 and an append emits 2.
    for (int i = 0; i < cart->cartItems.size(); ++i) {
        const CartItemsModel& line = cart->cartItems.at(i);
        if (line.items.itemsId == item.itemsId && line.unit.value_or(QString()) == unit.value_or(QString())) {
            Q_EMIT lineAdded(i);
            break;
        }
    }
    return true;
}

bool PurchaseEntryController::submitEditLine(PurchaseCartBase* cart, int index, const QString& quantityText,
                                             const QString& priceText) {
    const double quantity = readNumber(quantityText, 0);
    const double price = readNumber(priceText, 0);
    if (!(quantity > 0 && price > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("106"));
        return false;
    }
    // The line may have gone while the dialog was open; the edit is then dropped without a
    // message.
    if (!cart || index < 0 || index >= cart->cartItems.size()) return false;
    cart->updateLine(index, quantity, price);
    CustomDefaultDialogs::success(txt("113"), txt("114"));
    return true;
}

void PurchaseEntryController::showAddItemDialog() {
    if (m_addItemOpener) m_addItemOpener();
}

// ---- number texts ----

double PurchaseEntryController::readNumber(const QString& text, double fallback) {
    return typedNumber(text).value_or(fallback);
}

QString PurchaseEntryController::stepQuantity(const QString& text, int step) {
    // For example, "" with +1 gives "2", and "1.5" with -1 gives "0.50". At 1 or below, a minus
    // returns the text exactly as typed.
    double v = readNumber(text, 1);
    if (step > 0)
        v += 1;
    else if (v > 1)
        v -= 1;
    else
        return text;
    return entryQuantityText(v);
}

QString PurchaseEntryController::editQuantityText(double quantity) {
    if (std::floor(quantity) == quantity && std::fabs(quantity) < 1e15)
        return QString::number(qint64(quantity)) + QStringLiteral(".0");
    // The shortest text that reads back as the same double, so more than two decimals survive the
    // edit dialog: 0.125 stays "0.125".
    return QString::number(quantity, 'g', QLocale::FloatingPointShortest);
}

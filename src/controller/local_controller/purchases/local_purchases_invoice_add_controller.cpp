#include "controller/local_controller/purchases/local_purchases_invoice_add_controller.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/purchases/local_purchases_cart_controller.h"
#include "controller/local_controller/settings/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <cmath>

namespace {

QString lowerOf(const std::optional<QString>& text) { return text.value_or(QString()).toLower(); }

// Whole numbers as plain digits, any other value with two decimals.
QString purchaseQuantityText(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'f', 2);
}

}  // namespace

LocalPurchasesInvoiceAddControllerImp::LocalPurchasesInvoiceAddControllerImp(QObject* parent) : Controller(parent) {
    m_showImages = prefs().getBool(SettingsKeys::showImages, true);
    m_resumeTimer.setSingleShot(true);
    m_resumeTimer.setInterval(kResumeMs);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] { setBarcodeListenerActive(true); });
}

LocalPurchasesInvoiceAddControllerImp::~LocalPurchasesInvoiceAddControllerImp() = default;

void LocalPurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    getCategories();
    showAllItems();
}

void LocalPurchasesInvoiceAddControllerImp::onClose() { m_resumeTimer.stop(); }

QList<ItemsModel> LocalPurchasesInvoiceAddControllerImp::itemsOf(const QVariant& rows) {
    QList<ItemsModel> out;
    const QVariantList list = rows.toList();
    out.reserve(list.size());
    for (const QVariant& row : list) out.append(ItemsModel::fromJson(row.toMap()));
    return out;
}

// ---- loads ----

void LocalPurchasesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QSqlQuery q(SqliteService::db());
    if (q.exec(QStringLiteral("SELECT * FROM categories"))) {
        while (q.next()) {
            QVariantMap row;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i), q.value(i));
            m_categories.append(row);
        }
        setStatus(StatusRequest::success);
    } else {
        Console::print(QStringLiteral("❌ Error in getCategories: ") + q.lastError().text());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const QVariantMap reply = m_data.getAllItems();
    if (reply.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        setStatus(StatusRequest::success);
        m_allItems = itemsOf(reply.value(QStringLiteral("data")));
        m_barcodeIndex.clear();
        m_barcodeIndex.reserve(m_allItems.size());
        for (int i = 0; i < m_allItems.size(); ++i) {
            const QString code = m_allItems.at(i).itemsBarcode.value_or(QString()).trimmed();
            if (!code.isEmpty() && !m_barcodeIndex.contains(code)) m_barcodeIndex.insert(code, i);
        }
        filterData();
    } else {
        Console::print(QStringLiteral("❌ Error in showAllItems: ") + reply.value(QStringLiteral("message")).toString());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::filterData() {
    if (m_searchQuery.isEmpty()) {
        m_filteredItems = m_allItems;
        return;
    }
    const QString query = m_searchQuery.toLower();
    QList<ItemsModel> out;
    for (const ItemsModel& item : m_allItems) {
        if (lowerOf(item.itemsNameAr).contains(query) || lowerOf(item.itemsNameEn).contains(query) ||
            lowerOf(item.itemsBarcode).contains(query))
            out.append(item);
    }
    m_filteredItems = std::move(out);
}

void LocalPurchasesInvoiceAddControllerImp::setSearchQuery(const QString& text) {
    m_searchQuery = text;
    filterData();
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    m_filteredItems.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const QVariantMap reply = m_data.getItemsByCategory(categoryId.toLongLong());
    if (reply.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        setStatus(StatusRequest::success);
        m_filteredItems = itemsOf(reply.value(QStringLiteral("data")));
    } else {
        Console::print(QStringLiteral("❌ Error in getItems: ") + reply.value(QStringLiteral("message")).toString());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

std::optional<ItemsModel> LocalPurchasesInvoiceAddControllerImp::itemByBarcode(const QString& code) const {
    const QString wanted = code.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    const auto it = m_barcodeIndex.constFind(wanted);
    if (it == m_barcodeIndex.cend()) return std::nullopt;
    return m_allItems.at(it.value());
}

// ---- the barcode input's flag ----

void LocalPurchasesInvoiceAddControllerImp::setBarcodeListenerActive(bool on) {
    if (m_listening == on) return;
    m_listening = on;
    Q_EMIT barcodeListenerActiveChanged(on);
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::pauseBarcodeListener() {
    m_resumeTimer.stop();
    setBarcodeListenerActive(false);
}

void LocalPurchasesInvoiceAddControllerImp::resumeBarcodeListenerLater() { m_resumeTimer.start(); }

void LocalPurchasesInvoiceAddControllerImp::watchFocus(FocusNode* node) {
    connect(node, &FocusNode::focusChanged, this, [this](bool focused) {
        if (focused)
            pauseBarcodeListener();
        else
            resumeBarcodeListenerLater();
    });
}

// ---- the line dialogs ----

LocalPurchasesCartController* LocalPurchasesInvoiceAddControllerImp::cart() {
    if (auto* c = Services::find<LocalPurchasesCartController>()) return c;
    return Services::put<LocalPurchasesCartController>(new LocalPurchasesCartController);
}

void LocalPurchasesInvoiceAddControllerImp::setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine) {
    m_addToCart = std::move(addToCart);
    m_editLine = std::move(editLine);
}

QStringList LocalPurchasesInvoiceAddControllerImp::unitNames(const QList<ItemUnit>& units) {
    QStringList out;
    for (const ItemUnit& u : units) out.append(translateDatabase(u.unitNameAr, u.unitNameEn));
    return out;
}

void LocalPurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    pauseBarcodeListener();
    LocalAddItemsControllerImp* form = LocalAddItemsControllerImp::findOrCreate();
    form->getUnitsForItemLocal(item.itemsId.value_or(QString()));
    const QList<ItemUnit>& units = form->itemUnits();
    if (!units.isEmpty()) {
        // Named as the chooser names its entries, so the first one shows chosen.
        form->setSelectedUnit(translateDatabase(units.first().unitNameAr, units.first().unitNameEn));
    } else {
        form->setSelectedUnit(std::nullopt);
    }
    if (m_addToCart)
        m_addToCart(item);
    else
        dialogClosed();
}

void LocalPurchasesInvoiceAddControllerImp::showEditCartItemDialog(LocalPurchasesCartController* cart, int index) {
    if (!cart || index < 0 || index >= cart->cartItems.size()) return;
    pauseBarcodeListener();
    if (m_editLine)
        m_editLine(cart, index);
    else
        dialogClosed();
}

void LocalPurchasesInvoiceAddControllerImp::dialogClosed() { setBarcodeListenerActive(true); }

bool LocalPurchasesInvoiceAddControllerImp::submitAddToCart(const ItemsModel& item, const QString& quantityText,
                                                            const QString& priceText) {
    const double quantity = readNumber(quantityText, 0);
    const double price = readNumber(priceText, 0);
    if (!(quantity > 0 && price > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("225"));
        return false;
    }
    std::optional<QString> unit;
    if (auto* form = Services::find<LocalAddItemsControllerImp>()) {
        // Only a unit the item really has: a stale choice adds no unit.
        const std::optional<QString>& chosen = form->selectedUnit();
        if (chosen && unitNames(form->itemUnits()).contains(*chosen)) unit = chosen;
    }
    cart()->addToCart(item, unit, quantity, price);
    return true;
}

bool LocalPurchasesInvoiceAddControllerImp::submitEditLine(LocalPurchasesCartController* cart, int index,
                                                           const QString& quantityText, const QString& priceText) {
    const double quantity = readNumber(quantityText, 0);
    const double price = readNumber(priceText, 0);
    if (!(quantity > 0 && price > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("106"));
        return false;
    }
    if (!cart || index < 0 || index >= cart->cartItems.size()) return false;
    cart->updateLine(index, quantity, price);
    CustomDefaultDialogs::success(txt("113"), txt("114"));
    return true;
}

void LocalPurchasesInvoiceAddControllerImp::showAddItemDialog() {
    if (m_addItemOpener) m_addItemOpener();
}

// ---- number texts ----

double LocalPurchasesInvoiceAddControllerImp::readNumber(const QString& text, double fallback) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

QString LocalPurchasesInvoiceAddControllerImp::stepQuantity(const QString& text, int step) {
    double v = readNumber(text, 1);
    if (step > 0)
        v += 1;
    else if (v > 1)
        v -= 1;
    else
        return text;
    return purchaseQuantityText(v);
}

QString LocalPurchasesInvoiceAddControllerImp::editQuantityText(double quantity) {
    if (std::floor(quantity) == quantity && std::fabs(quantity) < 1e15)
        return QString::number(qint64(quantity)) + QStringLiteral(".0");
    return QString::number(quantity, 'g', QLocale::FloatingPointShortest);
}

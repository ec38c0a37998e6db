#include "controller/local_controller/purchases/local_purchases_cart_controller.h"

#include "controller/local_controller/sales/sales_cart_json.h"
#include "controller/local_controller/settings/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "helper/purchases_print/purchase_invoice_printer.h"

#include <QPointer>
#include <QSqlQuery>

#include <cmath>
#include <exception>

namespace {

bool purchasesArabic() {
    const MyServices* s = MyServices::instance();
    return !s || s->lang == QLatin1String("ar");
}

}  // namespace

LocalPurchasesCartController::LocalPurchasesCartController(QObject* parent) : Controller(parent) {
    bool ok = false;
    const qint64 id = prefs().getString(SettingsKeys::defaultPurchasesCostCenter).trimmed().toLongLong(&ok);
    if (ok) defaultCostCenterId = id;
    // The printed invoice is registered at start-up; a test sets its own.
    m_printer = PurchaseInvoicePrinter::registered();
}

LocalPurchasesCartController::~LocalPurchasesCartController() = default;

void LocalPurchasesCartController::onInit() {
    taxPercentController.setText(isTaxEnabled ? QStringLiteral("15") : QStringLiteral("0"));
    _loadCartFromPrefs();
}

double LocalPurchasesCartController::numberOf(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// ---- lines ----

void LocalPurchasesCartController::addToCart(const ItemsModel& item, const std::optional<QString>& unit,
                                             double quantity, double price) {
    // A line is one item in one unit: the same item in another unit is
    // another price list, so it gets its own line.
    for (CartItemsModel& line : cartItems) {
        if (line.items.itemsId == item.itemsId && line.unit.value_or(QString()) == unit.value_or(QString())) {
            line.quantity += quantity;
            line.price = price;
            _saveCartToPrefs();
            Q_EMIT changed();
            return;
        }
    }
    CartItemsModel line;
    line.items = item;
    line.quantity = quantity;
    line.price = price;
    line.unit = unit;
    cartItems.append(line);
    _saveCartToPrefs();
    Q_EMIT changed();
}

void LocalPurchasesCartController::removeFromCart(const QString& itemId, const std::optional<QString>& unit) {
    for (int i = 0; i < cartItems.size(); ++i) {
        const CartItemsModel& line = cartItems[i];
        if (line.items.itemsId.value_or(QString()) == itemId &&
            line.unit.value_or(QString()) == unit.value_or(QString())) {
            cartItems.removeAt(i);
            break;
        }
    }
    _saveCartToPrefs();
    Q_EMIT changed();
}

void LocalPurchasesCartController::updateLine(int index, double quantity, double price) {
    if (index < 0 || index >= cartItems.size()) return;
    cartItems[index].quantity = quantity;
    cartItems[index].price = price;
    _saveCartToPrefs();
    Q_EMIT changed();
}

void LocalPurchasesCartController::selectSupplier(const SupplierModel& supplier) {
    selectedSupplier = supplier;
    supplierNameController.setText(supplier.name.value_or(QString()));
    Q_EMIT changed();
}

void LocalPurchasesCartController::toggleTaxInclusive() {
    isTaxInclusive = !isTaxInclusive;
    Q_EMIT changed();
}

void LocalPurchasesCartController::clearCart() {
    cartItems.clear();
    supplierNameController.setText(QString());
    _clearCartFromPrefs();
    Q_EMIT changed();
}

// ---- amounts ----

double LocalPurchasesCartController::totalAmount() const {
    const double t = rate();
    double sum = 0;
    for (const CartItemsModel& line : cartItems) {
        const double amount = line.total();
        sum += isTaxInclusive && t != 0.0 ? amount / (1 + t / 100) : amount;
    }
    return sum;
}

double LocalPurchasesCartController::taxAmount() const { return isTaxEnabled ? totalAmount() * rate() / 100 : 0.0; }

double LocalPurchasesCartController::discountPercent() const {
    const double p = numberOf(discountController.text());
    return p >= 0.0 && p <= 100.0 ? p : 0.0;
}

double LocalPurchasesCartController::discountAmount() const {
    return (totalAmount() + taxAmount()) * discountPercent() / 100;
}

double LocalPurchasesCartController::finalAmount() const {
    const double net = totalAmount() + taxAmount() - discountAmount();
    return isChangeDiscount ? std::floor(net) : net;
}

// ---- the stored copy ----

void LocalPurchasesCartController::_saveCartToPrefs() const {
    try {
        prefs().setString(kCartKey, QString::fromUtf8(SalesCartJson::encode(cartItems)));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في حفظ سلة المشتريات: ") + QString::fromUtf8(e.what()));
    }
}

void LocalPurchasesCartController::_clearCartFromPrefs() const {
    try {
        prefs().remove(kCartKey);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في مسح سلة المشتريات: ") + QString::fromUtf8(e.what()));
    }
}

void LocalPurchasesCartController::_loadCartFromPrefs() {
    const QString saved = prefs().getString(kCartKey);
    if (saved.isEmpty()) return;
    try {
        const QVariantList elements = SalesCartJson::decodeArray(saved);
        cartItems.clear();
        for (const QVariant& element : elements) cartItems.append(SalesCartJson::lineFromJson(element));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في تحميل سلة المشتريات: ") + QString::fromUtf8(e.what()));
        return;
    }
    Console::print(QStringLiteral("✅ تم تحميل ") + QString::number(cartItems.size()) +
                   QStringLiteral(" عنصر من سلة المشتريات المحفوظة"));
    Q_EMIT changed();
}

// ---- the save ----

bool LocalPurchasesCartController::_ensureCompanyInfoComplete() const {
    QVariantMap row;
    QSqlQuery q(SqliteService::db());
    if (q.exec(QStringLiteral("SELECT * FROM company_info LIMIT 1")) && q.next()) row = SqlRunner::row(q);
    const bool named = !row.value(QStringLiteral("name_ar")).toString().trimmed().isEmpty() ||
                       !row.value(QStringLiteral("name_en")).toString().trimmed().isEmpty();
    if (!row.isEmpty() && named && !row.value(QStringLiteral("tax_number")).toString().trimmed().isEmpty())
        return true;
    if (purchasesArabic())
        CustomDefaultDialogs::error(QStringLiteral("خطأ"),
                                    QStringLiteral("يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء "
                                                   "الفواتير. الرجاء إدخالها من إعدادات معلومات الشركة."));
    else
        CustomDefaultDialogs::error(
            QStringLiteral("Error"),
            QStringLiteral("Please enter company information (name and tax number) before creating invoices."));
    return false;
}

QString LocalPurchasesCartController::lineName(const CartItemsModel& line) const {
    return (purchasesArabic() ? line.items.itemsNameAr : line.items.itemsNameEn).value_or(QString());
}

PurchaseInvoiceSnapshot LocalPurchasesCartController::snapshot(const QString& invoiceNumber) const {
    PurchaseInvoiceSnapshot s;
    s.invoiceNumber = invoiceNumber;
    s.lines = cartItems;
    s.supplier = selectedSupplier;
    s.paymentMethod = selectedPaymentMethod;
    s.taxPercent = rate();
    s.taxPercentText = taxPercentController.text();
    s.discountPercent = discountPercent();
    s.taxEnabled = isTaxEnabled;
    s.taxInclusive = isTaxInclusive;
    s.totalAmount = totalAmount();
    s.taxAmount = taxAmount();
    s.discountAmount = discountAmount();
    s.finalAmount = finalAmount();
    return s;
}

void LocalPurchasesCartController::saveInvoice() { save(false); }

void LocalPurchasesCartController::saveAndPrintInvoice() { save(true); }

void LocalPurchasesCartController::save(bool print) {
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), QStringLiteral("176"));
        return;
    }
    if (!_ensureCompanyInfoComplete()) return;
    isSaving = true;
    Q_EMIT changed();

    PurchaseInvoiceInput input;
    if (selectedSupplier && selectedSupplier->id && !selectedSupplier->id->isEmpty())
        input.supplierId = *selectedSupplier->id;
    input.paymentMethod = selectedPaymentMethod;
    input.totalAmount = totalAmount();
    input.taxPercent = rate();
    input.discountPercent = discountPercent();
    input.taxAmount = taxAmount();
    input.discountAmount = discountAmount();
    input.finalAmount = finalAmount();
    input.taxInclusive = isTaxInclusive;
    input.costCenterId = defaultCostCenterId;
    for (const CartItemsModel& line : cartItems) {
        input.lines.append(QVariantMap{{QStringLiteral("product_id"), line.items.itemsId.value_or(QString())},
                                       {QStringLiteral("product_name"), lineName(line)},
                                       {QStringLiteral("quantity"), line.quantity},
                                       {QStringLiteral("unit_price"), line.price},
                                       {QStringLiteral("total_price"), line.total()},
                                       {QStringLiteral("unit"), line.unit.value_or(QString())}});
    }

    const QVariantMap result =
        LocalPurchasesInvoiceData().createPurchaseInvoice(input, FeaturesHelper::journalAutoPurchases());
    if (result.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        QString message = result.value(QStringLiteral("message")).toString();
        if (result.value(QStringLiteral("journal_failed")).toBool()) {
            Console::print(QStringLiteral("purchase entry refused: ") + message);
            message = purchasesArabic()
                          ? QStringLiteral("تعذّر إنشاء القيد المحاسبي وتمّ التراجع عن الفاتورة. الرجاء المحاولة مجدداً.")
                          : QStringLiteral("Could not create the accounting entry; the invoice was rolled back. "
                                           "Please try again.");
        }
        CustomDefaultDialogs::error(txt("105"), message);
        isSaving = false;
        Q_EMIT changed();
        return;
    }

    const QString number = QString::number(result.value(QStringLiteral("invoice_id")).toLongLong());
    m_lastSaved = snapshot(number);
    // The cart is emptied only now that everything is committed; a print
    // reads the snapshot, so it shows exactly what was stored.
    clearCart();
    if (print && m_printer) {
        QPointer<LocalPurchasesCartController> self(this);
        const PurchaseInvoiceSnapshot saved = *m_lastSaved;
        m_printer(saved, [self, saved] {
            if (self) self->announceSaved(saved);
        });
        return;
    }
    announceSaved(*m_lastSaved);
}

void LocalPurchasesCartController::announceSaved(const PurchaseInvoiceSnapshot& saved) {
    isSaving = false;
    Q_EMIT invoiceSaved(saved.invoiceNumber, saved.paymentMethod, saved.finalAmount);
    Q_EMIT changed();
}

void LocalPurchasesCartController::setPrinter(Printer printer) {
    if (!printer) {
        m_printer = {};
        return;
    }
    m_printer = [printer = std::move(printer)](const PurchaseInvoiceSnapshot& saved, std::function<void()> ended) {
        printer(saved);
        if (ended) ended();
    };
}

#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include "core/functions/money.h"

#include "core/services/my_services.h"
#include "data/data_source/local/cart_marks/cart_marks.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/purchases/purchases_store_rules.h"
#include "data/data_source/local/sales/invoice_edit_rules.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "data/domain/parties/credit_party.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/stock/local_stock_functions.h"
#include "core/functions/json_read.h"

#include <QLocale>
#include <QSqlQuery>

#include <exception>

using namespace SalesStoreSql;

namespace {

// Refuses a cash purchase the default active cash box cannot pay; checked
// inside the save's unit of work so that no other write slips in between.
std::optional<double> payingBoxBalanceIn(const QSqlDatabase& db) {
    const std::optional<QVariantMap> box = firstRow(
        db, QStringLiteral("SELECT current_balance FROM treasuries WHERE is_active = 1 "
                           "ORDER BY is_default DESC, id ASC LIMIT 1"));
    if (!box) return std::nullopt;
    return JsonRead::safeDouble(box->value(QStringLiteral("current_balance")));
}

void checkPurchaseBox(const QSqlDatabase& db, double finalAmount) {
    const std::optional<double> held = payingBoxBalanceIn(db);
    if (!held) return;
    const double balance = *held;
    if (balance < finalAmount)
        throw PurchasesStoreRules::BoxShort(Money::shortBalanceText(Money::Source::CashBox, balance));
}

std::optional<qint64> wholeSupplierId(const QVariant& supplier) {
    bool ok = false;
    const qint64 id = supplier.toString().trimmed().toLongLong(&ok);
    if (supplier.isNull() || !ok) return std::nullopt;
    return id;
}

void writePurchaseLine(const QSqlDatabase& db, qint64 invoiceId, const QVariantMap& line, const QVariant& user) {
    const QString productId = line.value(QStringLiteral("product_id")).toString();
    const QString productName = PurchasesStoreRules::storedText(line.value(QStringLiteral("product_name")));
    const QString unit = PurchasesStoreRules::storedText(line.value(QStringLiteral("unit")));
    const double quantity = JsonRead::safeDouble(line.value(QStringLiteral("quantity")));
    const double price = JsonRead::safeDouble(line.value(QStringLiteral("unit_price")));
    run(db,
        QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, "
                       "unit_price, total_price, unit) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {invoiceId, productId, productName, quantity, price, JsonRead::safeDouble(line.value(QStringLiteral("total_price"))),
         unit});
    if (!LocalStockFunctions::updateStockInGuardedUnit(db, productId, PurchasesStoreRules::stockUnit(unit),
                                                       QStringLiteral("purchase"), user,
                                                       QStringLiteral("فاتورة مشتريات رقم: ") +
                                                           QString::number(invoiceId) + QStringLiteral(" - ") +
                                                           productName,
                                                       quantity, price))
        throw Refusal(InvoiceEditRules::stockFailed() + QStringLiteral(": ") + productName);
    PurchasesStoreRules::passPoint("line_stock");
    if (!unit.isEmpty()) PurchasesStoreRules::raiseFirstUnitRow(db, productId, unit, quantity);
}

}  // namespace

LocalPurchasesInvoiceData::LocalPurchasesInvoiceData(MyServices* services) : m_services(services) {}

std::optional<double> LocalPurchasesInvoiceData::payingBoxBalance() const {
    try {
        return payingBoxBalanceIn(database());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

PurchaseStored LocalPurchasesInvoiceData::savePurchase(const PurchaseInvoiceInput& input, bool postEntry) const {
    // The box and entry refusals carry their own flag; every other failure
    // is answered as the store's edits answer it.
    PurchaseStored out;
    if (CreditParty::missing(input.paymentMethod, input.supplierId)) {
        out.message = CreditParty::refusal(PartyKind::Supplier);
        return out;
    }
    const std::optional<QString> why = InvoiceEditRules::failureOf([&] {
        try {
            const QString userId = preferenceUserId(m_services);
            const QVariant user = nullableText(userId);
            const QVariant supplier = nullableText(input.supplierId);
            const bool cash = input.paymentMethod == QLatin1String("cash");
            const QSqlDatabase db = database();
            UnitOfWork work(db);
            if (!work.isOpen()) {
                out.message = work.lastError();
                return;
            }
            if (cash && !PurchasesStoreRules::allowNegativeBalance(m_services)) checkPurchaseBox(db, input.finalAmount);

            QSqlQuery& ins = run(
                db,
                QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_percent, discount_percent, "
                               "tax_amount, discount_amount, final_amount, selected_payment_method, notes, "
                               "tax_inclusive, created_at, purchase_order_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {supplier, input.totalAmount, input.taxPercent, input.discountPercent, input.taxAmount,
                 input.discountAmount, input.finalAmount, input.paymentMethod,
                 input.notes, input.taxInclusive ? 1 : 0,
                 LocalStockFunctions::nowText(),
                 input.purchaseOrderId ? QVariant(*input.purchaseOrderId) : QVariant()});
            const qint64 invoiceId = ins.lastInsertId().toLongLong();
            PurchasesStoreRules::passPoint("invoice_row");
            if (input.paymentMethod == QLatin1String("deferred") && !supplier.isNull())
                run(db, QStringLiteral("UPDATE supplier SET balance = balance + ? WHERE id = ?"),
                    {input.finalAmount, supplier});
            for (const QVariant& l : input.lines) writePurchaseLine(db, invoiceId, l.toMap(), user);

            if (postEntry) {
                // Under a savepoint of this unit: a refused entry throws and the
                // whole purchase goes with it, so no invoice ever stands unposted.
                LocalJournalEntryHelper::createPurchaseInvoiceEntry(
                    input.costCenterId, invoiceId, input.paymentMethod, wholeSupplierId(supplier), userId,
                    input.discountAmount, input.totalAmount, input.taxAmount, input.finalAmount);
                PurchasesStoreRules::passPoint("entry");
            }
            // The cart the invoice was made from is known as saved once this commits.
            CartMarks::record(db, CartMarks::Document::Purchase, input.cartMark, invoiceId);
            PurchasesStoreRules::passPoint("before_commit");
            if (!work.commit()) {
                out.message = work.lastError();
                return;
            }
            PurchasesStoreRules::passPoint("after_commit");
            out.invoiceId = invoiceId;
        } catch (const PurchasesStoreRules::BoxShort& s) {
            out.message = s.message();
            out.boxShort = true;
        } catch (const PostingError& e) {
            out.message = e.message();
            out.journalFailed = true;
        }
    });
    if (why) out = PurchaseStored{0, *why, false, false};
    return out;
}

QVariantMap LocalPurchasesInvoiceData::createPurchaseInvoice(const PurchaseInvoiceInput& input, bool postEntry) const {
    const PurchaseStored stored = savePurchase(input, postEntry);
    if (!stored.saved()) {
        QVariantMap out = failure(stored.message);
        if (stored.boxShort) out.insert(QStringLiteral("box_short"), true);
        if (stored.journalFailed) out.insert(QStringLiteral("journal_failed"), true);
        return out;
    }
    QVariantMap out = reply(QStringLiteral("success"), QString());
    out.insert(QStringLiteral("invoice_id"), stored.invoiceId);
    return out;
}

QVariantMap LocalPurchasesInvoiceData::voidInvoice(const QString& invoiceId) const {
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const QVariant user = nullableText(preferenceUserId(m_services));
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const InvoiceEditRules::InvoiceTables& tables = InvoiceEditRules::purchaseTables();
        const std::optional<InvoiceEditRules::VoidTarget> target = InvoiceEditRules::voidTarget(db, tables, invoiceId);
        if (!target) return reply(QStringLiteral("success"), QString());
        for (const QVariantMap& line : target->lines) {
            const QString productId = line.value(QStringLiteral("product_id")).toString();
            const QString unit = PurchasesStoreRules::storedText(line.value(QStringLiteral("unit")));
            const double quantity = JsonRead::safeDouble(line.value(QStringLiteral("quantity")));
            // A move the stock routine turns down does not stop the void.
            LocalStockFunctions::updateStock(db, productId, PurchasesStoreRules::stockUnit(unit),
                                             QStringLiteral("purchase_delete"), user,
                                             QStringLiteral("إلغاء فاتورة مشتريات رقم: ") + QString::number(target->id) +
                                                 QStringLiteral(" - ") +
                                                 line.value(QStringLiteral("product_name")).toString(),
                                             -quantity);
            if (!unit.isEmpty()) PurchasesStoreRules::lowerFirstUnitRow(db, productId, unit, quantity);
        }
        InvoiceEditRules::dropInvoice(db, tables, *target);
        if (!work.commit()) return failure(work.lastError());
        return reply(QStringLiteral("success"), QString());
    });
}

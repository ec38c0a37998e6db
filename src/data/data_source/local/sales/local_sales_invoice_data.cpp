/*
 * Stores a new sales invoice, takes a stored one back, and marks one as posted to the journal.
 * saveSale checks the customer and the company row first, then opens a unit of work in which the
 * exchange return is checked, the invoice row is written, each line goes through writeSaleLine and
 * the return is marked as spent. voidInvoice walks the stored lines in its own unit of work and
 * gives their quantities back before the invoice is dropped. Errors thrown inside either body end
 * it before its commit and come back to the caller as a message; the object itself holds just the
 * services pointer.
 */
#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/sales/invoice_edit_rules.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/stock/local_stock_functions.h"
#include "data/domain/parties/credit_party.h"

#include <QDebug>

#include <algorithm>
#include <exception>

using namespace SalesStoreSql;

namespace {

// Goes out together with companyMissing, so a caller can recognise this refusal by the flag and
// need not compare the wording.
const QString kCompanyMissing = QStringLiteral("يجب إدخال معلومات الشركة قبل إنشاء الفواتير");


// The earlier return whose credit an exchange sale spends; refuses a sale
// that may not spend it. Empty when the sale is no exchange.
QVariant checkedExchangeReturn(const QSqlDatabase& db, const QVariant& customerId, const QString& subType,
                               const QString& returnId, double exchangeAmount) {
    // The invalid QVariant returned here is what saveSale later tests with isValid(), so a sale of
    // another payment kind, or one without a return id, marks no return as spent.
    if (subType != QLatin1String("exchange_payment") || returnId.isEmpty()) return {};
    // The customer belongs to the original invoice, not to the return. The LEFT JOIN keeps the
    // return's row when that invoice no longer exists; customer_id is then null and the customer
    // comparison below does not apply.
    const std::optional<QVariantMap> r = firstRow(
        db,
        QStringLiteral("SELECT r.id, r.final_return_amount, r.is_exchange_processed, s.customer_id FROM "
                       "returns_sales_invoices r LEFT JOIN sales_invoices s ON s.id = r.original_invoice_id "
                       "WHERE r.id = ? LIMIT 1"),
        {returnId});
    if (!r) throw Refusal(translateDatabase("فاتورة المرتجع غير موجودة", "The return invoice does not exist"));
    // The credit is spent as a whole: an exchange of 60 against a return of 100 sets the flag, and
    // a second sale naming the same return is refused here.
    if (r->value(QStringLiteral("is_exchange_processed")).toInt() == 1)
        throw Refusal(translateDatabase("تم استخدام رصيد هذا المرتجع مسبقاً", "This return's credit has already been used"));
    // Customer ids are compared as text, and only when both the sale and the return name one.
    const QString saleCustomer = customerId.isNull() ? QString() : customerId.toString();
    const QVariant returnCustomer = r->value(QStringLiteral("customer_id"));
    if (!saleCustomer.isEmpty() && !returnCustomer.isNull() && !returnCustomer.toString().isEmpty() &&
        returnCustomer.toString() != saleCustomer)
        throw Refusal(translateDatabase("المرتجع لا يخصّ هذا العميل", "The return does not belong to this customer"));
    // The 0.005 absorbs floating-point noise below half a hundredth: against a credit of 100, an
    // exchange of 100.004 passes and 100.01 is refused.
    if (exchangeAmount > JsonRead::safeDouble(r->value(QStringLiteral("final_return_amount"))) + 0.005)
        throw Refusal(translateDatabase("قيمة الاستبدال تتجاوز رصيد المرتجع المتاح", "The exchange amount is more than the return's credit left"));
    return r->value(QStringLiteral("id"));
}

// One line of a new sale with its add-ons, stock move and unit quantity.
void writeSaleLine(const QSqlDatabase& db, qint64 invoiceId, const SaleLine& line, const QVariant& userId,
                   bool allowNegative) {
    // Order matters: the line row comes first because its add-ons need its id, then the stock
    // move, then the unit quantity.
    const QString& productId = line.productId;
    const QString& productName = line.productName;
    const QString& unit = line.unit;
    const double quantity = line.quantity;
    QSqlQuery& ins = run(db,
                         QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, "
                                        "quantity, unit_price, addons_price, total_price, unit) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {invoiceId, productId, productName, quantity, line.unitPrice, line.addonsPrice,
                          line.totalPrice, unit});
    // Taken before the add-on inserts, since those rows are tied to the line by this id.
    const qint64 lineId = ins.lastInsertId().toLongLong();
    for (const SaleLineAddon& addon : line.addons)
        run(db,
            QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                           "addons_quantity) VALUES (?, ?, ?, ?)"),
            {lineId, addon.name, addon.price, addon.quantity});
    // With negative stock allowed, a sale records its line and add-ons but moves neither the stock
    // nor the unit quantity.
    if (allowNegative) return;
    // The quantity is negated because a sale takes goods out: selling 3 passes -3. A false answer
    // becomes a Refusal, which leaves saveSale's body before its commit and so fails the whole
    // sale, not just this line.
    if (!LocalStockFunctions::updateStockInGuardedUnit(db, productId, unit, QStringLiteral("sale"), userId,
                                          QStringLiteral("فاتورة مبيعات رقم: ") + QString::number(invoiceId) +
                                              QStringLiteral(" - ") + productName,
                                          -quantity))
        throw Refusal(InvoiceEditRules::stockFailedFor(productName));
    passPoint("line_stock");
    if (unit.isEmpty()) return;
    // The unit quantity stops at zero: 10 less 4 leaves 6, while 3 less 5 leaves 0 and not -2. A
    // product without a row for this unit is passed over.
    if (const std::optional<UnitRow> u = findUnitRow(db, productId, unit))
        setUnitQuantity(db, u->id, std::max<qint64>(0, u->quantity - wholeUnits(quantity)));
}

}  // namespace

LocalSalesInvoiceData::LocalSalesInvoiceData(MyServices* services) : m_services(services) {}

SaleStored LocalSalesInvoiceData::saveSale(const SaleToStore& sale, CompanyRow company) const {
    const QString failed = txt("701");
    SaleStored out;
    // A credit sale needs someone to owe the money, so this is settled before the database is
    // touched.
    if (CreditParty::missing(sale.paymentMethod, sale.customerId)) {
        out.message = CreditParty::refusal(PartyKind::Customer);
        return out;
    }
    // There are two ways to fail inside this body. A plain return has already filled out.message
    // and leaves why empty; a thrown error arrives as the text in why and is turned into the
    // answer after the body.
    const std::optional<QString> why = InvoiceEditRules::failureOf([&] {
        // Read once, so that all lines of the sale follow the same stock rule.
        const bool allowNegative = allowNegativeStock(m_services);
        const QSqlDatabase db = database();
        // CheckedByCaller skips the lookup altogether. The check stands before the unit of work,
        // so a refusal here has nothing to undo.
        if (company == CompanyRow::Check && !LocalCompanyInfoData::hasCompanyRow(db)) {
            out.companyMissing = true;
            out.message = kCompanyMissing;
            return;
        }
        UnitOfWork work(db);
        if (!work.isOpen()) {
            out.message = followedBy(failed, work.lastError());
            return;
        }
        const QVariant customer = nullableText(sale.customerId);
        const QVariant user = nullableText(sale.userId);
        // Checked before the first insert but inside the unit of work, so the check and the later
        // marking of the return belong to the same transaction.
        const QVariant exchangeReturn =
            checkedExchangeReturn(db, customer, sale.paymentKind, sale.exchangeInvoiceId, sale.exchangeAmount);

        // One reading of the clock serves both the stored row and the answer, so createdAt matches
        // the database exactly.
        const QString createdAt = LocalStockFunctions::nowText();
        // The fifteen values are bound by position and must keep the order of the column list.
        // Note the pair of payment columns: paymentMethod (cash or deferred) goes first,
        // paymentKind (network, cash or exchange) second.
        QSqlQuery& ins = run(
            db,
            QStringLiteral("INSERT INTO sales_invoices (customer_id, delivery_number, total_amount, tax_percent, "
                           "discount_percent, tax_amount, discount_amount, final_amount, selected_payment_method, "
                           "selected_network_or_cash_payment, notes, exchange_amount, user_id, tax_inclusive, "
                           "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {customer, nullableText(sale.deliveryNumber), sale.totalAmount, sale.taxPercent, sale.discountPercent,
             sale.taxAmount, sale.discountAmount, sale.finalAmount, sale.paymentMethod, sale.paymentKind, sale.notes,
             sale.exchangeAmount, user, sale.taxInclusive ? 1 : 0, createdAt});
        const qint64 invoiceId = ins.lastInsertId().toLongLong();
        passPoint("invoice_row");

        // The stored balance is what the customer owes, as the derived one.
        if (sale.paymentMethod == QLatin1String("deferred") && !customer.isNull())
            run(db, QStringLiteral("UPDATE customers SET balance = balance + ? WHERE id = ?"),
                {sale.finalAmount, customer});
        // Lines are written one after another, each reading the unit row afresh: with 10 in stock,
        // two lines of 4 and 3 of the same unit leave 6 and then 3.
        for (const SaleLine& l : sale.lines) writeSaleLine(db, invoiceId, l, user, allowNegative);
        if (exchangeReturn.isValid())
            run(db, QStringLiteral("UPDATE returns_sales_invoices SET is_exchange_processed = 1 WHERE id = ?"),
                {exchangeReturn});

        passPoint("before_commit");
        if (!work.commit()) {
            out.message = followedBy(failed, work.lastError());
            return;
        }
        // Filled in only once the commit has succeeded; until then the id stays 0 and saved() is
        // false.
        out.invoiceId = invoiceId;
        out.message = txt("700");
        out.createdAt = createdAt;
    });
    // Replaces the whole answer, so nothing set before the error can make a failed sale look
    // saved.
    if (why) out = SaleStored{0, followedBy(failed, *why), false, QString()};
    return out;
}

QVariantMap LocalSalesInvoiceData::voidInvoice(const QString& invoiceId) const {
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const bool allowNegative = allowNegativeStock(m_services);
        const QVariant user = nullableText(preferenceUserId(m_services));
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const InvoiceEditRules::InvoiceTables& tables = InvoiceEditRules::salesTables();
        const std::optional<InvoiceEditRules::VoidTarget> target = InvoiceEditRules::voidTarget(db, tables, invoiceId);
        // An unknown id ends here with success and no change, so voiding the same invoice twice
        // does not return its stock twice.
        if (!target) return reply(QStringLiteral("success"), QString());
        for (const QVariantMap& line : target->lines) {
            const QString productId = line.value(QStringLiteral("product_id")).toString();
            const QString unit = line.value(QStringLiteral("unit")).toString();
            const double quantity = JsonRead::safeDouble(line.value(QStringLiteral("quantity")));
            // The counterpart of writeSaleLine, which also leaves stock and unit quantities alone
            // under this setting. The quantity is passed as a positive number because the goods
            // come back.
            if (!allowNegative) {
                // The void takes back what the sale moved; a move the stock
                // routine turns down leaves that row as it is.
                LocalStockFunctions::updateStock(db, productId, unit, QStringLiteral("sale_delete"), user,
                                                 QStringLiteral("إلغاء فاتورة مبيعات رقم: ") + QString::number(target->id) +
                                                     QStringLiteral(" - ") +
                                                     line.value(QStringLiteral("product_name")).toString(),
                                                 quantity);
                passPoint("line_stock");
                if (!unit.isEmpty())
                    if (const std::optional<UnitRow> u = findUnitRow(db, productId, unit))
                        setUnitQuantity(db, u->id, u->quantity + wholeUnits(quantity));
            }
            // Add-ons know only their line's id, so they are removed here, while the ids of the
            // lines are at hand.
            run(db, QStringLiteral("DELETE FROM sales_invoice_addons WHERE invoice_detail_id = ?"),
                {line.value(QStringLiteral("id"))});
        }
        InvoiceEditRules::dropInvoice(db, tables, *target);
        passPoint("before_commit");
        if (!work.commit()) return failure(work.lastError());
        return reply(QStringLiteral("success"), QString());
    });
}

QVariantMap LocalSalesInvoiceData::markJournalPosted(qint64 invoiceId) const {
    // Left unreported, an unmarked invoice would be posted a second time by
    // the cashier closure.
    QString why;
    try {
        const QSqlDatabase db = database();
        QSqlQuery& q = run(db, QStringLiteral("UPDATE sales_invoices SET journal_posted = 1 WHERE id = ?"), {invoiceId});
        // SQLite counts the rows an UPDATE matches, even when the value does not change, so
        // marking an invoice twice succeeds both times. Zero rows means that no invoice has this
        // id.
        if (q.numRowsAffected() > 0) return reply(QStringLiteral("success"), QString());
        why = txt("323");
    } catch (const SqlRunner::Error& e) {
        why = e.message();
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
    }
    // The missing row and both kinds of exception meet here, so each is logged with the invoice id
    // and answered with its reason.
    qDebug().noquote() << "sales invoice" << invoiceId << "not marked as posted:" << why;
    ErrorLogService::logError(QStringLiteral("LocalSalesInvoiceData"),
                              QStringLiteral("markJournalPosted #%1: %2").arg(invoiceId).arg(why));
    return failure(why);
}

#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

#include "core/class/crud_outcome.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/services/sqlite/local_clock.h"
#include "data/data_source/local/items/line_catalogue_names.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/purchase_orders/purchase_order_sql.h"
#include "core/functions/json_read.h"

#include <QSqlRecord>

#include <cmath>

using namespace PurchaseOrderSql;

DocumentAmounts LocalPurchaseOrdersData::amountsOf(double orderTotal, const QList<double>& lineTotals,
                                                   double discountPercent, double taxPercent,
                                                   const std::optional<DocumentAmounts>& stored,
                                                   bool pricesIncludeTax) {
    // The order fixed its money once, by the rule every document follows
    // (the tax of its taxable sum); its invoice keeps it to the halala, as
    // long as the stored figures are this total's at these percentages (a
    // halala apart at most, as an order totalled line by line or with its
    // prices including the tax may be).
    if (stored && stored->finalAmount > 0 && std::abs(stored->taxPercent - taxPercent) < 1e-9 &&
        std::abs(stored->discountPercent - discountPercent) < 1e-9) {
        const double total = Money::round(stored->totalAmount);
        const bool taxFits = std::abs(stored->taxAmount - Money::round(taxPercent * total / 100)) < 0.015;
        const bool discountFits = std::abs(stored->discountAmount - Money::round(discountPercent * total / 100)) < 0.015;
        const bool adds = std::abs(stored->finalAmount - (total - stored->discountAmount + stored->taxAmount)) < 0.005;
        if (taxFits && discountFits && adds) return *stored;
    }
    DocumentAmounts a;
    if (pricesIncludeTax && taxPercent > 0) {
        double sum = 0;
        for (double t : lineTotals) sum += DocumentTotals::lineAmount(t);
        DocumentTerms terms;
        terms.ratePercent = taxPercent;
        terms.pricesIncludeTax = true;
        terms.discountPercent = discountPercent;
        terms.discountOnSubtotal = true;
        const DocumentTotals t = DocumentTotals::of(sum, terms);
        a.totalAmount = t.total;
        a.taxPercent = taxPercent;
        a.discountPercent = discountPercent;
        a.taxAmount = t.tax;
        a.discountAmount = t.discount;
        a.finalAmount = t.finalAmount;
        return a;
    }
    a.totalAmount = orderTotal;
    if (a.totalAmount <= 0)
        for (double t : lineTotals) a.totalAmount += t;
    // The invoice fixes its amounts here, in whole halalas.
    a.totalAmount = Money::round(a.totalAmount);
    a.taxPercent = taxPercent;
    a.discountPercent = discountPercent;
    a.discountAmount = Money::round(discountPercent * a.totalAmount / 100);
    a.taxAmount = Money::round(taxPercent * a.totalAmount / 100);
    a.finalAmount = Money::round(a.totalAmount - a.discountAmount + a.taxAmount);
    return a;
}

qint64 LocalPurchaseOrdersData::convertToInvoice(qint64 id, const Conversion& how) const {
    const QSqlDatabase db = orderDb();
    // The order is read inside the conversion's own write: nothing can
    // change it between the checks and the invoice.
    return inUnit(db, [&] { return convertInUnit(db, id, how); });
}

qint64 LocalPurchaseOrdersData::convertInUnit(const QSqlDatabase& db, qint64 id, const Conversion& how) const {
    // Only what the invoice takes is read: the order's state, number, total
    // and supplier, and its lines' six columns.
    QVariant converted, supplierId;
    QString status, orderNumber;
    double orderTotal = 0;
    bool pricesIncludeTax = false;
    std::optional<DocumentAmounts> stored;
    {
        QSqlQuery& q = kept(db,
                            QStringLiteral("SELECT o.converted_to_invoice_id, o.status, o.order_number, "
                                           "o.total_amount, o.supplier_id, o.tax_percent, o.discount_percent, "
                                           "o.tax_amount, o.discount_amount, o.final_amount, "
                                           "COALESCE(f.tax_inclusive, 0) FROM purchase_orders o LEFT JOIN "
                                           "ext_purchase_order_flags f ON f.order_id = o.id WHERE o.id = ?"),
                            {id});
        if (!q.next()) {
            q.finish();
            throw PurchaseOrderError(QStringLiteral("أمر الشراء غير موجود"));
        }
        converted = q.value(0);
        status = q.value(1).toString();
        orderNumber = q.value(2).toString();
        orderTotal = JsonRead::safeDouble(q.value(3));
        supplierId = q.value(4);
        stored = DocumentAmounts{Money::round(orderTotal),
                                 JsonRead::safeDouble(q.value(5)),
                                 JsonRead::safeDouble(q.value(6)),
                                 JsonRead::safeDouble(q.value(7)),
                                 JsonRead::safeDouble(q.value(8)),
                                 JsonRead::safeDouble(q.value(9))};
        // Its lines keep the prices as entered: the invoice keeps the flag
        // with them, as a purchase entered with its tax does.
        pricesIncludeTax = JsonRead::safeDouble(q.value(10)) == 1 && stored->taxPercent > 0;
        q.finish();
    }
    // A converted order reads "received": its conversion is named first.
    if (!converted.isNull()) throw PurchaseOrderError(QStringLiteral("تم تحويل هذا الأمر مسبقاً إلى فاتورة"));
    if (status != QLatin1String("confirmed") && status != QLatin1String("partial"))
        throw PurchaseOrderError(QStringLiteral("يجب أن يكون الأمر مؤكداً لتحويله لفاتورة"));

    QList<double> lineTotals;
    QVariantList lines;
    {
        QSqlQuery& q = kept(db,
                            QStringLiteral("SELECT l.product_id, l.product_name, l.quantity, l.unit_price, "
                                           "l.total_price, l.unit, %1 FROM purchase_order_items l "
                                           "WHERE l.order_id = ? ORDER BY l.id")
                                .arg(LineCatalogueNames::columns(QStringLiteral("l"))),
                            {id});
        while (q.next()) {
            const QVariant product = q.value(0);
            // An invoice line must name its item: stock is moved by it.
            if (product.isNull() || product.toString().trimmed().isEmpty()) {
                const QString name = q.value(1).toString();
                q.finish();
                throw PurchaseOrderError(QStringLiteral("بند بدون صنف في أمر الشراء: ") + name);
            }
            const double total = JsonRead::safeDouble(q.value(4));
            lineTotals.append(total);
            QVariantMap line{{QStringLiteral("product_id"), product.toString()},
                             {QStringLiteral("product_name"), q.value(1).toString()},
                             {QStringLiteral("quantity"), JsonRead::safeDouble(q.value(2))},
                             {QStringLiteral("unit_price"), JsonRead::safeDouble(q.value(3))},
                             {QStringLiteral("total_price"), total},
                             {QStringLiteral("unit"), q.value(5).toString()}};
            // The invoice names its item and unit as a purchase made on the
            // purchase screen does: in the interface's language, so that the
            // lines of one item and unit read alike whichever way they came.
            const QSqlRecord columns = q.record();
            for (int i = 6; i < columns.count(); ++i) line.insert(columns.fieldName(i), q.value(i));
            LineCatalogueNames::name(line);
            lines.append(line);
        }
        q.finish();
    }
    if (lines.isEmpty()) throw PurchaseOrderError(QStringLiteral("أمر الشراء لا يحتوي على بنود"));
    const bool inclusive = pricesIncludeTax && how.taxPercent > 0;
    const DocumentAmounts amounts =
        amountsOf(orderTotal, lineTotals, how.discountPercent, how.taxPercent, stored, inclusive);

    PurchaseInvoiceInput input;
    const QString supplier = storedSupplier(supplierId);
    if (!supplier.isEmpty()) input.supplierId = supplier;
    input.paymentMethod = how.paymentMethod;
    input.takeAmounts(amounts);
    input.taxInclusive = inclusive;
    input.lines = lines;
    input.costCenterId = how.costCenterId;
    input.notes = QStringLiteral("محوّلة من أمر شراء: ") + orderNumber;
    input.purchaseOrderId = id;

    {
        const PurchaseStored result = LocalPurchasesInvoiceData(m_services).savePurchase(input, how.postEntry);
        if (!result.saved()) {
            if (result.journalFailed)
                throw PurchaseOrderError(QStringLiteral("تعذّر إنشاء القيد المحاسبي، لم يُحوَّل الأمر: ") + result.message);
            throw PurchaseOrderError(result.message);
        }
        const qint64 invoiceId = result.invoiceId;
        QSqlQuery& mark = kept(db,
                               QStringLiteral("UPDATE purchase_orders SET status = 'received', "
                                              "converted_to_invoice_id = ?, updated_at = ? WHERE id = ? AND "
                                              "converted_to_invoice_id IS NULL AND status IN ('confirmed', 'partial')"),
                               {invoiceId, LocalClock::nowText(), id});
        const int marked = mark.numRowsAffected();
        mark.finish();
        // The order changed since it was read (converted or moved on).
        if (marked != 1) {
            const std::optional<QVariantMap> now = getById(id);
            if (now && !now->value(QStringLiteral("converted_to_invoice_id")).isNull())
                throw PurchaseOrderError(QStringLiteral("تم تحويل هذا الأمر مسبقاً إلى فاتورة"));
            throw PurchaseOrderError(QStringLiteral("يجب أن يكون الأمر مؤكداً لتحويله لفاتورة"));
        }
        passOrderPoint("order_mark");
        passOrderPoint("before_commit");
        return invoiceId;
    }
}

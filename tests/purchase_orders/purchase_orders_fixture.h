#pragma once

#include "purchases_store/purchases_store_fixture.h"

#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

// The purchase store's database with orders made through the order store.
class PurchaseOrdersTest : public PurchasesStoreTest {
protected:
    // An order through addData, in the given state, with the given lines
    // (each "product_id", "product_name", "quantity", "unit_price",
    // "total_price", "unit"); its total is the lines' sum unless given.
    qint64 addOrder(const QString& status, const QVariantList& lines, const QVariantMap& extra = {}) {
        double sum = 0;
        for (const QVariant& l : lines) sum += l.toMap().value("total_price").toDouble();
        QVariantMap order{{"order_number", orders.generateOrderNumber()},
                          {"supplier_id", supplier},
                          {"supplier_name", "مورد"},
                          {"order_date", "2025-03-10"},
                          {"expected_delivery_date", QVariant()},
                          {"status", status},
                          {"total_amount", sum},
                          {"tax_percent", 0},
                          {"tax_amount", 0},
                          {"discount_percent", 0},
                          {"discount_amount", 0},
                          {"final_amount", sum},
                          {"notes", ""},
                          {"created_by", 7},
                          {"created_at", QStringLiteral("2025-03-10T10:00:%1.000").arg(++m_seconds, 2, 10, QChar('0'))}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) order.insert(it.key(), it.value());
        return orders.addData(lines, order);
    }
    QVariantMap orderLine(qint64 item, const QString& name, double quantity, double price, const QString& unit = "كيس") {
        return {{"product_id", item}, {"product_name", name}, {"quantity", quantity}, {"unit_price", price},
                {"total_price", quantity * price}, {"unit", unit}};
    }
    qint64 riceOrder(const QString& status, double quantity = 4, double price = 50) {
        return addOrder(status, {orderLine(rice, "أرز", quantity, price)});
    }
    static QString statusOf(qint64 order) {
        return scalar("SELECT status FROM purchase_orders WHERE id = ?", {order}).toString();
    }
    // The purchases switch: on posts the entry (and the cash box's move).
    void purchasesPosting(bool on) {
        prefs().setBool("journal_auto_enabled", true);
        prefs().setBool("journal_auto_purchases", on);
    }

    LocalPurchaseOrdersData orders;
    int m_seconds = 0;
};

#include "shop_decade/shop_decade_fixture.h"

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "register_ids.h"
#include "support/sqlite_rows_read.h"

namespace {

constexpr int kOrders = 5000;

// Orders in every state over about a year, two by two at one creation time
// and out of step with their numbers, some without a supplier, some tax
// inclusive, each but a few with two lines.
void fillOrders() {
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    ShopDecade::bulk({
        upTo.arg(20) + QStringLiteral("INSERT INTO supplier (id, name, address, phone, tax_number, email, balance) "
                                      "SELECT i, 'مورد ' || i, '', '', '', '', 0 FROM n"),
        upTo.arg(kOrders) +
            QStringLiteral("INSERT INTO purchase_orders (id, order_number, supplier_id, order_date, "
                           "expected_delivery_date, status, total_amount, tax_percent, tax_amount, discount_percent, "
                           "discount_amount, final_amount, notes, created_by, created_at, updated_at) SELECT i, "
                           "printf('PO-%06d', i), CASE WHEN i % 7 = 0 THEN NULL ELSE 1 + i % 20 END, "
                           "date('2024-03-01', '+' || (i % 365) || ' days'), CASE WHEN i % 3 = 0 THEN NULL ELSE "
                           "date('2024-04-01', '+' || (i % 365) || ' days') END, CASE i % 6 WHEN 0 THEN 'draft' WHEN 1 "
                           "THEN 'sent' WHEN 2 THEN 'confirmed' WHEN 3 THEN 'partial' WHEN 4 THEN 'received' ELSE "
                           "'cancelled' END, i, 15, i * 0.15, 0, 0, i * 1.15, CASE WHEN i % 4 = 0 THEN 'ملاحظة' END, 1, "
                           "strftime('%Y-%m-%dT%H:%M:%S', '2025-03-10 12:00:00', '-' || (((i / 2) * 7919) % %1) || "
                           "' hours'), '2025-03-10T12:00:00' FROM n")
                .arg(kOrders),
        upTo.arg(kOrders) + QStringLiteral("INSERT INTO ext_purchase_order_flags (order_id, tax_inclusive) SELECT i, 1 "
                                           "FROM n WHERE i % 5 = 0"),
        upTo.arg(kOrders * 2) + QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name, "
                                               "unit, quantity, unit_price, total_price) SELECT (i + 1) / 2, NULL, "
                                               "'صنف ' || i, 'حبة', 2, 5, 10 FROM n WHERE (i + 1) / 2 % 11 <> 0"),
    });
}

// An order as a card shows it: the record without its lines.
QVariantMap cardOf(const PurchaseOrderModel& o) {
    QVariantMap m = o.toJson();
    m.remove(QStringLiteral("items"));
    return m;
}

template <class Rows>
QList<QVariantMap> cardsOf(const Rows& rows) {
    QList<QVariantMap> out;
    for (const PurchaseOrderModel& o : rows) out.append(cardOf(o));
    return out;
}

}  // namespace

// Opening the purchase-order register over years of orders reads the
// counts and the first cards, not every order with its lines; every state
// and date filter shows the orders the full read gave, in its order, with
// the same fields; an order acted on comes with its lines; a deleted draft
// leaves the others in place.
TEST_F(ShopDecade, ThePurchaseOrdersRegisterReadsWhatItShowsAndItsFiltersAgreeWithTheFullRead) {
    fillOrders();
    const LocalPurchaseOrdersData store;
    const QList<PurchaseOrderModel> every = store.getRecords();
    ASSERT_EQ(every.size(), kOrders);
    PurchaseOrdersViewController c(std::make_unique<LocalPurchaseOrdersStore>());
    {
        SqliteRowsRead read;
        c.getData();
        ASSERT_EQ(c.orders.size(), kOrders);
        for (int i = 0; i < 40; ++i) EXPECT_EQ(cardOf(c.orders.at(i)), cardOf(every.at(i))) << i;
        EXPECT_EQ(c.chipCount(QString()), kOrders);
        EXPECT_LT(read.rows, 1000) << "rows read to open the register";
    }
    struct Case {
        const char* status;
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"draft", "", ""},          {"partial", "", ""},
                          {"", "2024-06-01", ""},     {"", "", "2024-06-01"},
                          {"", "2024-06-01", "2024-06-01"}, {"sent", "2024-05-01", "2024-09-30"},
                          {"received", "2030-01-01", ""}, {"", "", ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.status) + " " + k.from + " " + k.to);
        c.applyFilter(QString::fromLatin1(k.status), QString::fromLatin1(k.from), QString::fromLatin1(k.to));
        const auto given = [](const char* t) { return *t ? std::optional<QString>(QString::fromLatin1(t)) : std::nullopt; };
        const QList<PurchaseOrderModel> expected = store.getRecords(given(k.status), given(k.from), given(k.to));
        EXPECT_EQ(idsOf(c.orders), idsOf(expected));
        EXPECT_EQ(cardsOf(c.orders), cardsOf(expected));
        EXPECT_EQ(c.statusRequest, expected.isEmpty() ? StatusRequest::empty : StatusRequest::success);
    }

    // The card acted on comes whole, as the edit and print pages take it.
    const PurchaseOrderModel& last = every.at(kOrders - 1);
    const auto found = c.findOrder(last.id.value_or(0));
    ASSERT_TRUE(bool(found));
    EXPECT_EQ(found->toJson(), last.toJson());

    c.applyFilter(QStringLiteral("draft"));
    const QList<qint64> drafts = idsOf(c.orders);
    ASSERT_GT(drafts.size(), 3);
    dialogs->setAutoAnswer(true);
    c.deleteOrder(drafts.at(2));
    QList<qint64> left = drafts;
    left.removeAt(2);
    EXPECT_EQ(idsOf(c.orders), left);

    // The state chips and the total follow deletes and state changes.
    store.updateStatus(drafts.at(0), QStringLiteral("sent"));
    c.getData();
    double total = 0;
    for (const PurchaseOrderModel& o : store.getRecords()) total += o.finalAmount;
    EXPECT_NEAR(c.stats.value(QStringLiteral("total_amount")).toDouble(), total, 1e-6);
    for (const char* state : {"", "draft", "sent", "confirmed", "received", "cancelled"}) {
        const QString status = QString::fromLatin1(state);
        EXPECT_EQ(c.chipCount(status), store.getRecords(status.isEmpty() ? std::nullopt : std::optional(status)).size())
            << state;
    }
}

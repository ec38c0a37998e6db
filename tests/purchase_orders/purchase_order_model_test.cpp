/*
 * Checks how PurchaseOrderModel turns loosely typed map values into fields, which actions an
 * order's state allows, and what is written back to a map. Most inputs are tables of small cases
 * run through fromJson, with the value or state added to the failure message. The label test also
 * switches the interface's language between two reads of one model. No order is stored here; the
 * models are built from maps or filled in directly.
 */
#include "support/navo_test.h"

#include "core/localization/my_translation.h"
#include "data/model/purchase_order_model.h"

namespace {

class PurchaseOrderModelTest : public NavoTest {};

TEST_F(PurchaseOrderModelTest, FieldsReadByTheirRules) {
    // An empty map must still give a usable order: a draft with no lines, no id and the flag off.
    const PurchaseOrderModel bare = PurchaseOrderModel::fromJson({});
    EXPECT_EQ(bare.status, "draft");
    EXPECT_TRUE(bare.items.isEmpty());
    EXPECT_FALSE(bare.id.has_value());
    EXPECT_FALSE(bare.taxInclusive);

    struct FlagCase {
        QVariant value;
        bool expected;
    };
    // Numbers and texts count as true by being 1, so 1.0 and "1" pass, while the text "true" reads
    // as false although the boolean true is accepted.
    const QList<FlagCase> flags = {{1, true},      {"1", true},      {true, true},  {"true", false}, {0, false},
                                   {"0", false},   {false, false},   {QVariant(), false}, {1.0, true}};
    for (const FlagCase& c : flags)
        EXPECT_EQ(PurchaseOrderModel::fromJson({{"tax_inclusive", c.value}}).taxInclusive, c.expected)
            << c.value.toString().toStdString();

    struct IdCase {
        QVariant value;
        std::optional<qint64> expected;
    };
    // An id that is not a number becomes an absent id, not 0, so it cannot be mistaken for a real
    // row.
    const QList<IdCase> ids = {{7, 7}, {"7", 7}, {"abc", std::nullopt}, {QVariant(), std::nullopt}};
    for (const IdCase& c : ids)
        EXPECT_EQ(PurchaseOrderModel::fromJson({{"id", c.value}}).id, c.expected) << c.value.toString().toStdString();

    struct AmountCase {
        QVariant value;
        double expected;
    };
    // Amounts differ from ids here: an empty or unreadable text becomes 0.
    const QList<AmountCase> amounts = {{"12.5", 12.5}, {12.5, 12.5}, {"", 0}, {"x", 0}};
    for (const AmountCase& c : amounts)
        EXPECT_DOUBLE_EQ(PurchaseOrderModel::fromJson({{"final_amount", c.value}}).finalAmount, c.expected);

    // The supplier's id is kept as text, so the number 5 reads as "5", while a line's order_id
    // goes the other way, from "3" to 3.
    const PurchaseOrderModel m = PurchaseOrderModel::fromJson(
        {{"supplier_id", 5}, {"items", QVariantList{QVariantMap{{"order_id", "3"}, {"quantity", "2"}}}}});
    EXPECT_EQ(m.supplierId, QString("5"));
    ASSERT_EQ(m.items.size(), 1);
    EXPECT_EQ(m.items[0].orderId, 3);
    EXPECT_DOUBLE_EQ(m.items[0].quantity, 2);
    EXPECT_EQ(m.items[0].receivedQuantity, 0.0) << "absent from a map reads as 0";
}

TEST_F(PurchaseOrderModelTest, LabelsAndGuardsByState) {
    struct Case {
        QString status;
        QVariant converted;
        QString ar, en;
        bool edit, convert, cancel;
    };
    // Editing needs draft or sent, and converting needs confirmed or partial with no invoice yet.
    // Cancelling is refused only for received and cancelled, so an unknown state such as "on hold"
    // can still be cancelled. States are matched by exact case: "Draft" shows its own text and
    // cannot be edited.
    const QList<Case> cases = {
        {"draft", {}, "مسودة", "Draft", true, false, true},
        {"sent", {}, "مُرسل", "sent", true, false, true},
        {"confirmed", {}, "مؤكد", "confirmed", false, true, true},
        {"confirmed", "12", "مؤكد", "confirmed", false, false, true},
        {"partial", {}, "مستلم جزئياً", "partial", false, true, true},
        {"received", {}, "مستلم كاملاً", "received", false, false, false},
        {"cancelled", {}, "ملغي", "cancelled", false, false, false},
        {"Draft", {}, "Draft", "Draft", false, false, true},
        {"on hold", {}, "on hold", "on hold", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString() + " " + c.converted.toString().toStdString());
        const PurchaseOrderModel m =
            PurchaseOrderModel::fromJson({{"status", c.status}, {"converted_to_invoice_id", c.converted}});
        // The model is built once and asked in both languages, so the label has to be worked out
        // at the call and not kept from fromJson.
        setLanguage("ar");
        EXPECT_EQ(m.statusName(), c.ar);
        setLanguage("en");
        EXPECT_EQ(m.statusName(), c.en);
        EXPECT_EQ(m.canEdit(), c.edit);
        EXPECT_EQ(m.canConvertToInvoice(), c.convert);
        EXPECT_EQ(m.canCancel(), c.cancel);
    }
}

TEST_F(PurchaseOrderModelTest, JsonWritesTheOrderWithoutItsLines) {
    PurchaseOrderModel m = PurchaseOrderModel::fromJson(
        {{"id", 3}, {"tax_inclusive", "1"}, {"final_amount", "9.5"}, {"items", QVariantList{QVariantMap{{"id", 1}}}}});
    const QVariantMap j = m.toJson();
    // The size and the key list are checked together, so a field added to toJson must be added to
    // jsonKeys as well, and this number raised.
    EXPECT_EQ(j.size(), 22);
    EXPECT_EQ(j.keys().size(), PurchaseOrderModel::jsonKeys().size());
    for (const QString& k : PurchaseOrderModel::jsonKeys()) EXPECT_TRUE(j.contains(k)) << k.toStdString();
    EXPECT_FALSE(j.contains("items"));
    // The flag and the amount went in as the texts "1" and "9.5"; they must come out as a boolean
    // and a double.
    EXPECT_EQ(j.value("tax_inclusive").typeId(), QMetaType::Bool);
    EXPECT_TRUE(j.value("tax_inclusive").toBool());
    EXPECT_EQ(j.value("final_amount").typeId(), QMetaType::Double);
    EXPECT_TRUE(j.value("notes").isNull());

    PurchaseOrderItemModel line;
    line.quantity = 2;
    line.unitPrice = 3;
    line.totalPrice = 6;
    const QVariantMap lj = line.toJson();
    EXPECT_EQ(lj.size(), 10);
    EXPECT_TRUE(lj.value("received_quantity").isNull()) << "a line made in a form has none yet";
    // A QVariantMap sorts its keys, so the order of the fields can be checked only through
    // orderedJson.
    QStringList order;
    for (const auto& [k, v] : line.orderedJson()) order.append(k);
    EXPECT_EQ(order, (QStringList{"id", "order_id", "product_id", "product_name", "unit", "quantity",
                                  "received_quantity", "unit_price", "total_price", "notes"}));
}

}  // namespace

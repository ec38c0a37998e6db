/*
 * Checks the voucher form apart from any screen: proposing the next number, refusing bad input,
 * and building the map that is stored or sent. The form keeps number, notes and lines as typed
 * text, and check reads the lines against a list of items with their stock. Refusals come in a
 * fixed order, first number and lines, then each line's item and quantity, then stock for out
 * vouchers. The voucher map carries its lines as JSON text, whose member order and typed
 * quantities are part of what is tested.
 */
#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"
#include "core/localization/my_translation.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

WarehouseTransactionModel voucherNumbered(const QString& type, const QString& number) {
    WarehouseTransactionModel t;
    t.type = type;
    t.invoiceNumber = number;
    return t;
}

WarehouseItemModel storeItemModel(const QString& id, const QString& code, double stock) {
    WarehouseItemModel i;
    i.id = id;
    i.code = code;
    // Both names carry the code, so a message or a stored line shows which item it came from.
    i.nameAr = QStringLiteral("أرز ") + code;
    i.nameEn = QStringLiteral("Rice ") + code;
    i.currentStock = stock;
    return i;
}

// Only numbers of the asked type, with its prefix followed by digits alone, take part. With
// IN-ABC, INX-5, IN-12A and IN-0002 loaded, only the last counts and IN-0003 follows. IN-7 leads
// to IN-0008, padded to four digits, and IN-9999 grows to IN-10000 instead of wrapping.
TEST(WarehouseVoucherNumbering, ProposesTheNextNumberOfTheSameType) {
    struct Case {
        QList<std::pair<QString, QString>> loaded;
        QString type;
        QString expected;
    };
    const QList<Case> cases{
        {{}, "in", "IN-0001"},
        {{}, "out", "OUT-0001"},
        {{{"in", "IN-0010"}, {"in", "IN-0009"}}, "in", "IN-0011"},
        {{{"in", "IN-0009"}, {"out", "OUT-0040"}}, "in", "IN-0010"},
        {{{"in", "IN-0009"}, {"out", "OUT-0040"}}, "out", "OUT-0041"},
        {{{"in", "IN-7"}}, "in", "IN-0008"},
        {{{"in", "IN-ABC"}, {"in", "INX-5"}, {"in", "IN-12A"}, {"in", "IN-0002"}}, "in", "IN-0003"},
        // A hand-typed in voucher carrying an out number leaves out numbering alone.
        {{{"in", "OUT-0100"}, {"out", "OUT-0003"}}, "out", "OUT-0004"},
        {{{"in", "IN-9999"}}, "in", "IN-10000"},
    };
    for (const Case& c : cases) {
        QList<WarehouseTransactionModel> loaded;
        for (const auto& [type, number] : c.loaded) loaded.append(voucherNumbered(type, number));
        EXPECT_EQ(WarehouseVoucherForm::nextInvoiceNumber(c.type, loaded), c.expected)
            << c.type.toStdString() << " after " << c.loaded.size() << " vouchers";
    }
}

class WarehouseVoucherFormTest : public NavoTest {
protected:
    // The stocks of 2.5 and 5 are the limits that the out cases below are measured against.
    QList<WarehouseItemModel> items{storeItemModel("1", "ABC-0001", 2.5), storeItemModel("2", "ABC-0002", 5)};
};

TEST_F(WarehouseVoucherFormTest, ChecksRunInOrderAndRefuseBadQuantities) {
    struct Case {
        const char* what;
        QString number;
        QList<WarehouseVoucherForm::Line> lines;
        QString type;
        QString refusedWith;  // empty: accepted
    };
    using L = WarehouseVoucherForm::Line;
    // Several cases break two rules at once to fix the order. In the last one 99 is above the
    // stock of 2.5, yet the unreadable "x" on the second line is what gets reported. An out
    // voucher for exactly 2.5 passes, and an in voucher for 900 is not measured against stock.
    const QList<Case> cases{
        {"empty number before a bad line", "", {L{std::nullopt, ""}}, "in", txt("1567")},
        {"no line", "IN-0001", {}, "in", txt("1567")},
        {"line without item", "IN-0001", {L{"1", "1"}, L{std::nullopt, "2"}}, "in", txt("1572")},
        {"line without quantity", "IN-0001", {L{"1", ""}}, "in", txt("1572")},
        {"quantity not a number", "IN-0001", {L{"1", "abc"}}, "in", txt("1572")},
        {"zero quantity", "IN-0001", {L{"1", "0"}}, "in", txt("1572")},
        {"negative quantity", "OUT-0001", {L{"1", "-1"}}, "out", txt("1572")},
        {"in never tests stock", "IN-0001", {L{"1", "900"}}, "in", ""},
        {"out exactly the stock", "OUT-0001", {L{"1", "2.5"}}, "out", ""},
        {"bad line before stock", "OUT-0001", {L{"1", "99"}, L{"2", "x"}}, "out", txt("1572")},
    };
    for (const Case& c : cases) {
        WarehouseVoucherForm f;
        f.invoiceNumber = c.number;
        f.lines = c.lines;
        const auto refusal = f.check(c.type, items);
        if (c.refusedWith.isEmpty()) {
            EXPECT_FALSE(refusal.has_value()) << c.what;
        } else {
            // Must be fatal, since the lines below read through the refusal.
            ASSERT_TRUE(refusal.has_value()) << c.what;
            EXPECT_EQ(refusal->titleKey, "105") << c.what;
            EXPECT_EQ(refusal->message, c.refusedWith) << c.what;
            EXPECT_FALSE(refusal->insufficient) << c.what;
        }
    }
}

TEST_F(WarehouseVoucherFormTest, OutAboveStockAddsLinesPerItemAndKeepsFractions) {
    WarehouseVoucherForm f;
    f.invoiceNumber = "OUT-0001";
    // Each line fits alone; together they do not, as the data layer counts them.
    f.lines = {{"2", "3"}, {"1", "1"}, {"2", "3"}};
    auto refusal = f.check("out", items);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->insufficient);
    EXPECT_EQ(refusal->titleKey, "1573");
    // Item 2 is asked for twice, 3 + 3 = 6 against a stock of 5, so the message names the sum and
    // not a single line. Item 1 asks for 1 of 2.5 and is not mentioned.
    EXPECT_EQ(refusal->message.split('\n'),
              QStringList({txt("188") + ": " + translateDatabase("أرز ABC-0002", "Rice ABC-0002"), txt("1574") + ": 6",
                           txt("1380") + ": 5", txt("1575")}));

    f.lines = {{"1", "2.7"}};
    refusal = f.check("out", items);
    ASSERT_TRUE(refusal.has_value());
    // Picks the requested and available lines of the message; 2.7 and 2.5 must appear unrounded,
    // or the alert would show two equal numbers.
    EXPECT_EQ(refusal->message.split('\n').mid(1, 2),
              QStringList({txt("1574") + ": 2.7", txt("1380") + ": 2.5"}));
}

// A value like 7.9 has no exact binary form, so the text must not show the stray digits behind it.
TEST(WarehouseVoucherQuantity, WholeNumbersDropDecimalsFractionsStay) {
    const QList<std::pair<double, QString>> cases{{3, "3"}, {2.5, "2.5"}, {7.9, "7.9"}, {-2, "-2"}, {0, "0"}, {10000, "10000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(WarehouseVoucherForm::formatQuantity(value), text) << value;
}

TEST_F(WarehouseVoucherFormTest, LinesKeepTheirMemberOrderAndTheTypedQuantity) {
    WarehouseVoucherForm f;
    // After IN-0004 the proposal is IN-0005, and reset leaves the form with a single empty line to
    // fill.
    f.reset("in", {voucherNumbered("in", "IN-0004")});
    EXPECT_EQ(f.invoiceNumber, "IN-0005");
    EXPECT_FALSE(f.canRemoveLines());
    f.removeLine(0);
    ASSERT_EQ(f.lines.size(), 1);  // the only line stays
    f.addLine();
    EXPECT_TRUE(f.canRemoveLines());
    f.invoiceNumber = " IN-0005 ";
    f.notes = "رف \"أ\"";
    // The leading and trailing zeros are deliberate: the text "03.50" must reach the voucher as
    // typed, not as 3.5.
    f.lines = {{"2", "03.50"}, {"1", "1"}};
    const QDateTime at(QDate(2024, 3, 5), QTime(10, 4, 5, 120));

    const QVariantMap local = f.voucher("in", at, items);
    // Five entries without a branch; passing branches, as below, adds branch_id.
    EXPECT_EQ(local.keys().size(), 5);
    EXPECT_EQ(local.value("invoice_number").toString(), " IN-0005 ");  // untrimmed
    EXPECT_EQ(local.value("date").toString(), "2024-03-05T10:04:05.120");
    EXPECT_EQ(local.value("notes").toString(), f.notes);
    const QString text = local.value("items").toString();
    // The lines travel as JSON text inside the map, so they have to be parsed before they can be
    // read.
    const QJsonArray decoded = QJsonDocument::fromJson(text.toUtf8()).array();
    ASSERT_EQ(decoded.size(), 2);
    EXPECT_EQ(decoded[0].toObject().value("quantity").toString(), "03.50");
    EXPECT_EQ(decoded[0].toObject().value("item_code").toString(), "ABC-0002");
    EXPECT_EQ(decoded[1].toObject().value("item_name_en").toString(), "Rice ABC-0001");
    const QStringList order{"\"item_id\"", "\"item_code\"", "\"item_name_ar\"", "\"item_name_en\"", "\"quantity\""};
    // The order is checked in the raw text, because QJsonObject sorts its keys and would put
    // item_code before item_id.
    for (int i = 1; i < order.size(); ++i) EXPECT_LT(text.indexOf(order[i - 1]), text.indexOf(order[i])) << i;
    EXPECT_FALSE(text.contains("branch_id"));

    // The two branches go to different places: 3 into the lines, after the quantity, and 8 onto
    // the voucher itself.
    const QVariantMap online = f.voucher("in", at, items, QString("3"), QString("8"));
    EXPECT_EQ(online.value("branch_id").toString(), "8");
    const QString onlineText = online.value("items").toString();
    EXPECT_LT(onlineText.indexOf("\"quantity\""), onlineText.indexOf("\"branch_id\":\"3\""));
    EXPECT_EQ(QJsonDocument::fromJson(onlineText.toUtf8()).array().size(), 2);
}

}  // namespace

/*
 * Checks how the record types are built from loose maps by fromJson() and written back by
 * toJson(). The maps come from parsed JSON text, from with() when the exact QVariant type matters,
 * or from SQLite rows. The tests fix, field by field, which values are taken as text, which fall
 * back to a default, which become absent, and which throw RecordReadError. The first tests cover
 * the text forms that other expectations depend on, such as 7 against 7.0. The last test reads
 * real rows, whose types are decided by the driver.
 */
#include "data/model/account_model.h"
#include "data/model/bank_model.h"
#include "data/model/branches_model.h"
#include "data/model/cart_items_model.h"
#include "data/model/categories_model.h"
#include "data/model/company_info_model.h"
#include "data/model/customers_model.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"
#include "core/functions/json_read.h"
#include "data/model/purchase_invoice_model.h"
#include "data/model/sales_invoice_model.h"
#include "data/model/supplier_model.h"
#include "data/model/treasury_model.h"

#include "database_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using JsonRead::RecordReadError;

// A server reply object as the program receives it. Qt keeps integers as
// integers but also reads a whole real such as 7.0 as the integer 7, so cases
// about reals build their maps directly.
QVariantMap json(const char* text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    // A parse error is reported but does not stop the test: the map comes back empty, so the
    // checks that follow may fail as well. Text whose root is not an object gives an empty map
    // too.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc.object().toVariantMap();
}

// Skips the JSON parser, so the value keeps its exact type: 7.0 stays a real and is not turned
// into an integer.
QVariantMap with(const char* key, const QVariant& value) { return {{QString::fromLatin1(key), value}}; }

TEST(RecordTextForm, NumbersAndWordsReadAsText) {
    struct Case {
        QVariant value;
        const char* text;
    };
    // The type decides the text: the integer 7 gives "7" and the real 7.0 gives "7.0". The pairs
    // 1e20 and 1e21, and 0.000001 and 1.5e-7, stand on either side of the limits where exponent
    // form begins. An empty text stays empty, while a null value becomes the word "null".
    const QList<Case> cases = {
        {7, "7"},
        {qint64(-3), "-3"},
        {7.0, "7.0"},
        {12.5, "12.5"},
        {1500.5, "1500.5"},
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000.0"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {-0.0, "-0.0"},
        {true, "true"},
        {false, "false"},
        {QStringLiteral("abc"), "abc"},
        {QString(QLatin1String("")), ""},
        {QVariant::fromValue(nullptr), "null"},
    };
    // The id of a bank serves as the probe, because it takes a value of any of these types as
    // text.
    for (const Case& c : cases) EXPECT_EQ(BankModel::fromJson(with("id", c.value)).id, QString::fromUtf8(c.text)) << c.text;
    // A missing key reads the same as a null value.
    EXPECT_EQ(BankModel::fromJson({}).id, QStringLiteral("null"));
    // Straight from a reply.
    EXPECT_EQ(BankModel::fromJson(json(R"({"id": 12.5, "current_balance": 300})")).currentBalance, QStringLiteral("300"));
}

// Every record that holds its id as text holds "null" when the id is missing.
// Any finite real's text reads back to the very same value, in the layout
// the table above shows (plain below 1e21, exponent form beyond).
TEST(RecordTextForm, RealTextReadsBackExactly) {
    // The fixed seed makes the engine repeat its sequence, so a failure can be run again.
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes run from far below 1e-6 up to about 1e31, so both the plain and the exponent
        // layout are exercised.
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        const QString text = JsonRead::realText(v);
        bool ok = false;
        // Compared exactly, with no tolerance: losing a single digit that matters would give a
        // neighbouring double.
        EXPECT_EQ(text.toDouble(&ok), v) << text.toStdString();
        EXPECT_TRUE(ok) << text.toStdString();
        // 3e-7 must contain an "e" and 0.5 must not. Zero lies below the lower limit but is
        // written plainly, so it is left out by hand.
        const bool exponentForm = std::fabs(v) >= 1e21 || (std::fabs(v) < 1e-6 && v != 0);
        EXPECT_EQ(text.contains(QLatin1Char('e')), exponentForm) << text.toStdString();
    }
    for (const double cent : {0.01, 0.1 + 0.2, 1.0 / 3, 2.5, 115.0, 1234567.89, 9007199254740993.0})
        EXPECT_EQ(JsonRead::realText(cent).toDouble(), cent);
    // Sixteen digits are enough to read this value back, so a seventeenth must not appear.
    EXPECT_EQ(JsonRead::realText(1.0 / 3), QStringLiteral("0.3333333333333333"));
    // The integer argument becomes a double on the way in, which is why the text has ".0".
    EXPECT_EQ(JsonRead::realText(100), QStringLiteral("100.0"));
    EXPECT_EQ(JsonRead::realText(-2.5e-9), QStringLiteral("-2.5e-9"));
    EXPECT_EQ(JsonRead::realText(123e30), QStringLiteral("1.23e+32"));
}

// A text written as a JSON string literal is byte for byte what Qt's own
// writer makes of it.
TEST(RecordTextForm, JsonStringsAreEscapedAsQtWritesThem) {
    // Besides quotes, backslashes and control characters, the cases cover both sides of the points
    // where UTF-8 grows by a byte (0x7f and 0x80, 0x7ff and 0x800), characters stored as surrogate
    // pairs, and surrogates with no partner.
    const QList<QString> cases{
        QString(),
        QStringLiteral("Tea"),
        QStringLiteral("شاي أخضر"),
        QStringLiteral("say \"hi\" \\ C:\\path/"),
        QStringLiteral("one\ntwo\r\tthree\b\f"),
        QString(QChar(0x01)) + QChar(0x1f) + QChar(0x7f) + QChar(0x80) + QChar(0x7ff) + QChar(0x800) + QChar(0xffff),
        QStringLiteral("emoji 😀 and 𝄞"),
        QString(QChar(0xd800)) + QStringLiteral("lone high, lone low ") + QChar(0xdc00),
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        // The text is put in an array because QJsonDocument writes only whole arrays or objects;
        // the brackets added to ours below make the two comparable.
        const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        // Starting from a buffer that already holds "[" also shows that appendJsonString() adds to
        // the buffer instead of replacing it.
        QByteArray ours("[");
        JsonRead::appendJsonString(ours, text);
        ours += ']';
        EXPECT_EQ(ours, wrapped);
    }
}

TEST(RecordReading, MissingIdsReadAsTheTextNull) {
    const QVariantMap empty;
    EXPECT_EQ(BankModel::fromJson(empty).id, QStringLiteral("null"));
    EXPECT_EQ(TreasuryModel::fromJson(empty).id, QStringLiteral("null"));
    EXPECT_EQ(BranchesModel::fromJson(empty).id, QStringLiteral("null"));
    EXPECT_EQ(CategoriesModel::fromJson(empty).id, QStringLiteral("null"));
    EXPECT_EQ(CompanyInfoModel::fromJson(empty).id, QStringLiteral("null"));
    EXPECT_EQ(CustomersModel::fromJson(empty).id, QStringLiteral("null"));
    EXPECT_EQ(SupplierModel::fromJson(empty).id, QStringLiteral("null"));
    // An item has three such ids, and each falls back by itself.
    const ItemsModel item = ItemsModel::fromJson(empty);
    EXPECT_EQ(item.itemsId, QStringLiteral("null"));
    EXPECT_EQ(item.branchId, QStringLiteral("null"));
    EXPECT_EQ(item.categoriesId, QStringLiteral("null"));
    // "text or null" keeps null as absent.
    EXPECT_FALSE(BankModel::fromJson(empty).branchId.has_value());
    // An explicit null leaves the optional empty, where a required id would hold the word "null";
    // code that reads these records must tell the two apart.
    EXPECT_FALSE(TreasuryModel::fromJson(json(R"({"account_id": null})")).accountId.has_value());
    EXPECT_EQ(TreasuryModel::fromJson(json(R"({"account_id": 12})")).accountId, QStringLiteral("12"));
}

TEST(RecordReading, PartiesDefaultTheirAmountsToZeroText) {
    // Only the balance is given, so the other two amounts show their default, which is "0" and not
    // the "null" used for ids.
    const CustomersModel c = CustomersModel::fromJson(json(R"({"balance": 1500.5})"));
    EXPECT_EQ(c.creditLimit, QStringLiteral("0"));
    EXPECT_EQ(c.openingBalance, QStringLiteral("0"));
    EXPECT_EQ(c.balance, QStringLiteral("1500.5"));
    EXPECT_EQ(CustomersModel::fromJson(json(R"({"balance": 1500})")).balance, QStringLiteral("1500"));
    // Needs with(): parsed from JSON, 250.0 would arrive as an integer and give "250".
    EXPECT_EQ(CustomersModel::fromJson(with("credit_limit", 250.0)).creditLimit, QStringLiteral("250.0"));
    EXPECT_EQ(SupplierModel::fromJson(json(R"({"opening_balance": null})")).openingBalance, QStringLiteral("0"));
    EXPECT_EQ(CustomersModel::fromJson(json(R"({"building_number": 12})")).buildingNumber, QStringLiteral("12"));
    // Names must be text.
    EXPECT_THROW(CustomersModel::fromJson(json(R"({"name": 5})")), RecordReadError);
    // A number is refused here, although building_number above turns one into text, so the
    // leniency belongs to single fields and not to the record.
    EXPECT_THROW(SupplierModel::fromJson(json(R"({"phone": 555})")), RecordReadError);
    EXPECT_THROW(BankModel::fromJson(json(R"({"bank_name_ar": true})")), RecordReadError);
}

TEST(RecordReading, CategoryPrintingIsOnOnlyForOneOrTrue) {
    struct Case {
        const char* json;
        bool enabled;
    };
    // The test is for the value one and not for truth in general: 2 is off, and so is "1" as text.
    // The 1.0 case goes through the parser, so it arrives as the integer 1.
    const Case cases[] = {
        {R"({"enable_printing": 1})", true},    {R"({"enable_printing": true})", true},
        {R"({"enable_printing": 1.0})", true},  {R"({"enable_printing": 0})", false},
        {R"({"enable_printing": "1"})", false}, {R"({"enable_printing": false})", false},
        {R"({"enable_printing": 2})", false},   {R"({})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CategoriesModel::fromJson(json(c.json)).enablePrinting, c.enabled) << c.json;
    EXPECT_EQ(CategoriesModel::fromJson({}).printerType, QStringLiteral("network"));
    EXPECT_EQ(CategoriesModel::fromJson(json(R"({"printer_type": "bluetooth"})")).printerType, QStringLiteral("bluetooth"));
    // The value is written back as a boolean even though it was read from the number 1.
    EXPECT_EQ(CategoriesModel::fromJson(json(R"({"enable_printing": 1})")).toJson().value(QStringLiteral("enable_printing")),
              QVariant(true));
}

TEST(RecordReading, AccountNumbersAreStrictWhereTheyMustBe) {
    struct Case {
        const char* json;
        bool fails;
        std::function<void(const AccountModel&)> check;
    };
    // Three rules stand side by side. Balances take numbers and plain numeric text, read null as
    // 0, and refuse "abc" and "1,000". is_system refuses nothing here: "x" becomes 0 and "1"
    // becomes 1. id and parent_id refuse numeric text, and code refuses a number.
    const QList<Case> cases = {
        {R"({"opening_balance": null})", false, [](const AccountModel& a) { EXPECT_EQ(a.openingBalance, 0.0); }},
        {R"({"opening_balance": "12.5"})", false, [](const AccountModel& a) { EXPECT_EQ(a.openingBalance, 12.5); }},
        {R"({"current_balance": 7})", false, [](const AccountModel& a) { EXPECT_EQ(a.currentBalance, 7.0); }},
        {R"({"opening_balance": "abc"})", true, {}},
        {R"({"opening_balance": "1,000"})", true, {}},
        {R"({"is_system": "x"})", false, [](const AccountModel& a) { EXPECT_EQ(a.isSystem, 0); }},
        {R"({})", false, [](const AccountModel& a) { EXPECT_EQ(a.isSystem, 0); }},
        {R"({"is_system": "1"})", false, [](const AccountModel& a) { EXPECT_EQ(a.isSystem, 1); }},
        {R"({"is_system": 1})", false, [](const AccountModel& a) { EXPECT_EQ(a.isSystem, 1); }},
        {R"({"id": 7})", false, [](const AccountModel& a) { EXPECT_EQ(a.id, 7); }},
        {R"({"id": "7"})", true, {}},
        {R"({"parent_id": "3"})", true, {}},
        {R"({"code": 1000})", true, {}},
        {R"({"branch_id": 4})", false, [](const AccountModel& a) { EXPECT_EQ(a.branchId, QStringLiteral("4")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Failing cases carry an empty check, and calling an empty std::function throws, so the
        // two kinds must take separate branches.
        if (c.fails) {
            EXPECT_THROW(AccountModel::fromJson(json(c.json)), RecordReadError);
        } else {
            c.check(AccountModel::fromJson(json(c.json)));
        }
    }
    // Even a whole real is refused as an id. It is built directly, because the parser would have
    // made it the integer 7.
    EXPECT_THROW(AccountModel::fromJson(with("id", 7.0)), RecordReadError);
    const QVariantMap written = AccountModel::fromJson(json(R"({"id": 3, "code": "1111"})")).toJson();
    // The exact count makes a field added to or dropped from toJson() show up here; children is
    // deliberately checked as absent next.
    EXPECT_EQ(written.size(), 17);
    EXPECT_FALSE(written.contains(QStringLiteral("children")));
    // A balance that was not in the input is written as the real 0.0 and is not left out.
    EXPECT_EQ(written.value(QStringLiteral("opening_balance")), QVariant(0.0));
}

TEST(RecordReading, CompanyMailServerDefaultsToGmail) {
    EXPECT_EQ(CompanyInfoModel::fromJson({}).emailSmtp, QStringLiteral("gmail"));
    EXPECT_EQ(CompanyInfoModel::fromJson(json(R"({"email_smtp": "outlook"})")).emailSmtp, QStringLiteral("outlook"));
    // The date takes a number as text, unlike the names of a customer, which must already be text.
    EXPECT_EQ(CompanyInfoModel::fromJson(json(R"({"date": 5})")).date, QStringLiteral("5"));
}

TEST(RecordReading, ItemListsNeverFailTheItem) {
    const ItemsModel textUnits = ItemsModel::fromJson(json(R"({"items_id": 3, "units": "[]"})"));
    EXPECT_EQ(textUnits.itemsId, QStringLiteral("3"));
    // A list sent as text counts as present but empty; the optional itself is filled.
    ASSERT_TRUE(textUnits.units.has_value());
    EXPECT_TRUE(textUnits.units->isEmpty());

    const ItemsModel badUnits = ItemsModel::fromJson(json(R"({
        "units": [{"unit_name_ar": "حبة", "unit_name_en": "Piece", "unit_price": 5}, {"unit_name_ar": 1}],
        "addons": [{"addons_name_ar": "جبن", "addons_name_en": "Cheese", "addons_price": 2.5}]})"));
    // One bad unit empties the whole list: the first unit is sound but is not kept beside the
    // second, whose name is a number. The add-ons, read separately, are unaffected.
    EXPECT_TRUE(badUnits.units->isEmpty());
    ASSERT_EQ(badUnits.addons->size(), 1);
    EXPECT_EQ(badUnits.addons->first().addonsPrice, QStringLiteral("2.5"));
    // The add-on gave no quantity, and this field falls back to the word "null", not to "0".
    EXPECT_EQ(badUnits.addons->first().quantity, QStringLiteral("null"));

    // Item keys themselves are read strictly.
    EXPECT_THROW(ItemsModel::fromJson(json(R"({"items_name_ar": 7})")), RecordReadError);

    // Built by hand with neither list set, which toJson() shows by leaving both keys out of the
    // map.
    ItemsModel built;
    built.itemsId = QStringLiteral("9");
    const QVariantMap written = built.toJson();
    EXPECT_FALSE(written.contains(QStringLiteral("units")));
    EXPECT_FALSE(written.contains(QStringLiteral("addons")));
    EXPECT_EQ(written.value(QStringLiteral("items_id")), QVariant(QStringLiteral("9")));
    EXPECT_TRUE(badUnits.toJson().value(QStringLiteral("units")).toList().isEmpty());
}

TEST(RecordReading, UnitPricesOfZeroMeanNoFixedPrice) {
    struct Case {
        QVariant price;
        const char* text;
    };
    // An invalid QVariant marks a price key that is missing altogether. Zero counts as no price in
    // each form it can arrive in: integer, real or text such as "0.00".
    const QList<Case> cases = {
        {QVariant(), ""}, {QVariant(0), ""}, {QVariant(0.0), ""}, {QVariant(QStringLiteral("0.00")), ""},
        {QVariant(5), "5"}, {QVariant(7.5), "7.5"}, {QVariant(QStringLiteral("12")), "12"},
    };
    for (const Case& c : cases) {
        QVariantMap m{{QStringLiteral("unit_name_ar"), QStringLiteral("علبة")}, {QStringLiteral("unit_name_en"), QStringLiteral("Box")}};
        // Leaves the key out for the first case, so that a missing price is tested and not a null
        // one.
        if (c.price.isValid()) m.insert(QStringLiteral("unit_price"), c.price);
        EXPECT_EQ(ItemUnit::fromJson(m).unitPrice, QString::fromUtf8(c.text)) << JsonRead::textOf(c.price).toStdString();
    }
    // The price may be missing, as the table shows, so what fails here is the absent English name.
    EXPECT_THROW(ItemUnit::fromJson(json(R"({"unit_name_ar": "x"})")), RecordReadError);
}

TEST(RecordReading, SalesInvoicesReadAmountsTolerantlyAndLinesStrictly) {
    struct Case {
        const char* json;
        std::optional<double> total;
    };
    // An amount that cannot be read becomes absent, not 0, so an unreadable total can be told from
    // a real zero. Numeric text counts as a number; a boolean does not.
    const Case totals[] = {
        {R"({"total_amount": "abc"})", std::nullopt}, {R"({"total_amount": null})", std::nullopt},
        {R"({"total_amount": 100})", 100.0},          {R"({"total_amount": "100"})", 100.0},
        {R"({"total_amount": 99.5})", 99.5},          {R"({"total_amount": true})", std::nullopt},
    };
    // Compares optionals, so an absent total equals only nullopt and would not match 0.0.
    for (const Case& c : totals) EXPECT_EQ(SalesInvoiceModel::fromJson(json(c.json)).totalAmount, c.total) << c.json;

    const SalesInvoiceModel bare = SalesInvoiceModel::fromJson({});
    EXPECT_TRUE(bare.details.isEmpty());
    EXPECT_TRUE(bare.payments.isEmpty());
    EXPECT_EQ(bare.branchId, QStringLiteral("null"));
    // The word "null" as text counts as absent here, the same as a JSON null on the next line.
    EXPECT_FALSE(SalesInvoiceModel::fromJson(json(R"({"closure_id": "null"})")).closureId.has_value());
    EXPECT_FALSE(SalesInvoiceModel::fromJson(json(R"({"closure_id": null})")).closureId.has_value());
    EXPECT_EQ(SalesInvoiceModel::fromJson(json(R"({"closure_id": 12})")).closureId, QStringLiteral("12"));

    // These fail the whole invoice: wrong types in its own fields, details that are no list or
    // hold something other than an object, and a payment with a bad field.
    const char* failing[] = {
        R"({"has_returns": "0"})",
        R"({"id": "5"})",
        R"({"details": "none"})",
        R"({"details": [5]})",
        R"({"payments": [{"invoice_id": "3"}]})",
        R"({"customer_name": 5})",
    };
    for (const char* f : failing) EXPECT_THROW(SalesInvoiceModel::fromJson(json(f)), RecordReadError) << f;
    // A line that does not read is left out and counted; the invoice stands.
    for (const char* f : {R"({"details": [{"quantity": "2"}, {"id": 1, "quantity": 2}]})",
                          R"({"details": [{"addons": [{"addons_name": "Cheese", "addons_quantity": 1}]}, {"id": 1}]})"}) {
        const SalesInvoiceModel read = SalesInvoiceModel::fromJson(json(f));
        EXPECT_EQ(read.details.size(), 1) << f;
        // Two lines went in, one was kept and one counted, so the caller can tell that the invoice
        // is incomplete.
        EXPECT_EQ(read.unreadableDetails, 1) << f;
    }

    // Amounts of the invoice and of its payment arrive as text and still read as 115, while the
    // figures in the detail line must be real numbers.
    const SalesInvoiceModel full = SalesInvoiceModel::fromJson(json(R"({
        "id": 4, "has_returns": 0, "final_amount": "115.00",
        "details": [{"id": 1, "quantity": 2, "unit_price": 50, "addons": [
            {"addons_name": "Cheese", "addons_price": 2, "addons_quantity": 1}]}],
        "payments": [{"id": 9, "paid_amount": "115", "invoice_id": 4, "customer_id": null}]})"));
    EXPECT_EQ(full.id, 4);
    EXPECT_EQ(full.finalAmount, 115.0);
    ASSERT_EQ(full.details.size(), 1);
    EXPECT_EQ(full.details.first().quantity, 2.0);
    ASSERT_TRUE(full.details.first().addons.has_value());
    EXPECT_EQ(full.details.first().addons->first().addonsPrice, 2.0);
    ASSERT_EQ(full.payments.size(), 1);
    EXPECT_EQ(full.payments.first().paidAmount, 115.0);
}

TEST(RecordReading, SalesLinesWriteAbsentAddOnsAsNull) {
    const SalesInvoiceDetailModel line = SalesInvoiceDetailModel::fromJson(json(R"({"quantity": 2, "unit": "حبة"})"));
    EXPECT_EQ(line.quantity, 2.0);
    EXPECT_FALSE(line.addons.has_value());
    const QVariantMap written = line.toJson();
    // All nine keys are written even though the input held two, so absent values keep their place
    // in the map.
    EXPECT_EQ(written.size(), 9);
    EXPECT_TRUE(written.contains(QStringLiteral("addons")));
    EXPECT_TRUE(JsonRead::isNull(written.value(QStringLiteral("addons"))));
    // Goes through Qt's JSON conversion to make sure that what is sent is a JSON null, and not an
    // empty text or an empty list.
    EXPECT_EQ(QJsonDocument::fromVariant(written).object().value(QStringLiteral("addons")).type(), QJsonValue::Null);
}

TEST(RecordReading, AddOnsNeedNameAndNumbers) {
    // The three failures are a missing price, a price given as text and a missing name; the id is
    // absent in all of them and is not the cause.
    EXPECT_THROW(InvoiceAddonsModel::fromJson(json(R"({"addons_name": "Cheese", "addons_quantity": 1})")), RecordReadError);
    EXPECT_THROW(InvoiceAddonsModel::fromJson(json(R"({"addons_name": "Cheese", "addons_price": "2", "addons_quantity": 1})")),
                 RecordReadError);
    EXPECT_THROW(InvoiceAddonsModel::fromJson(json(R"({"addons_price": 2, "addons_quantity": 1})")), RecordReadError);
    const InvoiceAddonsModel ok =
        InvoiceAddonsModel::fromJson(json(R"({"id": 3, "addons_name": "Cheese", "addons_price": 2, "addons_quantity": 1})"));
    // The parser delivered 2 as an integer, so a double here shows that the record converted it on
    // reading.
    EXPECT_EQ(ok.toJson().value(QStringLiteral("addons_price")).typeId(), QMetaType::Double);
}

TEST(RecordReading, PurchaseInvoicesFollowTheSameRules) {
    // Null details read as an empty list, not as an error.
    const PurchaseInvoiceModel p = PurchaseInvoiceModel::fromJson(json(R"({"tax_amount": "15", "details": null})"));
    EXPECT_EQ(p.taxAmount, 15.0);
    EXPECT_TRUE(p.details.isEmpty());
    EXPECT_EQ(p.branchId, QStringLiteral("null"));
    // Unlike a sales invoice, which leaves out and counts a line with a bad field, a purchase
    // invoice is refused as a whole when one of its lines does not read.
    EXPECT_THROW(PurchaseInvoiceModel::fromJson(json(R"({"details": [{"invoice_id": "2"}]})")), RecordReadError);
    EXPECT_THROW(PurchaseInvoiceModel::fromJson(json(R"({"details": [{"unit_price": "2"}]})")), RecordReadError);
}

TEST(RecordReading, CartLinesDescribeTheirAddOns) {
    CartItemsModel line;
    line.items.itemsNameAr = QStringLiteral("برجر");
    line.quantity = 2;
    line.price = 10;
    line.unit = QStringLiteral("حبة");
    line.selectedAddons = {InvoiceAddonsModel{std::nullopt, std::nullopt, QStringLiteral("Cheese"), 2, 1},
                           InvoiceAddonsModel{std::nullopt, std::nullopt, QStringLiteral("Sauce"), 1, 1}};
    // Set by hand, as the line does not work it out from the list: 2 for the cheese and 1 for the
    // sauce.
    line.addonsTotal = 3;
    EXPECT_EQ(line.addonsDisplayText(), QStringLiteral("Cheese, Sauce"));
    EXPECT_TRUE(line.hasAddons());
    EXPECT_EQ(line.selectedAddonsJson().size(), 2);
    EXPECT_TRUE(line.toString().startsWith(QStringLiteral("CartItemsModel{items: برجر, quantity: 2.0, price: 10.0, unit: حبة")));
    // The total is 2 * 10 + 3 = 23, so the add-ons are counted once for the line and not once for
    // each unit.
    EXPECT_TRUE(line.toString().endsWith(QStringLiteral(", addonsTotal: 3.0, total: 23.0}")));

    line.addonsTotal = 0;
    // The two add-ons are still in the list, so hasAddons() goes by addonsTotal and not by the
    // list.
    EXPECT_FALSE(line.hasAddons());
    EXPECT_EQ(CartItemsModel{}.addonsDisplayText(), QString());
    EXPECT_FALSE(CartItemsModel{}.hasAddons());
}

// Rows straight from SQLite: integers, reals and texts as the driver gives them.
class RecordFromRowTest : public DatabaseTest {};

TEST_F(RecordFromRowTest, SeededAccountRowReadsIntoAnAccount) {
    ASSERT_TRUE(SqliteService::db().isValid());
    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM accounts WHERE code = '1131'")));
    ASSERT_TRUE(q.next());
    QVariantMap row;
    // Column names become keys, so a row takes the same path through fromJson() as a server reply.
    for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));

    const AccountModel a = AccountModel::fromJson(row);
    EXPECT_EQ(a.code, QStringLiteral("1131"));
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(a.isSystem, 1);
    EXPECT_EQ(a.openingBalance, 0.0);
    EXPECT_TRUE(a.parentId.has_value());
    // The column is in the map with a NULL value, which must read as absent and not as the word
    // "null".
    EXPECT_FALSE(a.description.has_value());

    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO banks (bank_name_ar, bank_name_en, account_number, initial_balance) "
                                       "VALUES ('الراجحي', 'Rajhi', '100', 500)")));
    // Running the same query object again drops the account row, which was already copied into its
    // own map.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM banks")));
    ASSERT_TRUE(q.next());
    QVariantMap bankRow;
    for (int i = 0; i < q.record().count(); ++i) bankRow.insert(q.record().fieldName(i), q.value(i));
    const BankModel b = BankModel::fromJson(bankRow);
    // The insert names neither is_active nor account_type, so this value and the account type
    // below come from defaults.
    EXPECT_EQ(b.isActive, QStringLiteral("1"));
    // 500 was inserted as an integer, but the text ends in ".0", so the column hands the value
    // back as a real.
    EXPECT_EQ(b.initialBalance, QStringLiteral("500.0"));
    EXPECT_EQ(b.accountType, QStringLiteral("current"));
    EXPECT_FALSE(b.accountId.has_value());
}

}  // namespace

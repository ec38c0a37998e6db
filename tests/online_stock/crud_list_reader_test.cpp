/*
 * Feeds raw reply bytes to the stock and item list readers and checks that they yield the same
 * records as decoding the reply with Qt's JSON classes and passing each object to the record's own
 * fromJson. Records are compared through toJson as variant maps, so a difference in one written
 * field is enough to fail. Another test gives broken or unexpected replies both to the reader and
 * to a controller, which pins the reader's outcome together with the status the controller ends
 * in.
 */
#include "online_stock_fixture.h"

#include "controller/stock/stock_view_controller.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/items_data/online_items_rows.h"
#include "data/data_source/remote/stock_data/online_stock_rows.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/stock_data/online_stock_store.h"

#include <QJsonDocument>

namespace {

class CrudListReaderTest : public OnlineStockTest {
protected:
    static QList<QVariantMap> viaRecords(const QList<StockModel>& rows) {
        QList<QVariantMap> out;
        for (const StockModel& m : rows) out.append(m.toJson());
        return out;
    }
    // What the record's own reader makes of the same reply, row by row.
    static QList<QVariantMap> viaVariantMaps(const QByteArray& body) {
        QList<QVariantMap> out;
        // QJsonDocument refuses text in front of the JSON, so the body is cut at its first brace.
        // This relies on the leading notice holding no brace itself.
        const QJsonArray data = QJsonDocument::fromJson(body.mid(body.indexOf('{'))).object().value("data").toArray();
        // fromJson gives no value for a row it refuses, so refused rows leave no gap and positions
        // line up with the reader's list. An entry that is not an object turns into an empty
        // object here and is refused for want of ids.
        for (const QJsonValue& v : data)
            if (std::optional<StockModel> m = StockModel::fromJson(v.toObject().toVariantMap())) out.append(m->toJson());
        return out;
    }
};

TEST_F(CrudListReaderTest, StockRowsReadAsTheRecordReadsThemAndRowsWithoutWholeIdsAreSkipped) {
    const QByteArray body = R"(<br>notice: deprecated
{"status":"success","data":[
 {"id":1,"branch_id":"2","items_id":" 3 ","unit_name":"حبة","quantity":"4.5","last_updated":"2025-03-05 09:07:00",
  "branch_name_ar":"فرع \"الشمال\"","branch_name_en":null,"item_name_ar":"شاي\n\u0041\u00e9","item_name_en":"Tea",
  "barcode":null,"unit_price":2},
 {"id":"7","branch_id":1,"items_id":9.0,"unit_name":"box","quantity":12.0,"last_updated":"2025-03-05T10:00:00.000",
  "unit_price":"1.25"},
 {"id":2.5,"branch_id":1,"items_id":1,"quantity":1},
 {"id":"8a","branch_id":1,"items_id":1,"quantity":1},
 {"id":9,"branch_id":null,"items_id":1,"quantity":1},
 {"id":10,"branch_id":1,"quantity":1},
 {"id":11,"branch_id":1,"items_id":true,"quantity":1},
 5, "text", null, [1,2],
 {"id":12,"branch_id":3,"items_id":4,"unit_name":"حبة","quantity":-2,"last_updated":"not a time","unit_price":null},
 {"id":13,"branch_id":1,"items_id":2,"quantity":" 1e2 ","unit_price":"abc","last_updated":"2025-03-05 09:07:00"},
 {"id":14,"branch_id":1,"items_id":2,"quantity":true,"unit_price":"\u0033.5","last_updated":"2025-03-05 09:07:00"},
 {"id":15,"branch_id":1,"items_id":2,"quantity":-0.25e1,"unit_price":" 7 ","last_updated":"2025-03-05 09:07:00"}
]})";
    CrudListReader::Outcome outcome;
    const QList<StockModel> rows = OnlineStockRows::fromReply(body, &outcome);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.envelope.value("status").toString(), QStringLiteral("success"));
    // Rows counts the objects, including the five later refused for an id of 2.5 or "8a", a null
    // branch, a missing item and a true item: 11 - 5 leaves 6 records.
    EXPECT_EQ(outcome.rows, 11);
    EXPECT_EQ(outcome.skipped, 4) << "entries that are not objects";
    QList<qint64> ids;
    for (const StockModel& m : rows) ids.append(m.id);
    EXPECT_EQ(ids, (QList<qint64>{1, 7, 12, 13, 14, 15}));
    // The checks below index up to rows[5], so a shorter list has to end the test here.
    ASSERT_EQ(rows.size(), 6);
    // Numbers read where they lie in the bytes, as the record reads them.
    EXPECT_EQ(rows[3].quantity, 100.0);
    // The price "abc" costs the row only its price; id 13 is still kept.
    EXPECT_FALSE(rows[3].unitPrice.has_value());
    EXPECT_EQ(rows[4].unitPrice, 3.5);
    EXPECT_EQ(rows[5].quantity, -2.5);
    EXPECT_EQ(rows[5].unitPrice, 7.0);
    EXPECT_EQ(rows[0].branchNameAr, QStringLiteral("فرع \"الشمال\""));
    EXPECT_EQ(rows[0].itemNameAr, QStringLiteral("شاي\nAé"));
    EXPECT_FALSE(rows[0].branchNameEn.has_value());

    // Both entry points agree with the record's own reader, field by field
    // (times aside where the text is no time: each reader stamps its own now).
    QList<QVariantMap> expected = viaVariantMaps(body);
    QList<QVariantMap> fromBytes = viaRecords(rows);
    QList<QVariantMap> fromArray = viaRecords(OnlineStockRows::fromArray(
        QJsonDocument::fromJson(body.mid(body.indexOf('{'))).object().value("data").toArray()));
    // Index 2 is id 12, the kept row whose time is "not a time".
    for (QList<QVariantMap>* list : {&expected, &fromBytes, &fromArray})
        (*list)[2].remove(QStringLiteral("last_updated"));
    EXPECT_EQ(fromBytes, expected);
    EXPECT_EQ(fromArray, expected);
}

TEST_F(CrudListReaderTest, BytesThatAreNoReplyEndInTheirState) {
    struct Case {
        const char* name;
        QByteArray body;
        bool ok;
        StatusRequest status;
    };
    // The first body breaks off after one complete row, yet nothing may be displayed, so rows read
    // before an error must not get through. Text behind the reply is an error as well, whereas the
    // test above accepts text in front of it.
    const QList<Case> cases = {
        {"cut short", R"({"status":"success","data":[{"id":1,"branch_id":1,"items_id":1},{"id":2,)", false,
         StatusRequest::serverException},
        {"text after the reply", R"({"status":"success","data":[]} trailing)", false, StatusRequest::serverException},
        {"html page", "<html><body>Fatal error</body></html>", false, StatusRequest::serverException},
        {"a bare list", "[1,2]", false, StatusRequest::serverException},
        {"no rows", R"({"data":[],"status":"success"})", true, StatusRequest::success},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const CrudListReader::Outcome o = CrudListReader::read(k.body, {});
        EXPECT_EQ(o.ok, k.ok) << o.error.toStdString();
        StockViewController c{std::make_unique<OnlineStockStore>()};
        // The answer is handed over directly, without onInit, so the status comes from these bytes
        // alone.
        c.takeAnswer(OnlineStockStore::readRows(k.body));
        EXPECT_EQ(c.statusRequest(), k.status);
        EXPECT_TRUE(c.displayedStock().isEmpty());
    }
}

TEST_F(CrudListReaderTest, ItemsReadAsTheRecordReadsThem) {
    const QByteArray body = R"({"status":"success","data":[
 {"items_id":5,"items_name_ar":"شاي","items_name_en":null,"items_categories_id":"3","categories_id":3,
  "branch_id":"1","items_barcode":"628","units":[{"unit_name_ar":"حبة","unit_name_en":"Piece","unit_price":0},
  {"unit_name_ar":"كرتون","unit_name_en":"Box","unit_price":"24.50","quantity":2}],
  "addons":[{"addons_name_ar":"سكر","addons_name_en":"Sugar","addons_price":0.5}]},
 {"items_id":"6","items_name_ar":12,"units":[]},
 {"items_id":7.5,"items_name_ar":"قهوة","units":[{"unit_name_ar":"حبة"}],"addons":[5]},
 {"items_id":8,"items_name_ar":"ماء","units":"none","addons":null}
]})";
    const QJsonArray data = QJsonDocument::fromJson(body).object().value("data").toArray();
    QList<QVariantMap> expected;
    // Item 6 has the number 12 as its name, so fromJson throws and the item is left out. An id of
    // 7.5, text in place of the units and a number among the addons do not drop their items, hence
    // three of four.
    for (const QJsonValue& v : data) {
        try {
            expected.append(ItemsModel::fromJson(v.toObject().toVariantMap()).toJson());
        } catch (const JsonRead::RecordReadError&) {
        }
    }
    ASSERT_EQ(expected.size(), 3) << "a name that is not text skips its item";
    for (const QList<ItemsModel>& items : {OnlineItemsRows::fromReply(body), OnlineItemsRows::fromArray(data)}) {
        QList<QVariantMap> got;
        for (const ItemsModel& m : items) got.append(m.toJson());
        EXPECT_EQ(got, expected);
    }
}

}  // namespace

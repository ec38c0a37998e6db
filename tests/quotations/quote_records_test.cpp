#include "data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data.h"
#include "core/functions/json_read.h"
#include "data/model/quote_invoice_model.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

QVariantMap fromServer(const char* json) { return QJsonDocument::fromJson(json).object().toVariantMap(); }

TEST(QuoteRecords, ReadsServerAndDatabaseValuesTolerantlyWhereAmountsAreConcerned) {
    const QuoteInvoiceModel q = QuoteInvoiceModel::fromJson(fromServer(
        R"({"id": 7, "branch_id": 3, "customer_id": 12, "customer_name": "Sara", "total_amount": "12.5",
            "tax_percent": "x", "final_amount": 20, "details": [{"id": 1, "quote_id": 7, "product_id": 5,
            "product_name": "Tea", "unit_price": "2.5"}, {"quantity": "abc", "unit": "box", "total_price": 9}]})"));
    EXPECT_EQ(q.id, 7);
    EXPECT_EQ(q.branchId, "3");
    EXPECT_EQ(q.customerId, "12");
    EXPECT_DOUBLE_EQ(q.totalAmount, 12.5);
    EXPECT_DOUBLE_EQ(q.taxPercent, 0);
    EXPECT_DOUBLE_EQ(q.finalAmount, 20);
    EXPECT_EQ(q.convertedToInvoice, 0);
    EXPECT_FALSE(q.salesInvoiceId.has_value());
    ASSERT_TRUE(q.details.has_value());
    ASSERT_EQ(q.details->size(), 2);
    const QuoteInvoiceDetailModel& first = q.details->at(0);
    EXPECT_EQ(first.productId, "5");
    EXPECT_DOUBLE_EQ(first.quantity, 1);  // no quantity
    EXPECT_DOUBLE_EQ(first.unitPrice, 2.5);
    EXPECT_EQ(first.unit, "");
    EXPECT_DOUBLE_EQ(q.details->at(1).quantity, 1);  // not a number
    EXPECT_EQ(q.details->at(1).unit, "box");

    const QuoteInvoiceModel bare = QuoteInvoiceModel::fromJson({{"id", 3}, {"customer_id", QVariant()}});
    EXPECT_FALSE(bare.customerId.has_value());
    EXPECT_FALSE(bare.details.has_value());  // no "details": none, not an empty list
    EXPECT_EQ(bare.toJson().size(), 16);
    EXPECT_TRUE(bare.toJson().value("details").isNull());
    const QVariantMap back = q.toJson();
    EXPECT_EQ(back.size(), 16);
    EXPECT_EQ(back.value("total_amount").typeId(), QMetaType::Double);
    EXPECT_EQ(back.value("details").toList().first().toMap().size(), 9);
}

TEST(QuoteRecords, AValueOfTheWrongKindFailsTheRead) {
    const QList<QVariantMap> bad = {
        {{"id", "7"}},                                   // a number sent as text
        {{"customer_name", 5}},                          // a number under a text key
        {{"details", "none"}},                           // not a list
        {{"details", QVariantList{QVariant(3)}}},        // an element that is no map
        {{"converted_to_invoice", "1"}},
    };
    for (const QVariantMap& m : bad) {
        SCOPED_TRACE(QJsonDocument::fromVariant(m).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_THROW(QuoteInvoiceModel::fromJson(m), JsonRead::RecordReadError);
    }
}

TEST(QuoteRecords, RepliesAreCleanedBeforeTheyAreDecoded) {
    struct Case {
        QByteArray body;
        QString status;
    };
    const QList<Case> cases = {
        {"Warning: deprecated on line 3\n{\"status\":\"success\",\"data\":[]}", "success"},
        {"{\"status\":\"success\"}", "success"},
        {"[notice] {\"status\":\"success\"}", "error"},  // cut at "[": no object
        {"[{\"status\":\"success\"}]", "error"},         // an array
        {"<html><body>500 Internal Server Error</body></html>", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const QVariantMap r = OnlineQuoteInvoiceData::decode(c.body, "text/html; charset=UTF-8");
        EXPECT_EQ(r.value("status").toString(), c.status);
        if (c.status == "error") {
            EXPECT_FALSE(r.value("message").toString().isEmpty());
        }
    }
}

}  // namespace

/*
 * Checks the two ways a SavedReturn comes into being. The first test saves a return through the
 * real transaction, loads it, compares it with the table's own columns, then prints both papers
 * from that one record and compares their figures and QR codes. The second builds the record from
 * a server answer held in maps and then spoils one field at a time to see the reading refused with
 * its reason.
 */
#include "returns_print_fixture.h"

#include "documents/print/print_format.h"
#include "documents/returns_print/return_figures.h"
#include "documents/returns_print/returns_print.h"

// The saved return as one record: what the store answers is what it kept,
// and those figures reach both papers; the company server's details become
// the same record, read strictly once where they arrive.
class SavedReturnRecordTest : public ReturnsPrintTest {};

TEST_F(SavedReturnRecordTest, TheRecordTheStoreAnswersCarriesTheKeptFiguresToBothPapers) {
    const qint64 customer = addCustomer(0);
    // The lines come to 2 x 10.40 + 3 x 3 = 29.80, and 15 % of that is the 4.47 of tax.
    const qint64 invoice = saleInvoice({{tea, "Tea", 2, 10.40, "box"}, {cup, "Cup", 3, 3, "piece"}},
                                       {.party = customer, .taxPercent = 15, .taxAmount = 4.47});
    // One of the two boxes goes back: 10.40 x 1.15 = 11.96.
    const QString id = saveReturn(false, invoice, {item(lineIds[0], "Tea", 1, 10.40)}, 11.96, 15, "kept note");

    const SavedReturn r = saved(false, id);
    // Reads the columns directly, so the record is compared with what the table holds and not with
    // another result of the same loader.
    QSqlQuery kept = run("SELECT total_return_amount, final_return_amount, created_at FROM returns_sales_invoices "
                         "WHERE id = ?",
                         {id});
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(r.number(), id);
    EXPECT_DOUBLE_EQ(r.totalReturnAmount, kept.value(0).toDouble());
    EXPECT_DOUBLE_EQ(r.finalReturnAmount, kept.value(1).toDouble());
    EXPECT_EQ(r.createdAt, kept.value(2).toString());
    EXPECT_EQ(r.originalInvoiceNumber, invoice);
    EXPECT_EQ(r.notes, "kept note");
    EXPECT_EQ(r.partyTaxNumber, "3100");
    // This is the tax of the whole returned invoice, not the return's own share, which is 11.96 -
    // 10.40 = 1.56.
    EXPECT_DOUBLE_EQ(r.invoiceTaxAmount, 4.47);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0].originalItemId, lineIds[0]);
    EXPECT_EQ(r.lines[0].productName, "Tea");
    ASSERT_EQ(r.invoiceLines.size(), 2) << "every line of the returned invoice";
    EXPECT_EQ(r.invoiceLines[1].productName, "Cup");
    // Quantities are looked up by the invoice line's id; a line with nothing returned, like the
    // cup, answers 0.
    EXPECT_DOUBLE_EQ(r.returnedQuantity(lineIds[0]), 1);
    EXPECT_DOUBLE_EQ(r.returnedQuantity(lineIds[1]), 0);

    // The papers' figures are the kept ones.
    const ReturnFigures f = ReturnFigures::ofReturn(r);
    EXPECT_DOUBLE_EQ(f.finalAmount, r.finalReturnAmount);
    ASSERT_EQ(printReturnInvoice(r), "");
    // tagsOf walks the decoded bytes as tag, length, value. Tag 4 carries the final amount and tag
    // 5 the tax.
    const QMap<int, QString> invoiceTags = tagsOf(symbolOf(out->shares.last().pdf, "qrcode"));
    EXPECT_EQ(invoiceTags.value(4), Print::money(r.finalReturnAmount));
    EXPECT_EQ(invoiceTags.value(5), Print::money(f.tax));
    ASSERT_EQ(printReturnDetails(r), "");
    const QString details = lastText();
    EXPECT_TRUE(details.contains(Print::money(r.finalReturnAmount))) << details.toStdString();
    EXPECT_TRUE(details.contains(Print::money(f.tax))) << details.toStdString();
    EXPECT_TRUE(details.contains("kept note")) << details.toStdString();
    // Compares the whole tag map, so a tag that differed between the two papers, not just an
    // amount, would fail here.
    EXPECT_EQ(tagsOf(symbolOf(out->shares.last().pdf, "qrcode")), invoiceTags);

    // No such return: no record.
    EXPECT_FALSE(LocalSavedReturn::load(ReturnSide::Sales, "999999").has_value());
}

TEST_F(SavedReturnRecordTest, TheServersDetailsReadStrictlyIntoTheSameRecord) {
    // Numbers arrive as text and must be parsed: a subtotal of 100 at 15 % gives the final 115.
    const QVariantMap info{{"id", "9"},
                           {"created_at", "2025-03-01 10:00:00"},
                           {"original_invoice_number", "41"},
                           {"total_return_amount", "100"},
                           {"tax_return_percent", "15"},
                           {"final_return_amount", "115"},
                           {"refund_method", QStringLiteral("رصيد عميل")},
                           {"return_reason", QVariant()}};
    const QVariantList lines{QVariantMap{{"original_item_id", "3"}, {"product_name", "Tea"}, {"unit", "box"},
                                         {"return_quantity", "2"}, {"unit_price", "50"}, {"return_amount", "100"}}};
    const SavedReturnRead read = SavedReturn::fromServerDetails(false, {{"return_info", info}, {"return_details", lines}});
    ASSERT_TRUE(read.record.has_value()) << read.error.toStdString();
    const SavedReturn& r = *read.record;
    EXPECT_EQ(r.id, 9);
    EXPECT_EQ(r.originalInvoiceNumber, 41);
    EXPECT_DOUBLE_EQ(r.totalReturnAmount, 100);
    EXPECT_DOUBLE_EQ(r.finalReturnAmount, 115);
    EXPECT_TRUE(r.amountsAsSent);
    EXPECT_TRUE(r.returnReason.isNull()) << "a null choice stays unset";
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0].originalItemId, 3);
    EXPECT_DOUBLE_EQ(r.lines[0].returnQuantity, 2);
    EXPECT_DOUBLE_EQ(r.lines[0].returnAmount, 100);

    // What the details printout refuses, with why.
    struct Case {
        const char* name;
        const char* key;
        QVariant value;
        const char* error;
    };
    // Each case replaces one field of the good answer. A null rate is refused, although the null
    // return reason above was accepted.
    const QList<Case> cases{
        {"no return", "id", QVariant(), "Return invoice not found"},
        {"subtotal no number", "total_return_amount", "abc", "The return's amounts cannot be read"},
        {"rate missing", "tax_return_percent", QVariant(), "The return's amounts cannot be read"},
        {"date no time", "created_at", "yesterday", "The return's date cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps an earlier case's broken field from causing the refusal.
        QVariantMap broken = info;
        broken.insert(QString::fromLatin1(c.key), c.value);
        // The lines are left out as well, so comparing the error text is what ties the refusal to
        // the broken field.
        const SavedReturnRead refused = SavedReturn::fromServerDetails(false, {{"return_info", broken}});
        EXPECT_FALSE(refused.record.has_value());
        EXPECT_EQ(refused.error, QString::fromUtf8(c.error));
    }
}

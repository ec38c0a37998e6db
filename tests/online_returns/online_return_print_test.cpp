/*
 * Runs returns through the entry controllers up to the output step and reads the resulting PDFs
 * back: their text, their barcodes and their page width. The preferences set beforehand decide
 * whether a document is shared as a file, offered in the print dialog or sent straight to a
 * printer. The fixture's output object records what it is handed, and printed() picks the PDF out
 * of those records. They pile up within a test, so the order of prints inside one test matters.
 */
#include "online_returns_fixture.h"

#include <QPdfDocument>
#include <QBuffer>
#include <QRegularExpression>

namespace {

// Makes text taken from a PDF comparable with plain strings. NFKC turns presentation forms, such
// as joined Arabic glyphs or the "fi" ligature, back into ordinary letters. The removed characters
// are invisible direction marks that would otherwise split a match.
QString flat(QString s) {
    s = s.normalized(QString::NormalizationForm_KC);
    for (const QChar c : {QChar(0x202A), QChar(0x202B), QChar(0x202C), QChar(0x202D), QChar(0x202E), QChar(0x2066),
                          QChar(0x2067), QChar(0x2068), QChar(0x2069)})
        s.remove(c);
    return s;
}

}  // namespace

class OnlineReturnPrintTest : public OnlineReturnsTest {
protected:
    // Stores a return of the lines picked by pick() and prints it.
    QByteArray printed(bool purchases, const QJsonObject& reply, const std::function<void(ReturnEntryController&)>& pick,
                       const QString& returnId = "57") {
        // Empty bytes mean that the search or the output did not finish in time. The ASSERT macros
        // cannot be used here because they return without a value, so callers check the result for
        // emptiness.
        const ReturnSideCase side = kReturnSides[purchases ? 1 : 0];
        auto c = entry(purchases);
        if (!find(*c, side, reply)) return {};
        pick(*c);
        server->replyJsonWhen(side.path(), "return_items", {{"status", "success"}, {"return_invoice_id", returnId}});
        dialogs->clear();
        dialogs->setAutoAnswer(true);
        // Counts all three routes, since the preferences decide which one is used. Comparing with
        // the count from before keeps an earlier print in the same test from ending the wait at
        // once.
        const auto sent = [this] { return out->shares.size() + out->dialogs.size() + out->direct.size(); };
        const qsizetype before = sent();
        c->processReturn();
        // Waits for the form to be emptied as well, so the controller is not destroyed while the
        // return is still being closed.
        const bool done = waitFor([&] { return sent() > before && !c->invoice(); }, 8000);
        // Hands dialogs back to manual answers, so the setting does not leak into the rest of the
        // test.
        dialogs->setAutoAnswer(std::nullopt);
        if (!done) return {};
        // Direct prints win over shares, and shares over dialogs. A test may therefore go from the
        // dialog to direct printing, but after a share or a direct print a later dialog's PDF
        // would not be the one returned.
        if (!out->direct.isEmpty()) return out->direct.last().pdf;
        return out->dialogs.size() > 0 && out->shares.isEmpty() ? out->dialogs.last().pdf : out->shares.last().pdf;
    }
    // Three lines of 10.40, 12.00 and 9.00, the last without a unit. The name given fills both the
    // customer and the supplier field, so the same reply serves both sides.
    static QJsonObject smallInvoice(const QJsonValue& customer = QStringLiteral("Ali")) {
        QJsonObject r = invoiceReply(1.56, customer);
        r["items"] = QJsonArray{QJsonObject{{"id", 1}, {"product_name", "Tea"}, {"quantity", 2}, {"unit_price", 5.2},
                                            {"unit", "box"}, {"total_price", 10.4}},
                                QJsonObject{{"id", 2}, {"product_name", "Rice"}, {"quantity", 3}, {"unit_price", 4},
                                            {"unit", "kg"}, {"total_price", 12}},
                                QJsonObject{{"id", 3}, {"product_name", "Cup"}, {"quantity", 1}, {"unit_price", 9},
                                            {"total_price", 9}}};
        QJsonObject inv = r["invoice"].toObject();
        // Equal to the sum of the lines, which makes the prices count as being without tax.
        // toObject() gives a copy, so the changed invoice has to be put back into the reply.
        inv["total_amount"] = 31.4;
        r["invoice"] = inv;
        return r;
    }
};

TEST_F(OnlineReturnPrintTest, TheA4ReturnInvoiceIsTheFormWithTheServersCompany) {
    setLanguage("en");
    // Two Tea at 5.20 make 10.40, 15 % of that is 1.56, and together they are 11.96. These three
    // amounts are looked for in the text, and the last two again in the QR code.
    const QByteArray pdf = printed(false, smallInvoice(), [](ReturnEntryController& c) {
        c.addToReturn(c.invoiceItems().at(0));
        c.increaseReturnQuantity(1);
        c.notes = "damaged box";
    });
    ASSERT_FALSE(pdf.isEmpty());
    // The name is the document title followed directly by the return number, with no space
    // between.
    EXPECT_EQ(out->shares.last().name, "Sales Return Invoice57.pdf");
    const QString text = flat(PdfText::text(pdf));
    EXPECT_TRUE(text.contains("1.56")) << text.toStdString();
    EXPECT_TRUE(text.contains("11.96"));
    EXPECT_TRUE(text.contains("10.40"));
    // The label is escaped because it is translated text, and \s* allows for a gap that text
    // extraction may put before the colon.
    const QRegularExpression colon(QRegularExpression::escape(txt("490")) + "\\s*:");
    EXPECT_TRUE(text.contains(colon)) << "sales name the returned invoice with a colon";
    EXPECT_TRUE(text.contains("Navo Co"));
    EXPECT_TRUE(text.contains("damaged box"));
    // Every line of the invoice: the two left alone with 0 and 0.00.
    for (const char* name : {"Tea", "Rice", "Cup"}) EXPECT_TRUE(text.contains(name)) << name;
    EXPECT_TRUE(text.contains("0.00"));
    // The bar code carries the return's number, not the 41 of the invoice it belongs to.
    EXPECT_EQ(symbolOf(pdf, "code39"), "57");
    const QMap<int, QByteArray> tags = tagsOf(symbolOf(pdf, "qrcode"));
    // The seller as every code of the shop names it (its Arabic name), not the English paper's.
    EXPECT_EQ(QString::fromUtf8(tags.value(1)), QStringLiteral("شركة نافو"));
    EXPECT_EQ(tags.value(2), "300000000000003");
    EXPECT_TRUE(tags.value(3).endsWith('Z')) << tags.value(3).toStdString();
    EXPECT_EQ(tags.value(4), "11.96");
    EXPECT_EQ(tags.value(5), "1.56");

    // The purchases document: no colon after its label.
    const QByteArray purchases = printed(true, smallInvoice(), [](ReturnEntryController& c) {
        c.addToReturn(c.invoiceItems().at(1));
    });
    ASSERT_FALSE(purchases.isEmpty());
    EXPECT_EQ(out->shares.last().name, "Purchase Return Invoice57.pdf");
    EXPECT_FALSE(flat(PdfText::text(purchases)).contains(colon));

    // In Arabic the seller's name is counted in UTF-8 bytes, not letters.
    setLanguage("ar");
    const QByteArray arabic = printed(false, smallInvoice(), [](ReturnEntryController& c) {
        c.addToReturn(c.invoiceItems().at(0));
    });
    ASSERT_FALSE(arabic.isEmpty());
    const QMap<int, QByteArray> arabicTags = tagsOf(symbolOf(arabic, "qrcode"));
    // The name has 8 two-byte letters and a space, so its length must be given as 17. A count of 9
    // would cut the name short, and the tags after it would be read from the wrong place.
    EXPECT_EQ(QString::fromUtf8(arabicTags.value(1)), "شركة نافو");
    // One Tea this time: 5.20 + 0.78 tax = 5.98.
    EXPECT_EQ(arabicTags.value(4), "5.98");
}

TEST_F(OnlineReturnPrintTest, TheRollIsTheSettingsWidthAndKeepsFractions) {
    setLanguage("en");
    prefs().setString("paper_size", "حراري");
    prefs().setString("thermal_paper_size", "80mm");
    prefs().setBool("auto_print", true);
    QJsonObject reply = smallInvoice(QJsonValue::Null);
    QJsonObject inv = reply["invoice"].toObject();
    inv["total_amount"] = 31.4;
    reply["invoice"] = inv;
    QJsonArray items = reply["items"].toArray();
    // 2.5 kg sold: the tick gives 1 and the two steps give 2 and then 2.5, where a full step would
    // pass the sold quantity.
    items[1] = QJsonObject{{"id", 2}, {"product_name", "Rice"}, {"quantity", 2.5}, {"unit_price", 4}, {"unit", "kg"}};
    reply["items"] = items;
    const auto pick = [](ReturnEntryController& c) {
        c.addToReturn(c.invoiceItems().at(1));
        c.increaseReturnQuantity(2);
        c.increaseReturnQuantity(2);
    };
    ASSERT_FALSE(printed(false, reply, pick).isEmpty());
    ASSERT_EQ(out->dialogs.size(), 1);
    // 72 mm in points: 72 mm × 72 points per inch / 25.4 mm per inch is about 204.09.
    EXPECT_NEAR(out->dialogs.last().pagePoints.width(), 72 * 72 / 25.4, 0.01) << "the dialog is offered 72 mm";
    // Set although the recorder answers the dialog with a cancel by default. The second print
    // depends on it to skip the dialog.
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
    // Then straight to the default printer, on the same roll.
    out->installed = {{"Till", true}};
    const QByteArray pdf = printed(false, reply, pick);
    ASSERT_EQ(out->direct.size(), 1);
    EXPECT_EQ(out->direct.last().name, "Till");
    // Declared before the document, so the buffer outlives it; QPdfDocument reads from the device
    // it is given.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_NEAR(doc.pagePointSize(0).width(), 72 * 72 / 25.4, 0.01) << "the 80 mm roll's own page";
    const QString text = flat(PdfText::text(pdf));
    EXPECT_TRUE(text.contains("2.5")) << text.toStdString();
    EXPECT_TRUE(text.contains("+ Tax (15%)"));
    // The customer is null in this reply, so the fixture's default name must not turn up.
    EXPECT_FALSE(text.contains("Ali"));
}

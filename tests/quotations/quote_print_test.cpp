#include "core/functions/app_clock.h"
#include "online_quotes_fixture.h"
#include "quotations_fixture.h"

#include "documents/print/print_output.h"
#include "documents/quote_print/quote_document.h"
#include "support/pdf_text.h"

#include <QDate>

namespace {

// Keeps every document the print dialog was given, as PDF, and answers as told.
class QuotePrintRecorder : public PrintOutput {
public:
    void share(const QByteArray&, const QString&, Done done) override { done(PrintOutcome{}); }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        pdfs.append(document.toPdf());
        done(answer);
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }
    QList<QByteArray> pdfs;
    PrintOutcome answer = PrintOutcome{};
};

class LocalQuotePrintTest : public QuotationsTest {
protected:
    void SetUp() override {
        QuotationsTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage("en");
        recorder = new QuotePrintRecorder;
        Services::replaceNamed(QStringLiteral("PrintOutput"), recorder);
    }
    QuotePrintRecorder* recorder = nullptr;
};

TEST_F(LocalQuotePrintTest, AReprintReadsTheLinesAndPrintsPricesBeforeTax) {
    // Lines that sum to 115 against a subtotal of 100 at 15 %: stored with tax.
    QVariantList items{quoteItem(tea, "Green tea", 2, 23, "box"), quoteItem(cup, "Paper cup", 1, 69, "piece")};
    const QVariantMap r = LocalQuoteInvoiceData().createQuoteInvoice(QVariant(), "Sara", QVariant(), items, 100, 15, 0,
                                                                     15, 0, 115);
    const qint64 id = r.value("quote_id").toLongLong();
    run("UPDATE quote_invoices SET created_at = 'soon' WHERE id = ?", {id});
    QuoteRegisterController& c = makeController();
    ASSERT_TRUE(c.selectedQuote.has_value());
    // A header without its lines, as a list row gives it.
    QuoteInvoiceModel header = *c.selectedQuote;
    header.details.reset();
    c.reprintQuote(header);
    ASSERT_EQ(recorder->pdfs.size(), 1);
    EXPECT_FALSE(c.isLoading);
    const QString text = PdfText::text(recorder->pdfs.first());
    QString why;
    for (const QString& part : {QString("Quotation"), "No: " + QString::number(id),
                                "Date: " + AppClock::today().toString("yyyy-MM-dd"), QString("Sara")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_TRUE(PdfText::inOrder(text, {"Green tea", "Paper cup", "Subtotal"}, &why)) << why.toStdString();
    EXPECT_TRUE(text.contains("40.00")) << text.toStdString();   // 2 × 23 / 1.15
    EXPECT_TRUE(text.contains("60.00")) << text.toStdString();   // 69 / 1.15
    EXPECT_TRUE(text.contains("115.00")) << text.toStdString();
}

TEST_F(LocalQuotePrintTest, AFailedReprintSaysWhy) {
    quoteOf100();
    QuoteRegisterController& c = makeController();
    recorder->answer = PrintOutcome::failure("printer offline");
    dialogs->clear();
    c.reprintQuote(*c.selectedQuote);
    EXPECT_FALSE(c.isLoading);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, "printer offline");
    recorder->answer = PrintOutcome::cancel();
    c.reprintQuote(*c.selectedQuote);
    EXPECT_EQ(dialogs->count(), 1);  // closing the dialog is no failure
}

TEST(QuoteDocumentRules, DivisorAndDates) {
    QuoteInvoiceModel q;
    q.taxPercent = 15;
    q.totalAmount = 100;
    QuoteInvoiceDetailModel l;
    l.totalPrice = 105;  // below 1 + 15/200
    q.details = QList<QuoteInvoiceDetailModel>{l};
    EXPECT_DOUBLE_EQ(QuoteDocument::taxDivisor(q), 1);
    q.details->first().totalPrice = 115;
    EXPECT_DOUBLE_EQ(QuoteDocument::taxDivisor(q), 1.15);
    EXPECT_EQ(QuoteDocument::localDate(QString("words"), QDate(2026, 1, 2)), "2026-01-02");
    EXPECT_EQ(QuoteDocument::onlineDate(QString("words")), "");
    EXPECT_EQ(QuoteDocument::onlineDate(QString("2024-03-05 14:20:11")), "2024-03-05");
    EXPECT_EQ(QuoteDocument::displayDate(QString("2024-03-05T14:20:11.000")), "2024-03-05");
    EXPECT_EQ(QuoteDocument::displayDate(QString("words")), "words");
    EXPECT_EQ(QuoteDocument::displayDate(std::nullopt), "");
}

class OnlineQuotePrintTest : public OnlineQuotesTest {
protected:
    void SetUp() override {
        OnlineQuotesTest::SetUp();
        if (HasFatalFailure()) return;
        recorder = new QuotePrintRecorder;
        Services::replaceNamed(QStringLiteral("PrintOutput"), recorder);
    }
    QuotePrintRecorder* recorder = nullptr;
};

TEST_F(OnlineQuotePrintTest, AReprintFetchesTheLinesAndPrintsWithoutTheMissingLogo) {
    QJsonObject listed = quote(7);
    listed.insert("created_at", "not a date");
    listReply({listed});
    QJsonObject full = quote(7, QJsonValue(), "3", {line("Green tea", 2, 50)});
    full.insert("created_at", "not a date");
    detailsReply(full);
    QuoteRegisterController& c = makeController();
    ASSERT_TRUE(c.selectedQuote.has_value());
    c.reprintQuote(*c.selectedQuote);
    ASSERT_TRUE(waitFor([&] { return recorder->pdfs.size() == 1; }));
    EXPECT_EQ(to("/upload/logo/logo.png").size(), 1);
    const QString text = PdfText::text(recorder->pdfs.first());
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {"Oasis", "Quotation", "Green tea"}, &why)) << why.toStdString();
    EXPECT_TRUE(text.contains("Sara"));
    EXPECT_FALSE(text.contains("not a date"));
    EXPECT_TRUE(waitFor([&] { return !c.isLoading; }));
}

}  // namespace

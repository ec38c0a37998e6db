/*
 * Prints the register's list of purchase invoices into the recording output and checks the
 * resulting PDF on A4 and on the roll. Invoices are built from server-shaped fields, the print is
 * started with a callback and awaited, and the newest shared PDF is then read as text, as
 * positions of words or by its page size. Language and paper preferences carry over from one print
 * to the next within a test, so the order of the steps matters.
 */
#include "online_purchases_print/online_purchase_print_fixture.h"

// The online register's printed list, from whatever list the register shows.

namespace {

PurchaseInvoiceModel listed(qint64 id, const std::optional<QString>& supplier, double amount, const QString& method) {
    // The day is id % 9 + 1, which stays between 1 and 9 for these positive ids, so the fixed "0"
    // before it gives a valid date: id 12 becomes 2024-05-04 and id 11 becomes 2024-05-03.
    QVariantMap m{{"id", id}, {"created_at", "2024-05-0" + QString::number(id % 9 + 1) + "T10:00:00"},
                  {"final_amount", amount}, {"selected_payment_method", method}};
    // A missing supplier leaves the key out altogether instead of sending an empty name.
    if (supplier) m.insert("supplier_name", *supplier);
    return PurchaseInvoiceModel::fromJson(m);
}

}  // namespace

class OnlinePurchasesListPrintTest : public OnlinePurchasePrintTest {
protected:
    bool printList(const QList<PurchaseInvoiceModel>& list, const std::optional<CompanyInfoModel>& c = company(),
                   std::optional<QDateTime> from = std::nullopt, std::optional<QDateTime> to = std::nullopt) {
        // The end and the result are separate flags because a failed print calls back too. The
        // wait keeps these locals alive until then; a timeout is recorded as a failure and returns
        // false.
        bool over = false, printed = false;
        QObject receiver;
        OnlinePurchasesListPrint::print(list, from, to, c, &receiver, [&](bool ok) {
            over = true;
            printed = ok;
        });
        EXPECT_TRUE(waitFor([&] { return over; }, 8000));
        return printed;
    }
};

// The English A4: the columns from the left Number, Payment, Amount,
// Supplier, Date, "Not Specified" for a missing supplier, the plain amount,
// the sum right of "Subtotal", and the key's name with ".pdf" once more.
TEST_F(OnlinePurchasesListPrintTest, A4TableStandsFromTheLeftWithItsSumRightOfItsLabel) {
    setLanguage("en");
    const QList<PurchaseInvoiceModel> list{listed(12, QString("ABC Trading"), 115, "cash"),
                                           listed(11, std::nullopt, 20.5, "deferred")};
    ASSERT_TRUE(printList(list, company(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                          QDateTime(QDate(2024, 5, 31), QTime(0, 0))));
    // The two invoices are dated 4 and 3 May, so the first and the last of the month can only come
    // from the period.
    EXPECT_TRUE(textOf(lastPdf()).contains("2024-05-01") && textOf(lastPdf()).contains("2024-05-31")) << "the period";
    // Only one date: no period line.
    ASSERT_TRUE(printList(list, company(), QDateTime(QDate(2024, 5, 1), QTime(0, 0))));
    ASSERT_EQ(output->shares.size(), 2);
    EXPECT_EQ(output->shares.last().fileName, "Purchase_Invoices_List.pdf.pdf");
    const QByteArray pdf = lastPdf();
    const QString text = textOf(pdf);
    EXPECT_TRUE(text.contains("Not Specified")) << text.toStdString();
    EXPECT_TRUE(hasNumber(text, "115.00")) << text.toStdString();
    // The sum of both invoices, 115 + 20.5.
    EXPECT_TRUE(hasNumber(text, "135.50")) << text.toStdString();
    EXPECT_FALSE(text.contains("From")) << text.toStdString();
    const QStringList titles{"Number", "Payment", "Amount", "Supplier", "Date"};
    // Starts left of the page, so the first title passes and each later one must stand further
    // right than the one before it.
    double lastX = -1;
    for (const QString& t : titles) {
        const QRectF box = PdfText::boxOf(pdf, t);
        // A title that is not found has a null box whose centre would still compare as a number,
        // so the loop stops here instead.
        ASSERT_FALSE(box.isNull()) << t.toStdString();
        EXPECT_GT(box.center().x(), lastX) << t.toStdString();
        lastX = box.center().x();
    }
    const QRectF subtotal = PdfText::boxOf(pdf, "Subtotal");
    const QRectF amount = PdfText::boxOf(pdf, "Amount");
    // The label stands under Amount and the sum one column further right, under Supplier. The
    // tolerances leave room for texts of different width within a column.
    EXPECT_NEAR(subtotal.center().x(), amount.center().x(), 40);
    const QRectF sum = PdfText::boxOf(pdf, "135.50");
    ASSERT_FALSE(sum.isNull());
    EXPECT_NEAR(sum.center().x(), PdfText::boxOf(pdf, "Supplier").center().x(), 50);

    setLanguage("ar");
    ASSERT_TRUE(printList(list));
    EXPECT_EQ(output->shares.last().fileName, QStringLiteral("قائمة_بفواتير_المشتريات.pdf.pdf"));
    EXPECT_TRUE(textOf(lastPdf()).contains(QStringLiteral("غير محدد"))) << textOf(lastPdf()).toStdString();
}

// The roll: one entry per invoice, no supplier line without one, the count
// and the total; an empty list prints 0 and 0.00; no company record fails
// with the report's print error.
TEST_F(OnlinePurchasesListPrintTest, RollListsEntriesAndAnEmptyListPrintsZero) {
    setLanguage("en");
    setRoll("58mm");
    ASSERT_TRUE(printList({listed(12, QString("ABC Trading"), 115, "cash"), listed(11, std::nullopt, 20, "deferred")}));
    QString text = textOf(lastPdf());
    // On the roll the word belongs to an entry and is no column title, so two invoices with one
    // supplier between them show it once.
    EXPECT_EQ(text.count("Supplier"), 1) << text.toStdString();
    EXPECT_TRUE(hasNumber(text, "115.00"));
    EXPECT_TRUE(hasNumber(text, "135.00"));
    // 58 mm in points: 58 / 25.4 x 72 = 164.41.
    EXPECT_NEAR(PdfText::pageSizePoints(lastPdf()).width(), 164.41, 0.5);

    ASSERT_TRUE(printList({}));
    text = textOf(lastPdf());
    EXPECT_TRUE(PdfText::lineWith(text, "Invoices Count").contains("0")) << text.toStdString();
    // The digit border in hasNumber matters here, since an amount such as 20.00 would otherwise
    // pass as 0.00.
    EXPECT_TRUE(hasNumber(text, "0.00"));

    // Leaves the roll set above, so that the empty list is also printed on the sheet.
    prefs().setString("paper_size", "A4");
    ASSERT_TRUE(printList({}));
    EXPECT_TRUE(hasNumber(textOf(lastPdf()), "0.00"));

    dialogs->clear();
    const qsizetype shared = output->shares.size();
    // The list holds an invoice, so the missing company record is what makes this print fail.
    // Nothing may be shared and exactly one dialog is expected, which is why the dialogs are
    // cleared and the share count is taken first.
    EXPECT_FALSE(printList({listed(1, QString("A"), 1, "cash")}, std::nullopt));
    EXPECT_EQ(output->shares.size(), shared);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.message, txt("1012"));
}

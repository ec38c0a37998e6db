#include "einvoice/einvoice_fixture.h"

class BooksAddUp : public EInvoiceTest {
protected:
    static bool isNull(const QString& sql, const QVariantList& values = {}) {
        return value(QStringLiteral("SELECT (") + sql + QStringLiteral(") IS NULL"), values).toInt() == 1;
    }
};

// A reported invoice whose answer names no hash keeps the empty text as its
// hash and as the chain's previous hash, never NULL.
TEST_F(BooksAddUp, AHashlessSuccessStoresTheEmptyTextNotNull) {
    onboard();
    signing.answer("501", FakeSigningService::Answer::SuccessNoHash);
    ASSERT_TRUE(send(sale("501")).success);
    EXPECT_FALSE(isNull("SELECT invoiceHash FROM zatca_invoices WHERE invoiceId = '501'"));
    EXPECT_EQ(invoiceRow("501").value("invoiceHash").toString(), "");
    EXPECT_FALSE(isNull("SELECT lastPih FROM zatca_settings WHERE id = 1"));
    EXPECT_EQ(lastPih(), "");
}

// A queued invoice reported on its retry no longer shows its old failure;
// the queue's address is the non-empty parts of the national address.
TEST_F(BooksAddUp, ARetryThatSucceedsClearsTheOldFailure) {
    onboard();
    signing.answer("502", FakeSigningService::Answer::Refusal400);
    ZatcaSendInput in = sale("502");
    in.invoiceType = QStringLiteral("standard");
    in.customerStreet = QStringLiteral("King Fahd Rd");
    in.customerCity = QStringLiteral("Riyadh");
    in.customerPostal = QStringLiteral("12211");
    EXPECT_TRUE(send(in).addedToQueue);
    EXPECT_EQ(invoiceRow("502").value("errorMessage").toString(), FakeSigningService::messageFor("502"));
    EXPECT_EQ(queueRow("502").value("customerAddress").toString(), "King Fahd Rd, Riyadh");

    signing.answer("502", FakeSigningService::Answer::Success);
    EXPECT_EQ(runQueue().value("successful").toInt(), 1);
    EXPECT_EQ(invoiceRow("502").value("status").toString(), "sent");
    EXPECT_TRUE(invoiceRow("502").value("errorMessage").toString().isEmpty())
        << invoiceRow("502").value("errorMessage").toString().toStdString();
}

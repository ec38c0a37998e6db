/*
 * Loads the payment and receipt voucher registers from scripted replies and checks what their
 * tables show, how filters and search narrow them, and how deleting and reprinting behave. A
 * register keeps the loaded vouchers in allVouchers, and filters and search decide which of them
 * shownVouchers returns; a successful delete takes a row out of the first and resets the second.
 * The rows served are uneven on purpose of the checks: ids and amounts come as numbers or text,
 * and the third row lacks most fields. Replies must be scripted before onInit, which sends the
 * list request.
 */
#include "online_vouchers_fixture.h"

#include "core/table/kit_table_model.h"
#include "support/route_binding.h"

namespace {

const QString kPaymentList = QStringLiteral("/treasury_and_bank/view_payment_vouchers.php");
const QString kReceiptList = QStringLiteral("/treasury_and_bank/view_receipt_vouchers.php");
const QString kPaymentDelete = QStringLiteral("/treasury_and_bank/delete_payment_voucher.php");
const QString kReceiptDelete = QStringLiteral("/treasury_and_bank/delete_receipt_voucher.php");

// Builds on the form tests' fixture and adds list and delete replies, so a test needs to script
// just the reply it wants to differ.
class OnlineVoucherListsTest : public OnlineVoucherFormsTest {
protected:
    void SetUp() override {
        OnlineVoucherFormsTest::SetUp();
        setLanguage(QStringLiteral("en"));
        // The same rows serve both registers, so those that name a party carry both sides:
        // payment_to with payee_name for payments, payment_from with payer_name for receipts. Row
        // 2 has an unreadable amount, and row 3 has no number, date, method, branch or name.
        const QJsonArray rows{
            QJsonObject{{"id", 1}, {"branch_id", "3"}, {"voucher_number", "PV-1"}, {"voucher_date", "2026-12-01 10:20:00"},
                        {"amount", 250.5}, {"payment_method", "cash"}, {"treasury_id", "1"}, {"payment_to", "expense"},
                        {"payment_from", "customer"}, {"expense_type", "Rent"}, {"payee_name", "Landlord"}, {"payer_name", "Ali"}},
            QJsonObject{{"id", "2"}, {"branch_id", "9"}, {"voucher_number", "PV-2"}, {"voucher_date", "17/12/2026"}, {"amount", "abc"},
                        {"payment_method", "transfer"}, {"payment_to", "supplier"}, {"payment_from", "employee"},
                        {"payee_name", "Sami"}, {"payer_name", "Huda"}, {"expense_type", "x"}},
            QJsonObject{{"id", 3}, {"amount", "12"}, {"payment_to", "other"}, {"payment_from", "other"}}};
        server->replyJson(kPaymentList, {{"status", "success"}, {"data", rows}});
        server->replyJson(kReceiptList, {{"status", "success"}, {"data", rows}});
        server->replyJson(kPaymentDelete, {{"status", "success"}});
        server->replyJson(kReceiptDelete, {{"status", "success"}});
    }

    template <class C>
    std::unique_ptr<C> openList() {
        auto c = std::make_unique<C>();
        c->onInit();
        C* raw = c.get();
        // An ASSERT cannot be used in a function that returns a value, so a list that fails to
        // load is reported here and the test carries on with the register as it is.
        EXPECT_TRUE(waitFor([raw] { return raw->statusRequest() == StatusRequest::success; }));
        return c;
    }
    // Gives a row's display texts in column order, so the tests address cells by position; a
    // column added or moved shifts their indexes.
    static QStringList cellTexts(const VoucherRegisterController& c, int row) {
        QStringList out;
        const KitTableModel* m = c.tableModel();
        for (int col = 0; col < m->columnCount(); ++col) out << m->data(m->index(row, col), Qt::DisplayRole).toString();
        return out;
    }
    // Reads the shown vouchers, not all of them. toString makes the numeric ids 1 and 3 and the
    // text id "2" comparable.
    static QStringList ids(const VoucherRegisterController& c) {
        QStringList out;
        for (const QVariantMap& v : c.shownVouchers()) out << v.value(QStringLiteral("id")).toString();
        return out;
    }
};

TEST_F(OnlineVoucherListsTest, RowsShowTheServersValuesReadTolerantly) {
    auto c = openList<OnlinePaymentVoucherRegister>();
    EXPECT_EQ(to(kPaymentList).first().form.value("branch_id"), "3");
    EXPECT_EQ(to(kPaymentList).first().form.value("user_type"), "admin");
    ASSERT_EQ(c->tableModel()->rowCount(), 3);
    const QStringList first = cellTexts(*c, 0);
    // The time is cut off a date the register can read, and 250.5 is padded to two decimals.
    EXPECT_EQ(first.mid(0, 3), (QStringList{"PV-1", "2026-12-01", "250.50"}));
    EXPECT_EQ(first[3], txt("2116"));
    EXPECT_EQ(first[4], txt("1051") + " Rent");
    EXPECT_EQ(first[6], QStringLiteral("A"));  // administrators see the branch
    const QStringList second = cellTexts(*c, 1);
    // A date in another form is shown as it came, and the amount "abc" becomes a plain "0" instead
    // of dropping the row.
    EXPECT_EQ(second.mid(0, 3), (QStringList{"PV-2", "17/12/2026", "0"}));
    EXPECT_EQ(second[3], txt("2117"));  // any method but "cash" is a bank
    // This row also has an expense_type, "x", but the type is added just for expenses, as in
    // "Rent" above.
    EXPECT_EQ(second[4], txt("122"));
    EXPECT_EQ(second[6], QStringLiteral("9"));  // a branch missing from the list shows its id
    const QStringList third = cellTexts(*c, 2);
    EXPECT_EQ(third[0], QStringLiteral("-"));
    // A missing method counts as not "cash", so it gets the bank label as well.
    EXPECT_EQ(third[3], txt("2117"));
    // A row with no branch at all gets a stock text, unlike row 2, whose unknown branch shows as
    // its id.
    EXPECT_EQ(third[6], txt("457"));
}

TEST_F(OnlineVoucherListsTest, FiltersNarrowAndADeleteShowsEveryRemainingRowWithTheFiltersKept) {
    auto c = openList<OnlineReceiptVoucherRegister>();
    c->applyPaymentMethodFilter(QStringLiteral("cash"));
    c->applyPaymentFromFilter(QStringLiteral("customer"));
    EXPECT_EQ(ids(*c), QStringList{"1"});
    c->applyPaymentFromFilter(QStringLiteral("employee"));
    // The filters work together: the one employee row was paid by "transfer", so cash and employee
    // leave nothing.
    EXPECT_TRUE(ids(*c).isEmpty());
    c->applyPaymentMethodFilter(QStringLiteral("all"));
    c->applyBranchFilter(QStringLiteral("9"));
    // Employee is still set from before, and row 2 meets both that and branch 9.
    EXPECT_EQ(ids(*c), QStringList{"2"});
    c->deleteVoucher(QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return c->allVouchers().size() == 2; }));
    // The whole body is compared, so the delete sends the id and nothing else.
    EXPECT_EQ(to(kReceiptDelete).first().body, QByteArray("id=2"));
    // Neither row is from an employee or in branch 9, yet both are shown: after a delete the list
    // starts again from all remaining vouchers, while the filter choices stay set, as the next two
    // checks confirm.
    EXPECT_EQ(ids(*c), (QStringList{"1", "3"}));
    EXPECT_EQ(c->partyFilter(), QStringLiteral("employee"));
    EXPECT_EQ(c->branchFilter(), QStringLiteral("9"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("2048"));
    c->clearFilters();
    EXPECT_EQ(c->paymentMethodFilter(), QStringLiteral("all"));
    EXPECT_EQ(ids(*c), (QStringList{"1", "3"}));
}

// Case does not matter for either field: "pv-2" finds the number PV-2 and "LAND" finds the payee
// Landlord. Row 3 has neither field and must simply not match.
TEST_F(OnlineVoucherListsTest, SearchMatchesNumberOrNameAndPassesOverVouchersWithoutThem) {
    auto c = openList<OnlinePaymentVoucherRegister>();
    c->search(QStringLiteral("pv-2"));
    EXPECT_EQ(ids(*c), QStringList{"2"});
    // The search starts from all vouchers, not from the last result; otherwise row 1 could not be
    // found after the search that left row 2.
    c->search(QStringLiteral("LAND"));
    EXPECT_EQ(ids(*c), QStringList{"1"});
    c->search(QString());
    EXPECT_EQ(ids(*c).size(), 3);
}

// Covers replies that are not clean JSON. Text before the JSON is skipped, a page or a cut reply
// is a server error with no rows, and "empty" is a status of its own.
TEST_F(OnlineVoucherListsTest, ListsAreReadFromTheirBytesWhateverComesAround) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        StatusRequest status;
        int rows;
    };
    // The values are of mixed types because they are kept in text form: 12.0 reads back as "12",
    // true as "1" and a nested object as compact JSON.
    const QJsonObject two{{"status", "success"},
                          {"data", QJsonArray{QJsonObject{{"id", 1}, {"voucher_number", "PV-1"}, {"amount", 12.0}, {"flag", true},
                                                          {"extra", QJsonObject{{"a", 1}}}},
                                              QJsonObject{{"id", 2}, {"voucher_number", "PV-\"2\""}}}}};
    const QList<Case> cases{
        {"a notice before the JSON", [&](FakeCompanyServer& s) { s.replyJson(kPaymentList, two, "Notice: x\n"); }, StatusRequest::success, 2},
        {"an HTML page", [](FakeCompanyServer& s) { s.replyHtmlError(kPaymentList); }, StatusRequest::serverException, 0},
        {"cut short", [](FakeCompanyServer& s) { s.replyRaw(kPaymentList, "{\"status\":\"success\",\"data\":[{\"id\":1"); },
         StatusRequest::serverException, 0},
        {"empty", [](FakeCompanyServer& s) { s.replyJson(kPaymentList, {{"status", "empty"}}); }, StatusRequest::empty, 0},
    };
    for (const Case& k : cases) {
        k.script(*server);
        // openList expects success, which three of the four cases do not reach, so the register is
        // made by hand.
        OnlinePaymentVoucherRegister c;
        c.onInit();
        // Waits for any final status, so a wrong one fails the comparison below with its case name
        // instead of running out the wait.
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::none && c.statusRequest() != StatusRequest::loading; })) << k.name;
        EXPECT_EQ(c.statusRequest(), k.status) << k.name;
        ASSERT_EQ(c.tableModel()->rowCount(), k.rows) << k.name;
        if (k.rows == 2) {
            const QList<QVariantMap> all = c.allVouchers();
            EXPECT_EQ(all[0].value("amount").toString(), QStringLiteral("12")) << k.name;
            EXPECT_EQ(all[0].value("flag").toString(), QStringLiteral("1")) << k.name;
            EXPECT_EQ(all[0].value("extra").toString(), QStringLiteral("{\"a\":1}")) << k.name;
            EXPECT_EQ(all[1].value("voucher_number").toString(), QStringLiteral("PV-\"2\"")) << k.name;
            // A missing amount stays invalid in the stored voucher, so it can be told from a real
            // zero.
            EXPECT_FALSE(all[1].value("amount").isValid()) << k.name;
        }
    }
}

TEST_F(OnlineVoucherListsTest, FailedDeletesSayWhyAndRemoveNothing) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        QString expected;
    };
    const QList<Case> cases{
        {"refusal with message", [](FakeCompanyServer& s) { s.replyJson(kPaymentDelete, {{"status", "fail"}, {"message", "linked"}}); },
         QStringLiteral("linked")},
        {"refusal without message", [](FakeCompanyServer& s) { s.replyJson(kPaymentDelete, {{"status", "fail"}}); }, txt("716")},
        {"no reply", [](FakeCompanyServer& s) { s.replyStatus(kPaymentDelete, 500); }, txt("479")},
    };
    // One register serves all the cases, which works because a failed delete leaves its three
    // vouchers in place.
    auto c = openList<OnlinePaymentVoucherRegister>();
    for (const Case& k : cases) {
        k.script(*server);
        dialogs->clear();
        c->deleteVoucher(QStringLiteral("1"));
        // deleteVoucher asks for no confirmation itself, so the single dialog is the error.
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; })) << k.name;
        EXPECT_EQ(dialogs->lastRequest().title, txt("105")) << k.name;
        EXPECT_EQ(dialogs->lastRequest().message, k.expected) << k.name;
        EXPECT_EQ(c->allVouchers().size(), 3) << k.name;
    }
}

TEST_F(OnlineVoucherListsTest, OnlyAdministratorsAndAccountantsMayDelete) {
    auto c = openList<OnlinePaymentVoucherRegister>();
    // The role changes after the list was opened as administrator, so the delete has to go by the
    // current role.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    dialogs->clear();
    // The refusal is raised inside the call, before any request, so it is checked without waiting.
    c->deleteVoucher(QStringLiteral("1"));
    EXPECT_EQ(dialogs->count(), 1);
    EXPECT_EQ(to(kPaymentDelete).size(), 0);
    EXPECT_EQ(c->allVouchers().size(), 3);
}

// Prints the same row twice, first answering "Skip" and then A4, to show that the row is marked
// while it prints and released afterwards.
TEST_F(OnlineVoucherListsTest, ReprintMarksOnlyItsRowAndPrintsWithTheFormsNames) {
    auto* printer = recordPrints();
    auto c = openList<OnlinePaymentVoucherRegister>();
    bindAsRoute(QStringLiteral("/online-payment-voucher-view"), {QStringLiteral("PaymentVoucherFormController")});
    QStringList asked;
    c->setPaperAsker([&asked](const QString& number, VoucherRegisterController::PaperAnswer answer) {
        asked << number;
        // The number was added just before, so a size of 1 means the first question. An empty
        // optional stands for "Skip".
        answer(asked.size() == 1 ? std::nullopt : std::optional<QString>(QStringLiteral("A4")));
    });
    c->printVoucherFromModel(c->shownVouchers()[0]);  // "Skip"
    // The asker answers within the call, so a skipped print has already left the row unmarked.
    EXPECT_TRUE(c->printingVoucherId().isEmpty());
    EXPECT_EQ(printer->shares.size() + printer->dialogPrints.size(), 0);
    c->printVoucherFromModel(c->shownVouchers()[0]);
    // This must be read before the next wait: the mark is there while the print runs and is
    // cleared when it ends.
    EXPECT_EQ(c->printingVoucherId(), QStringLiteral("1"));
    ASSERT_TRUE(waitFor([&] { return c->printingVoucherId().isEmpty(); }));
    EXPECT_EQ(asked, (QStringList{"PV-1", "PV-1"}));
    ASSERT_EQ(printer->shares.size() + printer->dialogPrints.size(), 1);
    const QByteArray pdf = printer->shares.isEmpty() ? printer->dialogPrints.first().pdf : printer->shares.first().pdf;
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("PV-1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rent"))) << text.toStdString();
    EXPECT_EQ(dialogs->count(), 0);
}

}  // namespace

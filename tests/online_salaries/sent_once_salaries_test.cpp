// A deduction and a salary payment whose reply was lost, sent again as the
// user would. The deduction is found on the deductions' list, whatever the
// server's clock; a payment, of which the server keeps no list the till can
// read, is never sent again without the user's word.
#include "online_salaries_fixture.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/localization/my_translation.h"
#include "support/sent_once_table.h"

class SentOnce : public OnlineSalariesTest {
protected:
    void SetUp() override {
        OnlineSalariesTest::SetUp();
        setLanguage(QStringLiteral("en"));
    }
    bool shownSince(DialogPresenter::Kind kind) const {
        for (int i = shownBefore; i < dialogs->count(); ++i)
            if (dialogs->shown()[i].request.kind == kind) return true;
        return false;
    }
    std::unique_ptr<SalaryControllerImp> c;
    int shownBefore = 0;
};

// 250.00 for lateness from employee 7's salary of January.
TEST_F(SentOnce, ADeductionWhoseAddLostItsReplyIsKeptOnce) {
    dialogs->setAutoAnswer(true);
    const auto face = [](const FakeCompanyServer::Request& r) {
        QJsonObject row;
        for (const char* key : {"employee_id", "deduction_type_id", "deduction_amount", "deduction_reason", "salary_month",
                                "salary_year"})
            row.insert(key, r.form.value(key));
        return row;
    };
    // One address: the add carries the amount, the look-up the user's type.
    FakeDocumentBook::Kind book{kDeductions, kDeductions, QString(), QString(), {}, face};
    book.addField = QStringLiteral("deduction_amount");
    book.listField = QStringLiteral("user_type");
    SentOnceDoc doc{"deduction",
                    book,
                    [this] { c = opened(); },
                    [this] {
                        shownBefore = dialogs->count();
                        c->addEmployeeDeduction({{"employee_id", "7"}, {"deduction_type_id", "3"},
                                                 {"deduction_amount", "250"}, {"deduction_reason", "late"},
                                                 {"salary_month", "1"}, {"salary_year", "2027"}});
                    },
                    [this] { return c->statusRequest != StatusRequest::loading && dialogs->count() > shownBefore; },
                    [this] { return shownSince(DialogPresenter::Kind::Success); },
                    {},
                    [this] { c.reset(); }};
    doc.namesNoNumber = true;
    qint64 first = 600;
    runSentOnce(doc, *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}

// A payment whose reply was lost after the server kept it: the next press
// asks, with no default, and a cancel sends nothing; a payment that never
// reached the server goes again at once.
TEST_F(SentOnce, ASalaryPaymentWhoseReplyWasLostIsAskedAboutBeforeItIsSentAgain) {
    c = opened();
    const auto pays = [this] { return server->count(kPay); };
    dialogs->setAutoAnswer(std::nullopt);
    server->dropAfterReading(kPay);
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }, 8000));
    EXPECT_EQ(dialogs->lastRequest().message, SentOnceKinds::salaryPayment().unreadText(OnlineSaleGuard::Outcome{}));
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_EQ(pays(), 1);

    server->replyJson(kPay, {{"status", "success"}, {"payment_amount", 100}, {"total_paid", 1600},
                             {"remaining_balance", 1400}, {"payment_status", "partial"}});
    // The server kept the lost payment: the rows behind the question are
    // read before it shows, and show it.
    rows({row(11, 7, "E007", QStringLiteral("أحمد"), "Ahmed ALI", month, year, "3000", "1600", "1400", "partial")});
    const int listed = server->count(kSalaries);
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_GT(server->count(kSalaries), listed);
    ASSERT_EQ(c->salariesList.size(), 1);
    EXPECT_EQ(SalaryValues::number(c->salariesList.first().paidAmount), 1600);
    const DialogPresenter::Request asked = dialogs->lastRequest();
    EXPECT_EQ(asked.id, QStringLiteral("sale_retry_unchecked"));
    EXPECT_TRUE(asked.noDefault);
    EXPECT_TRUE(asked.message.contains(QStringLiteral("salary payment"))) << asked.message.toStdString();
    ASSERT_TRUE(dialogs->answer(false));
    waitFor([&] { return c->statusRequest != StatusRequest::loading; });
    EXPECT_EQ(pays(), 1);
    EXPECT_NE(c->statusRequest, StatusRequest::loading);

    // Asked again, the user's word sends it as a new payment.
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 3; }));
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return pays() == 2 && dialogs->count() >= 4; }, 8000));
    EXPECT_EQ(dialogs->shown()[3].request.kind, DialogPresenter::Kind::Success);
}

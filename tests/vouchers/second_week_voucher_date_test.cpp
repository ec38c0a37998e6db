// A voucher dated back is booked on its own day: typed on the last day of
// the year for a day in November, its entry falls in November, and once
// November is closed the same voucher is refused in November's name.
#include "app/app_navigator.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "screen/local_screen/vouchers/local_payment_voucher_add.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_add.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/test_clock.h"
#include "support/window_input.h"
#include "vouchers_fixture.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SecondWeek : public VoucherFormsWindowTest {
protected:
    // A period's refusal as the user reads it, for the period that holds day.
    static QString refusalOf(const QString& day) {
        QSqlQuery p = run(QStringLiteral("SELECT period_name, start_date, end_date FROM accounting_periods "
                                         "WHERE ? BETWEEN start_date AND end_date"),
                          {day});
        if (!p.next()) return {};
        const QString text = ClosedPeriodGuard::refusalText(p.value(0).toString(), p.value(1).toString(),
                                                            p.value(2).toString(), QStringLiteral("closed"));
        p.finish();
        return text;
    }
};

TEST_F(SecondWeek, ABackDatedVoucherIsBookedOnItsOwnDayAndItsClosedPeriodRefusesIt) {
    const TestClock::At typedOn(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    const QDate dated(2026, 11, 15);
    ShopSql::periodsFor(dated);
    cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    customer(QStringLiteral("Client"));
    supplier(QStringLiteral("Acme"));

    struct Case {
        const char* name;
        QString route;
        QString table;
        QString referenceType;
        QString party;
        int amountField;  // the amount's place among the form's text fields
    };
    const QList<Case> cases{
        {"receipt", QStringLiteral("/local-receipt-voucher-add"), QStringLiteral("receipt_vouchers"),
         QStringLiteral("receipt_voucher"), QStringLiteral("Client"), 2},
        {"payment", QStringLiteral("/local-payment-voucher-add"), QStringLiteral("payment_vouchers"),
         QStringLiteral("payment_voucher"), QStringLiteral("Acme"), 3},
    };
    // Fills the form through the window and presses Add; true when the
    // voucher was saved and its paper question answered.
    const auto enter = [&](const Case& k) -> bool {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(k.route);
        QWidget* page = k.route.contains(QLatin1String("receipt"))
                            ? static_cast<QWidget*>(window->page<LocalReceiptVoucherAdd>())
                            : static_cast<QWidget*>(window->page<LocalPaymentVoucherAdd>());
        FormScreen* form = page ? page->findChild<FormScreen*>() : nullptr;
        if (!form) return false;
        DateField* date = form->findChildren<DateField*>().value(0);
        if (!WindowInput::pickDate(date, dated)) return false;
        if (!WindowInput::chooseText(page->findChild<DropdownField*>(QStringLiteral("voucherPartyField"))->comboBox(),
                                     k.party))
            return false;
        typeInto(form->textFields().value(k.amountField)->lineEdit(), QStringLiteral("25"));
        WindowInput::scrollTo(form->submitButton());
        dialogs->clear();
        WindowInput::click(form->submitButton());
        if (!waitFor([] { return paperDialog() != nullptr; }, 3000)) return false;
        WindowInput::click(paperDialog()->findChild<QPushButton*>(QStringLiteral("paperSkip")));
        return waitFor([this] { return !window->nav()->currentRoute().endsWith(QLatin1String("-add")); }, 3000);
    };

    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(enter(k)) << dialogs->lastRequest().message.toStdString();
        ASSERT_EQ(count(k.table), 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT substr(voucher_date, 1, 10) FROM %1").arg(k.table)).toString(),
                  QStringLiteral("2026-11-15"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT entry_date FROM journal_entries WHERE reference_type = ?"),
                         {k.referenceType})
                      .toString(),
                  QStringLiteral("2026-11-15"))
            << "the entry falls in the voucher's period, not on the day it was typed";
        window.reset();
    }

    // November closed: a voucher dated in it is refused, naming November,
    // and neither it nor an entry is kept.
    ASSERT_EQ(run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE ? BETWEEN start_date AND end_date"),
                  {dated.toString(Qt::ISODate)})
                  .numRowsAffected(),
              1);
    ClosedPeriodGuard::install(SqliteService::db());
    const QString named = refusalOf(dated.toString(Qt::ISODate));
    ASSERT_FALSE(named.isEmpty());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(enter(k));
        EXPECT_TRUE(dialogs->lastRequest().message.contains(named)) << dialogs->lastRequest().message.toStdString();
        EXPECT_EQ(count(k.table), 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = ?"), {k.referenceType})
                      .toInt(),
                  1);
        window.reset();
    }
}

}  // namespace

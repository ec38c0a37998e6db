// The retry after a lost reply, for the sale, the purchase and the
// quotation, against a server that keeps its documents: a row the retry
// cannot tell from an earlier document of this till or from another till's
// is asked about with what is known of it, never decided silently; and the
// question says how the last attempt ended.
#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/functions/app_clock.h"
#include "online_pos/retry_tills.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"
#include "support/window_input.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/sales_bottom_bar.h"

class SecondWeek : public RetryTillsTest {};

namespace {

// (a) The server, restored from a backup, gives the till's new document the
// number its identical earlier one had, and the reply is lost; the list's
// newest number is below the till's newest: the row may be either, so the
// retry asks (naming the number the till held) and posts
// nothing; the till's answer takes the row as its own.
// (b) Another till's identical document, stored 25 s before ours, while ours
// was lost before the server kept it: the retry asks, says when each was
// made and that another till may have made it, and the answer "new" posts
// ours once.
// (c) The same, with a list that names each row's maker: another user's
// device made it, so it is not offered and ours is posted once.
TEST_F(SecondWeek, ARetryNeverPostsTwiceNorTakesARowThatIsNotItsOwn) {
    qint64 first = 100;
    for (const auto& make : tills()) {
        first += 100;
        const Till t = make();
        SCOPED_TRACE(t.name);
        {
            SCOPED_TRACE("renumbered: the row may be the earlier document or this attempt");
            FakeDocumentBook book(*server, t.book, first);
            ASSERT_TRUE(soldOnce(t, book, 40));
            const QString number = renumberedAndLost(t, book, first, 40);
            ASSERT_FALSE(number.isEmpty());

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted) << "posted a second time";
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const QString told = dialogs->lastRequest().message;
            EXPECT_EQ(dialogs->lastRequest().confirmText, t.confirm.arg(number));
            EXPECT_TRUE(told.startsWith("The server did not answer the last attempt.")) << told.toStdString();
            EXPECT_TRUE(told.contains("given that number before")) << told.toStdString();
            EXPECT_FALSE(told.contains("time zone")) << told.toStdString();
            dialogs->answer(true);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted);
            EXPECT_EQ(book.stored().size(), 1);
        }
        {
            SCOPED_TRACE("another till's identical document, 25 s before ours, which was lost unstored");
            FakeDocumentBook book(*server, t.book, first + 10);
            book.dropNextUnstored();
            t.ringUp(11.5);
            ASSERT_TRUE(saved(t));
            ASSERT_TRUE(book.stored().isEmpty());
            ASSERT_EQ(t.lines(), 1);
            const QString theirs = book.storeFromAnotherTill(anotherTillsCopy(t), AppClock::now().addSecs(-25));

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted);
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const QString told = dialogs->lastRequest().message;
            EXPECT_FALSE(told.contains("since then")) << told.toStdString();
            EXPECT_TRUE(told.contains("may have made it")) << told.toStdString();
            EXPECT_TRUE(told.contains(book.stored().first().value("created_at").toString())) << told.toStdString();
            dialogs->answer(false);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted + 1);
            ASSERT_EQ(book.stored().size(), 2);
            EXPECT_EQ(book.stored().first().value("id").toString(), theirs);
        }
        {
            SCOPED_TRACE("the list names another user's device as the maker");
            FakeDocumentBook book(*server, t.book, first + 20);
            book.listMakers(kDevice);
            book.dropNextUnstored();
            t.ringUp(13);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(t.lines(), 1);
            book.storeFromAnotherTill(anotherTillsCopy(t, {{"user_id", "12"}, {"device_id", "desktop_till_two"}}),
                                      AppClock::now().addSecs(-25));

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_FALSE(shownId(QStringLiteral("sale_retry_match"))) << dialogs->lastRequest().message.toStdString();
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted + 1);
            ASSERT_EQ(book.stored().size(), 2);
            EXPECT_EQ(book.stored().last().value("device_id").toString(), kDevice);
        }
    }
}

// The server stored the document and answered HTTP 500 with a page that is
// no reply: the retry's question says, in either language, that the server
// answered with that status, not that it did not answer.
TEST_F(SecondWeek, TheRetryQuestionSaysTheServerAnsweredWithItsStatus) {
    struct Language {
        const char* code;
        QString answered;    // how the question starts
        QString notAnswered;  // what it must not say
    };
    const QList<Language> languages{
        {"en", QStringLiteral("The server answered the last attempt with HTTP 500"),
         QStringLiteral("did not answer")},
        {"ar", QStringLiteral("ردّ الخادم على المحاولة السابقة برد تعذّرت قراءته"), QStringLiteral("لم يصل رد الخادم")},
    };
    qint64 first = 100;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        for (const auto& make : tills()) {
            first += 100;
            const Till t = make();
            SCOPED_TRACE(t.name);
            setLanguage(QString::fromLatin1(language.code));
            FakeDocumentBook book(*server, t.book, first);
            book.failNextReplyWith(500);
            t.ringUp(27);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(book.stored().size(), 1);
            ASSERT_EQ(t.lines(), 1);

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted);
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const QString told = dialogs->lastRequest().message;
            EXPECT_TRUE(told.startsWith(language.answered)) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("500"))) << told.toStdString();
            EXPECT_FALSE(told.contains(language.notAnswered)) << told.toStdString();
            dialogs->answer(true);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted);
            EXPECT_EQ(book.stored().size(), 1);
        }
    }
}

}  // namespace

namespace {

// How one row stands to the mark of an attempt (a cash sale of 46.00 to
// Ali) beside the till's earlier identical sale 103 and its sale 102 of
// 69.00, as the list may show them: by its number, the maker it names and
// whether the server's numbering held. Its time is whatever it is: the
// server's clock decides nothing.
TEST_F(SecondWeek, ARowIsTheAttemptsOnlyWhenNothingElseFitsIt) {
    const QDateTime at = AppClock::now();
    OnlineSaleGuard::Mark mark{at, "3", 40, 6, 46, "cash", "Ali"};
    mark.userId = "9";
    mark.deviceId = kDevice;
    mark.heldBefore = "103";
    const QList<OnlineSaleGuard::Owned> owned{{"102", at.addSecs(-1300), true, 60, 9, 69, "cash", "Ali"},
                                              {"103", at.addSecs(-1200), true, 40, 6, 46, "cash", "Ali"}};
    using F = OnlineSaleGuard::Finding::Kind;
    using W = OnlineSaleGuard::Why;
    struct Case {
        const char* name;
        QString id;
        qint64 madeOff;  // the row's time against the attempt's, in seconds
        QString userId;
        QString deviceId;
        bool renumbered;  // the list holds 102 as another sale
        F kind;
        W why;
    };
    const QList<Case> cases{
        {"the earlier sale's number, made 'after' this attempt by its time", "103", 2, {}, {}, false, F::NotStored,
         W::AnyTill},
        {"the earlier sale's number, the numbering gone back", "103", -1198, {}, {}, true, F::Ask, W::EarlierNumber},
        {"another number, nobody named, made 'before' by its time", "104", -25, {}, {}, false, F::Ask, W::AnyTill},
        {"another number, this device named", "104", -600, "9", kDevice, false, F::Stored, W::Ours},
        {"another number, this device named, the numbering gone back", "104", 2, "9", kDevice, true, F::Ask,
         W::Renumbered},
        {"another number, another device named", "104", 2, "9", "desktop_till_two", false, F::NotStored, W::AnyTill},
        {"another number, another user named", "104", 2, "12", {}, false, F::NotStored, W::AnyTill},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OnlineInvoiceRow row{k.id, "Ali", "cash", at.addSecs(k.madeOff), 40, 6, 46};
        row.createdAtText = row.createdAt.toUTC().toString(Qt::ISODate);
        row.userId = k.userId;
        row.deviceId = k.deviceId;
        QList<OnlineInvoiceRow> rows{{"102", "Ali", "cash", at.addSecs(-1300), 60, 9, 69}};
        if (k.renumbered) rows.first() = OnlineInvoiceRow{"102", "Omar", "cash", at.addSecs(-30), 10, 0, 10};
        if (k.id != QLatin1String("103")) rows.append({"103", "Ali", "cash", at.addSecs(-1200), 40, 6, 46});
        rows.append(row);
        const OnlineSaleGuard::Finding f = OnlineSaleGuard::find(mark, rows, owned);
        EXPECT_EQ(f.kind, k.kind);
        if (f.kind != F::NotStored) {
            ASSERT_TRUE(f.row.has_value());
            EXPECT_EQ(f.row->id, k.id);
            EXPECT_EQ(f.why, k.why);
        }
    }
}

}  // namespace

namespace {

// At the till's screen, as the cashier meets it: a sale saved through the
// payment dialog and a second one, the server restored from a backup taken
// before both, the first sale again
// whose reply is lost under the number the first one had, and Save once
// more: the question comes, nothing is posted again, and the answer takes
// the server's invoice as this sale.
TEST_F(SecondWeek, AtTheTillARenumberedSaleIsAskedAboutAndNeverPostedTwice) {
    FakeDocumentBook book(*server,
                          {kSale, kInvoices, "invoice_id", "customer_name",
                           [](const FakeCompanyServer::Request&) { return QString(); }},
                          301);
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    SalesCartController* c = page->cart();
    const auto sell = [&](double price) {
        c->addToCart(OnlinePosTest::item("1", "Tea", "123"), QStringLiteral("box"), 1, price);
        const int before = sales();
        dialogs->clear();
        return payAndSave(page) && waitFor([&] { return sales() > before && !c->isSaving; }, 6000);
    };
    ASSERT_TRUE(sell(40));
    ASSERT_TRUE(c->cartItems.isEmpty()) << dialogs->lastRequest().message.toStdString();
    ASSERT_TRUE(sell(42));
    ASSERT_TRUE(c->cartItems.isEmpty()) << dialogs->lastRequest().message.toStdString();
    ASSERT_EQ(book.stored().size(), 2);

    // Restored to before both: the list's newest number is below the till's.
    book.restoreFromBackup(301);
    book.loseNextReply();
    ASSERT_TRUE(sell(40));
    ASSERT_EQ(book.stored().size(), 1);
    ASSERT_EQ(c->cartItems.size(), 1);

    const int posted = sales();
    dialogs->clear();
    ASSERT_TRUE(payAndSave(page));
    ASSERT_TRUE(waitFor([&] { return shownId(QStringLiteral("sale_retry_match")) || sales() > posted; }, 6000));
    EXPECT_EQ(sales(), posted) << "posted a second time";
    ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 301 is this sale\nNothing more is saved");
    EXPECT_TRUE(dialogs->lastRequest().message.contains("given that number before"))
        << dialogs->lastRequest().message.toStdString();
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return c->cartItems.isEmpty() && !c->isSaving; }, 6000));
    EXPECT_EQ(sales(), posted);
    EXPECT_EQ(book.stored().size(), 1);
    EXPECT_EQ(c->lastSavedSale->invoiceId, 301);
}

}  // namespace

#include "online_quotes_fixture.h"

#include "routes/app_routes.h"
#include "support/client_replies.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/quote_register/quote_convert_dialog.h"
#include "widget/quote_register/quote_list_model.h"
#include "widget/quote_register/quote_register_page.h"

#include <QComboBox>
#include <QTest>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

// The online register as the program opens it, driven through the window.
class OnlineRegisterPageTest : public OnlineQuotesTest {
protected:
    void SetUp() override {
        OnlineQuotesTest::SetUp();
        if (HasFatalFailure()) return;
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    void TearDown() override {
        screens.reset();
        OnlineQuotesTest::TearDown();
    }
    QuoteRegisterPage* open() {
        screens->nav()->offAllNamed("/online_quote-invoice-view");
        RealScreens::settle();
        auto* p = qobject_cast<QuoteRegisterPage*>(screens->nav()->currentPage());
        if (!p) return nullptr;
        WindowInput::ready(p);
        if (!waitFor([p] { return p->registerController()->statusRequest == StatusRequest::success; })) return nullptr;
        RealScreens::settle();
        return p;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        WindowInput::click(w);
        RealScreens::settle();
    }
    static QList<qint64> listed(QuoteRegisterPage* p) {
        QList<qint64> out;
        QAbstractItemModel* m = p->listView()->model();
        for (int r = 0; r < m->rowCount(); ++r) out.append(m->index(r, 0).data(QuoteListModel::IdRole).toLongLong());
        return out;
    }
    static void tapTile(QuoteRegisterPage* p, int row) {
        QListView* v = p->listView();
        WindowInput::click(v->viewport(), v->visualRect(v->model()->index(row, 0)).center());
        RealScreens::settle();
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineRegisterPageTest, ATapLoadsTheLinesAndConvertingClosesTheDialog) {
    listReply({quote(7, QJsonValue(), "3"), quote(8, 12, "4", {}, 1)});
    detailsReply(quote(7, QJsonValue(), "3", {line("Green tea", 2.5, 40)}));
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(listed(p), (QList<qint64>{7, 8}));
    EXPECT_EQ(p->listHeader()->text(), "List (2)");
    ASSERT_NE(p->branchFilter(), nullptr);
    EXPECT_TRUE(p->branchFilter()->isVisible());

    tapTile(p, 0);
    ASSERT_TRUE(waitFor([p] { return p->linesTable()->rowCount() == 1; }));
    EXPECT_EQ(p->linesTable()->rowAt(0)->cells.at(3).text, "2.5");
    EXPECT_EQ(field(to(kDetails).last(), "id"), "7");

    // Picking branch 4 in the filter lists its quotation half a second later.
    ASSERT_TRUE(WindowInput::pick(p->branchFilter()->comboBox(), QStringLiteral("4")));
    ASSERT_TRUE(waitFor([p] { return listed(p) == QList<qint64>{8}; }, 2000));

    ASSERT_TRUE(WindowInput::pick(p->branchFilter()->comboBox(), QStringLiteral("all")));
    ASSERT_TRUE(waitFor([p] { return listed(p).size() == 2; }, 2000));
    tapTile(p, 0);
    ASSERT_TRUE(waitFor([p] { return p->linesTable()->rowCount() == 1; }));
    click(p->convertButton());
    QuoteConvertDialog* d = p->window()->findChild<QuoteConvertDialog*>();
    ASSERT_NE(d, nullptr);
    QPointer<QuoteConvertDialog> alive(d);
    click(d->convertButton());
    EXPECT_TRUE(waitFor([&] { return !alive || !alive->isVisible(); }, 6000));
    ASSERT_EQ(to(kSale).size(), 1);
    EXPECT_EQ(field(to(kSale).first(), "selected_network_or_cash_payment"), "network_payment");
    EXPECT_EQ(screens->nav()->currentPage(), p);

    // The converted one keeps only Print (once the reload after the conversion is in).
    ASSERT_TRUE(waitFor([&] { return to(kList).size() == 2 && !p->registerController()->isConverting; }));
    ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); })) << "the reloaded list is in";
    RealScreens::settle();
    tapTile(p, 1);
    EXPECT_EQ(p->convertedBadge()->text(), "Converted to Invoice #");
    EXPECT_TRUE(p->convertedBadge()->isVisible());
    EXPECT_FALSE(p->convertButton()->isVisible());
    EXPECT_FALSE(p->deleteButton()->isVisible());
}

TEST_F(OnlineRegisterPageTest, AConversionWhoseDialogWasClosedClosesNothingElse) {
    listReply({quote(7)});
    detailsReply(quote(7, QJsonValue(), "3", {line("Green tea", 1, 100)}));
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    server->hold(kSale);
    click(p->convertButton());
    QuoteConvertDialog* d = p->window()->findChild<QuoteConvertDialog*>();
    ASSERT_NE(d, nullptr);
    QPointer<QuoteConvertDialog> alive(d);
    click(d->convertButton());
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kSale) == 1; }));
    EXPECT_EQ(d->convertButton()->text(), "Converting...");
    EXPECT_FALSE(d->convertButton()->isEnabled());
    click(d->cancelButton());
    EXPECT_TRUE(!alive || !alive->isVisible());
    server->release(kSale);
    ASSERT_TRUE(waitFor([&] { return to(kMark).size() == 1 && !p->registerController()->isConverting; }, 4000));
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentPage(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(messages().contains("Converted | Quote #7 converted to sales invoice #41 successfully"));
}

}  // namespace

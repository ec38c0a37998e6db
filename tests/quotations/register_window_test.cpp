#include "online_quotes_fixture.h"
#include "quotations_fixture.h"

#include "app/app_navigator.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "core/services/service_registry.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"
#include "widget/quote_register/quote_list_model.h"
#include "widget/quote_register/quote_register_page.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QTest>

namespace {

// What the register shows, read from its page.
QList<qint64> listedOn(QuoteRegisterPage* p) {
    QList<qint64> out;
    QAbstractItemModel* m = p->listView()->model();
    for (int r = 0; r < m->rowCount(); ++r) out.append(m->index(r, 0).data(QuoteListModel::IdRole).toLongLong());
    return out;
}

// The names of the lines the details pane shows.
QStringList shownLines(QuoteRegisterPage* p) {
    QStringList out;
    for (int r = 0; r < p->linesTable()->rowCount(); ++r) out.append(p->linesTable()->rowAt(r)->cells.at(1).text);
    return out;
}

// The first quotation's lines once its tile is tapped, which a load shows
// with it already: the same before the tap as after it.
QStringList linesAfterTap(QuoteRegisterPage* p) {
    const QStringList before = shownLines(p);
    QListView* list = p->listView();
    WindowInput::clickInView(list, list->visualRect(list->model()->index(0, 0)).center());
    RealScreens::settle();
    const QStringList after = shownLines(p);
    if (before != after) return {QStringLiteral("<before a tap: ") + before.join(QStringLiteral(", ")) + QLatin1Char('>')};
    return after;
}

// The program's window, its frame's buttons and menus clicked through the
// window as a user does.
struct FrameClicks {
    AppWindow* window;

    QWidget* frameButton(const char* name) const {
        for (QWidget* b : window->page()->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (b->isVisible()) return b;
        return nullptr;
    }
    bool openFromMenu(const QString& route) const { return window->openFromMenu(route); }
    bool goHome(const QString& homeRoute) const { return window->goHome(homeRoute); }
    // The top bar's language button, its question answered yes.
    bool switchLanguage(RecordingDialogs* dialogs, const QString& to) const {
        QWidget* button = frameButton("languageButton");
        if (!button) return false;
        dialogs->clear();
        WindowInput::click(button);
        if (!QTest::qWaitFor([dialogs] { return dialogs->pending() == 1; })) return false;
        dialogs->answer(true);
        if (!QTest::qWaitFor([&] { return MyTranslation::currentLanguage() == to; })) return false;
        RealScreens::settle();
        return true;
    }
    QuoteRegisterPage* registerPage() const { return qobject_cast<QuoteRegisterPage*>(window->page()); }
};

// How the user comes back to the register after leaving it for Home.
struct Return {
    const char* name;
    bool switchLanguage;
};
const Return kReturns[] = {{"home then the menu", false}, {"home, the other language, then the menu", true}};

// ---- local -------------------------------------------------------------------

class QuoteRegisterWindowTest : public QuotationsTest {
protected:
    void SetUp() override {
        QuotationsTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString("mode", "local");
        prefs().setString("id", "7");
        prefs().setString("lang", "en");
    }
    void TearDown() override {
        window.reset();
        QuotationsTest::TearDown();
    }
    FrameClicks openWindow() {
        window = std::make_unique<AppWindow>();
        return FrameClicks{window.get()};
    }
    qint64 quoteOf(const QString& item) {
        return saveQuote({quoteItem(tea, item, 1, 10, "box"), quoteItem(cup, item + " cup", 2, 4, "piece")});
    }

    std::unique_ptr<AppWindow> window;
};

// Every arrival at the register from the menu shows the quotations as they
// are now, the newest selected; a tap on it shows its lines.
TEST_F(QuoteRegisterWindowTest, TheMenuAlwaysOpensTheCurrentQuotations) {
    for (const Return& r : kReturns) {
        SCOPED_TRACE(r.name);
        prefs().setString("lang", "en");
        const qint64 first = quoteOf("First");
        FrameClicks ui = openWindow();
        window->open("/localHome");
        ASSERT_TRUE(ui.openFromMenu("/local_quote-invoice-view"));
        QuoteRegisterPage* p = ui.registerPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(listedOn(p), QList<qint64>{first});
        EXPECT_EQ(linesAfterTap(p), (QStringList{"First", "First cup"}));

        ASSERT_TRUE(ui.goHome("/localHome"));
        const qint64 second = quoteOf("Second");  // saved meanwhile
        if (r.switchLanguage) {
            ASSERT_TRUE(ui.switchLanguage(dialogs, "ar"));
        }
        ASSERT_TRUE(ui.openFromMenu("/local_quote-invoice-view"));
        p = ui.registerPage();
        ASSERT_NE(p, nullptr);
        // Home has no way back: the register left for it went with it.
        EXPECT_EQ(window->nav()->stack(), (QStringList{"/localHome", "/local_quote-invoice-view"}));
        EXPECT_EQ(listedOn(p), (QList<qint64>{second, first}));
        EXPECT_TRUE(p->detailsTitle()->text().endsWith("#" + QString::number(second)));
        EXPECT_EQ(linesAfterTap(p), (QStringList{"Second", "Second cup"}));

        // Home again, one more saved meanwhile, and the register from the
        // menu once more: it reads the store again too.
        ASSERT_TRUE(ui.goHome("/localHome"));
        const qint64 third = quoteOf("Third");
        ASSERT_TRUE(ui.openFromMenu("/local_quote-invoice-view"));
        p = ui.registerPage();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(listedOn(p), (QList<qint64>{third, second, first}));
        EXPECT_EQ(linesAfterTap(p), (QStringList{"Third", "Third cup"}));
        window.reset();
        run("DELETE FROM quote_invoice_addons");
        run("DELETE FROM quote_invoice_details");
        run("DELETE FROM quote_invoices");
    }
}

// The register under Home is built again by a language switch while Home is
// on top; a quotation saved after that is listed when Home gives the
// register back.
// The register left for Home goes with its controller; after a language
// switch at Home it opens from the menu reading the store as it is now.
TEST_F(QuoteRegisterWindowTest, TheRegisterLeftForHomeReadsTheStoreWhenOpenedAgain) {
    const qint64 first = quoteOf("First");
    FrameClicks ui = openWindow();
    window->open("/localHome");
    ASSERT_TRUE(ui.openFromMenu("/local_quote-invoice-view"));
    QuoteRegisterPage* p = ui.registerPage();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(listedOn(p), QList<qint64>{first});

    ASSERT_TRUE(ui.goHome("/localHome"));
    EXPECT_EQ(window->nav()->stack(), QStringList{"/localHome"});
    EXPECT_FALSE(Services::isRegistered<QuoteRegisterController>());
    ASSERT_TRUE(ui.switchLanguage(dialogs, "ar"));
    const qint64 second = quoteOf("Second");  // saved after the switch
    ASSERT_TRUE(ui.openFromMenu("/local_quote-invoice-view"));
    p = ui.registerPage();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(listedOn(p), (QList<qint64>{second, first}));
    EXPECT_EQ(linesAfterTap(p), (QStringList{"Second", "Second cup"}));
    window.reset();
    setLanguage("en");
}

}  // namespace

// ---- online ------------------------------------------------------------------

class OnlineQuoteRegisterWindowTest : public OnlineQuotesTest {
protected:
    void TearDown() override {
        window.reset();
        OnlineQuotesTest::TearDown();
    }
    FrameClicks openWindow() {
        prefs().setString("lang", "en");
        window = std::make_unique<AppWindow>();
        // Home's own requests play no part here: a page with the frame alone.
        QList<AppRoute> routes{RealScreens::standIn("/onlineHome")};
        routes.append(appRoutes());
        window->nav()->setRoutes(routes);
        window->open("/onlineHome");
        return FrameClicks{window.get()};
    }
    // The register on top, loaded, showing these quotations and the first
    // one's lines with it, the same once its tile is tapped.
    bool shows(const FrameClicks& ui, const QList<qint64>& ids, const QStringList& lines) {
        if (!waitFor([&] {
                QuoteRegisterPage* p = ui.registerPage();
                return p && p->isVisible() && listedOn(p) == ids && shownLines(p) == lines;
            }))
            return false;
        QListView* list = ui.registerPage()->listView();
        WindowInput::clickInView(list, list->visualRect(list->model()->index(0, 0)).center());
        return waitFor([&] { return shownLines(ui.registerPage()) == lines; });
    }

    std::unique_ptr<AppWindow> window;
};

TEST_F(OnlineQuoteRegisterWindowTest, TheMenuAlwaysOpensTheCurrentQuotationsAndATapShowsTheFirstOnesLines) {
    for (const Return& r : kReturns) {
        SCOPED_TRACE(r.name);
        listReply({quote(7)});
        detailsReply(quote(7, QJsonValue(), "3", {line("Green tea", 2, 20)}));
        FrameClicks ui = openWindow();
        ASSERT_TRUE(ui.openFromMenu("/online_quote-invoice-view"));
        EXPECT_TRUE(shows(ui, {7}, {"Green tea"}));

        ASSERT_TRUE(ui.goHome("/onlineHome"));
        listReply({quote(8), quote(7)});  // saved meanwhile
        detailsReply(quote(8, QJsonValue(), "3", {line("Cup", 1, 100)}));
        qsizetype lists = to(kList).size();
        // The register under Home is built again in the new language from
        // what its controller holds; the menu's opening is what reads.
        if (r.switchLanguage) {
            ASSERT_TRUE(ui.switchLanguage(dialogs, "ar"));
        }
        ASSERT_TRUE(ui.openFromMenu("/online_quote-invoice-view"));
        EXPECT_TRUE(shows(ui, {8, 7}, {"Cup"}));
        EXPECT_EQ(to(kList).size(), lists + 1);
        EXPECT_EQ(field(to(kDetails).last(), "id"), "8");
        window.reset();
        setLanguage("en");
    }
}

/*
 * Checks the app's dialogs at two levels. Some tests read back, through the fixture's `dialogs`,
 * the request that a CustomDefaultDialogs call makes: its texts, help topic and log entry. Others
 * put a WidgetDialogPresenter on a shown window in its place and then click and type into the
 * cards it opens. That swap has to come before the test's first dialog call, or the request goes
 * to the recording presenter instead. Navigation ends in a RecordingNavigator in both cases, so a
 * help button can be followed without opening a page.
 */
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/constant/help_mapper.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/dialog_host.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QShortcut>
#include <QPushButton>
#include <QTest>

namespace {

// Records where the dialogs send the user.
class RecordingNavigator : public Navigator {
public:
    // One navigation call. The arguments stay in their QVariant form, and topicArg() unpacks them
    // when a test needs the topic.
    struct Opened {
        QString name;
        QVariant args;
    };
    QList<Opened> opened;
    // Starts on a route other than the help center, so the first help request has somewhere to go;
    // after that it holds the last name passed to to().
    QString current = QStringLiteral("/home");

    // Updates `current` as well as the list, because code that asks for currentRoute() must see
    // the effect of an earlier navigation. The result callback is dropped, so a caller waiting for
    // a result gets none.
    void to(const QString& name, const QVariant& args, ResultCallback) override {
        opened.append({name, args});
        current = name;
    }
    // Both replacing variants funnel into to(), so a test counts a navigation the same way
    // whichever of the three calls made it.
    void off(const QString& name, const QVariant& args) override { to(name, args, {}); }
    void offAllNamed(const QString& name, const QVariant& args) override { to(name, args, {}); }
    void back(const QVariant&) override {}
    QString currentRoute() const override { return current; }
    QVariant arguments() const override { return {}; }
    QStringList stack() const override { return {current}; }
};

class DialogsTest : public NavoTest {
protected:
    // The navigator is new for each test, since GoogleTest builds a fresh fixture object every
    // time; `opened` therefore starts empty and exact counts such as 1 hold.
    void SetUp() override {
        NavoTest::SetUp();
        nav = new RecordingNavigator;
        Services::put<Navigator>(nav, true);
    }
    RecordingNavigator* nav = nullptr;
};

// A missing "topic" key or a value of another type gives a default-constructed HelpTopic rather
// than an error, so a wrong argument shows up only in the comparison the caller makes.
HelpTopic topicArg(const RecordingNavigator::Opened& o) {
    return o.args.toMap().value(QStringLiteral("topic")).value<HelpTopic>();
}

}  // namespace

// No language is set here, so the Arabic texts expected below also pin the language a test starts
// in.
TEST_F(DialogsTest, ErrorLogsTitleAndMessageAndShowsOnlyTheTitleWhenTheMessageIsEmpty) {
    CustomDefaultDialogs::error(txt("105"), QString());
    ASSERT_EQ(dialogs->count(), 1);
    const DialogPresenter::Request r = dialogs->lastRequest();
    EXPECT_EQ(r.kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(r.title, QStringLiteral("❌ خطأ"));
    EXPECT_TRUE(r.message.isEmpty());
    // Key 105 does have a help topic, but here it only fetched the title text. A topic comes from
    // the third argument alone, which this call leaves out.
    EXPECT_TRUE(r.helpTopic.isEmpty());
    EXPECT_EQ(r.confirmText, QStringLiteral("حسناً"));
    const QStringList entries = ErrorLogService::getEntries();
    // Asserted rather than expected, because first() on an empty list is not allowed.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().contains(QStringLiteral("  (Dialog)\n"))) << entries.first().toStdString();
    EXPECT_TRUE(entries.first().contains(QStringLiteral("ERROR: ❌ خطأ \u2014 \n")));

    // With a key the source in the entry's header changes from "Dialog" to
    // "Dialog(errorKey:1351)", and the key is also looked up for a help topic.
    CustomDefaultDialogs::error(QStringLiteral("Failed"), QStringLiteral("No branch"), QStringLiteral("1351"));
    // Entries are ordered newest first: the second error is read at the front, ahead of the one
    // logged above.
    const QString newest = ErrorLogService::getEntries().first();
    EXPECT_TRUE(newest.contains(QStringLiteral("  (Dialog(errorKey:1351))\n"))) << newest.toStdString();
    EXPECT_TRUE(newest.contains(QStringLiteral("ERROR: Failed \u2014 No branch\n")));
    EXPECT_EQ(dialogs->lastRequest().helpTopic, QStringLiteral("branchSetup"));
}

TEST_F(DialogsTest, TheHelpButtonDependsOnlyOnTheKeyAndOpensTheHelpCenterAtItsTopic) {
    setLanguage(QStringLiteral("en"));
    // Each row holds a call, the topic it should carry and whether it logs. The same key 176
    // appears under a warning and a success to show that the kind of dialog has no say in the
    // topic.
    const struct {
        const char* name;
        std::function<void()> show;
        QString topic;
        bool logs;
    } cases[] = {
        {"warning 176", [] { CustomDefaultDialogs::warning(QStringLiteral("Warning"), QStringLiteral("x"), QStringLiteral("176")); },
         QStringLiteral("createSalesInvoice"), false},
        {"success 176", [] { CustomDefaultDialogs::success(QStringLiteral("Success"), QStringLiteral("x"), QStringLiteral("176")); },
         QStringLiteral("createSalesInvoice"), false},
        {"error 1011", [] { CustomDefaultDialogs::error(QStringLiteral("Error"), QStringLiteral("x"), QStringLiteral("1011")); },
         QStringLiteral("financialReports"), true},
        {"unknown key", [] { CustomDefaultDialogs::error(QStringLiteral("Error"), QStringLiteral("x"), QStringLiteral("99999")); },
         QString(), true},
        {"no key", [] { CustomDefaultDialogs::warning(QStringLiteral("Warning"), QStringLiteral("x")); }, QString(), false},
        {"info", [] { CustomDefaultDialogs::info(QStringLiteral("Info"), QStringLiteral("x")); }, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each row because the log keeps growing through the loop. The two error
        // rows before "no key" each add 1, so that row starts from 2 and must still find 2
        // afterwards.
        const int logged = ErrorLogService::getEntries().size();
        c.show();
        const DialogPresenter::Request r = dialogs->lastRequest();
        EXPECT_EQ(r.helpTopic, c.topic);
        // The callback is present exactly when there is a topic. An unknown key such as 99999 must
        // therefore give neither, or the card would offer help that leads nowhere.
        EXPECT_EQ(bool(r.onHelp), !c.topic.isEmpty());
        EXPECT_EQ(r.confirmText, QStringLiteral("OK"));
        EXPECT_EQ(ErrorLogService::getEntries().size(), logged + (c.logs ? 1 : 0));
        if (!c.topic.isEmpty()) {
            EXPECT_EQ(r.helpText, QStringLiteral("How do I fix this?"));
        }
    }

    CustomDefaultDialogs::warning(QStringLiteral("Warning"), QString(), QStringLiteral("176"));
    // Runs the callback directly, as a press on the help button would; the navigation is expected
    // to have happened by the time it returns.
    dialogs->lastRequest().onHelp();
    ASSERT_EQ(nav->opened.size(), 1);
    EXPECT_EQ(nav->opened.first().name, QStringLiteral("/helpCenter"));
    EXPECT_EQ(topicArg(nav->opened.first()), HelpTopic::createSalesInvoice);
    // Already in the help center: it is not opened a second time.
    CustomDefaultDialogs::error(QStringLiteral("Error"), QString(), QStringLiteral("1011"));
    // The first onHelp() left nav->current at "/helpCenter". This call carries a different topic,
    // financialReports, and still must not navigate, so the count stays at 1.
    dialogs->lastRequest().onHelp();
    EXPECT_EQ(nav->opened.size(), 1);
}

// The texts are taken when the dialog is asked for: the same call after a language switch gives
// the other language's title and message.
TEST_F(DialogsTest, PermissionDeniedFollowsTheLanguageAndNeverLogs) {
    setLanguage(QStringLiteral("en"));
    CustomDefaultDialogs::permissionDenied();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Access Denied"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("You do not have permission to perform this action"));
    setLanguage(QStringLiteral("ar"));
    CustomDefaultDialogs::permissionDenied();
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("غير مصرح"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("ليس لديك صلاحية للقيام بهذه العملية"));
    EXPECT_TRUE(dialogs->lastRequest().helpTopic.isEmpty());
    // Covers both calls above, so a refusal leaves no log entry in either language.
    EXPECT_TRUE(ErrorLogService::getEntries().isEmpty());
}

TEST_F(DialogsTest, HelpMapperHoldsTheTableAndTheTopicsKeepTheirOrder) {
    // The expected table is written out in full so that any change to the mapper has to be
    // repeated here on purpose. Several keys may share a topic, but a key may stand here only
    // once, or the size check below fails.
    const std::pair<const char*, HelpTopic> table[] = {
        {"8", HelpTopic::companyInfo},
        {"47", HelpTopic::companyInfo},
        {"35", HelpTopic::companyInfo},
        {"380", HelpTopic::managers},
        {"1355", HelpTopic::managers},
        {"1352", HelpTopic::branchSetup},
        {"1351", HelpTopic::branchSetup},
        {"1523", HelpTopic::printingSetup},
        {"1524", HelpTopic::printingSetup},
        {"1517", HelpTopic::printingSetup},
        {"1528", HelpTopic::printingSetup},
        {"1530", HelpTopic::printingSetup},
        {"479", HelpTopic::printingSetup},
        {"1784", HelpTopic::lockScreen},
        {"2146", HelpTopic::lockScreen},
        {"176", HelpTopic::createSalesInvoice},
        {"605", HelpTopic::createSalesInvoice},
        {"606", HelpTopic::createSalesInvoice},
        {"695", HelpTopic::createSalesInvoice},
        {"225", HelpTopic::createSalesInvoice},
        {"177", HelpTopic::commonSalesErrors},
        {"249", HelpTopic::createSalesInvoice},
        {"237", HelpTopic::editInvoice},
        {"238", HelpTopic::editInvoice},
        {"265", HelpTopic::editInvoice},
        {"266", HelpTopic::editInvoice},
        {"477", HelpTopic::salesReturns},
        {"484", HelpTopic::salesReturns},
        {"485", HelpTopic::salesReturns},
        {"488", HelpTopic::salesReturns},
        {"494", HelpTopic::salesReturns},
        {"106", HelpTopic::createPurchaseInvoice},
        {"173", HelpTopic::addItem},
        {"172", HelpTopic::addItem},
        {"539", HelpTopic::addItem},
        {"1936", HelpTopic::addItem},
        {"1558", HelpTopic::warehouses},
        {"1564", HelpTopic::warehouses},
        {"1567", HelpTopic::warehouses},
        {"1573", HelpTopic::warehouses},
        {"1575", HelpTopic::warehouses},
        {"1374", HelpTopic::stockManagement},
        {"1370", HelpTopic::stockManagement},
        {"1387", HelpTopic::stockManagement},
        {"1877", HelpTopic::barcodePrinting},
        {"1011", HelpTopic::financialReports},
        {"1012", HelpTopic::financialReports},
        {"1449", HelpTopic::salesPurchasesReports},
        {"123", HelpTopic::commonSalesErrors},
        {"105", HelpTopic::commonSalesErrors},
        {"483", HelpTopic::commonSalesErrors},
    };
    // The size and the loop work together: the loop catches a key that is missing or points
    // elsewhere, and the size catches a key added to the mapper but not to this table.
    EXPECT_EQ(HelpMapper::map().size(), qsizetype(std::size(table)));
    for (const auto& [key, topic] : table) {
        SCOPED_TRACE(key);
        EXPECT_EQ(HelpMapper::getTopicForError(QString::fromLatin1(key)), topic);
    }
    EXPECT_EQ(HelpMapper::getTopicForError(QString()), std::nullopt);
    // Keys must match whole. "1" begins many keys in the table, 176 and 1011 among them, yet it
    // finds nothing.
    EXPECT_EQ(HelpMapper::getTopicForError(QStringLiteral("1")), std::nullopt);

    // The position matters as well as the name: entry i must be topic i. A new topic therefore has
    // to be inserted here at the same place as in allHelpTopics(), not just appended.
    const QStringList names = {"companyInfo", "managers", "branchSetup", "printingSetup", "lockScreen", "createSalesInvoice", "reprintInvoice", "editInvoice", "salesReturns", "commonSalesErrors", "createPurchaseInvoice", "purchaseOrders", "purchaseReturns", "quotes", "commonPurchaseErrors", "addItem", "categories", "customersSuppliers", "warehouses", "stockManagement", "chartOfAccounts", "journalEntries", "costCenters", "budgets", "fixedAssetsDepreciation", "employeesSalaries", "financialReports", "salesPurchasesReports", "zatcaOverview", "zatcaSetup", "zatcaSending", "zatcaErrors", "zatcaImportantNotes", "printingOverview", "thermalPrinter", "barcodePrinting", "backupRestore", "faq", "favorites", "excelImport", "accountStatement", "settingsNew"};
    // Stops the test on a length mismatch, since at(i) in the loop would otherwise run past the
    // end of the shorter list.
    ASSERT_EQ(allHelpTopics().size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(helpTopicName(allHelpTopics().at(i)), names.at(i));
        // Checks the way back too, so a name that was written out can be read in again as the same
        // topic.
        EXPECT_EQ(helpTopicFromName(names.at(i)), allHelpTopics().at(i));
    }
    EXPECT_EQ(helpTopicText(HelpTopic::zatcaErrors), QStringLiteral("HelpTopic.zatcaErrors"));
}

TEST_F(DialogsTest, RealCardClosesThroughOkAndThroughHelp) {
    QWidget window;
    window.resize(900, 700);
    window.show();
    auto* presenter = new WidgetDialogPresenter(&window);
    // Takes the place of the fixture's presenter under the same service name. From here on
    // requests open real cards, and `dialogs` is no longer the place to look for them.
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);

    CustomDefaultDialogs::warning(QStringLiteral("Warning"), QStringLiteral("No items"), QStringLiteral("176"));
    // Read straight after the call with no waiting: when nothing else is open, the card is up
    // before warning() returns.
    QDialog* first = presenter->current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("Warning"));
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text(), QStringLiteral("No items"));
    auto* help = first->findChild<QPushButton*>(QStringLiteral("dialogHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), txt("6019"));

    // A second dialog waits until the first has closed: one card at a time.
    CustomDefaultDialogs::info(QStringLiteral("Info"), QString());
    EXPECT_EQ(presenter->current(), first);
    // waiting() counts only the dialogs still in the queue; the card on screen is not included.
    EXPECT_EQ(presenter->waiting(), 1);
    // One click has two effects, navigating to the help center and closing the card, and the
    // second is what lets the waiting dialog open.
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nav->opened.size() == 1; }, 2000));
    QDialog* second = nullptr;
    // The predicate also stores what it finds. Between the two cards current() can be null, and
    // before the change it is still the first card, so both cases keep the wait going.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (second = presenter->current()) != nullptr && second != first; }, 2000));
    EXPECT_EQ(second->findChild<QPushButton*>(QStringLiteral("dialogHelp")), nullptr);
    // The label exists even for an empty message and is only hidden. isVisibleTo() asks about the
    // label relative to the card, so the answer does not depend on whether the card itself is
    // already on screen.
    EXPECT_FALSE(second->findChild<QLabel*>(QStringLiteral("dialogMessage"))->isVisibleTo(second));
    QTest::mouseClick(second->findChild<QPushButton*>(QStringLiteral("dialogAccept")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return presenter->current() == nullptr; }, 2000));
    EXPECT_EQ(topicArg(nav->opened.first()), HelpTopic::createSalesInvoice);
}

// A message, a warning and the question after them, as a save asks for
// them at once: they come one after another, each after the previous one
// has been closed by a click through the window; an answer's own dialog
// comes after those already waiting, and so does a screen's own dialog.
TEST_F(DialogsTest, DialogsOpenOneAtATimeInTheOrderAsked) {
    QWidget window;
    window.resize(900, 700);
    window.show();
    // The clicks below are sent to the native window, so it has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* presenter = new WidgetDialogPresenter(&window);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);

    QStringList answers;
    CustomDefaultDialogs::success(QStringLiteral("Saved"), QStringLiteral("The return was saved"));
    CustomDefaultDialogs::warning(QStringLiteral("Journal entry"), QStringLiteral("Saved without its entry"));
    // The answer's callback asks for another dialog while "Own" is already queued. That makes
    // "Printed" the last to open, although its request is written above the one for "Own".
    DialogPresenter::confirm(QStringLiteral("Print?"), QString(), QStringLiteral("Yes"), QStringLiteral("No"),
                             [&](bool yes) {
                                 answers << (yes ? QStringLiteral("yes") : QStringLiteral("no"));
                                 CustomDefaultDialogs::info(QStringLiteral("Printed"), QString());
                             });
    // The dialog is built inside the function, not before it, so that nothing exists or shows
    // until its turn comes. The function must return the dialog it opened, so that the queue can
    // tell when it has closed.
    WidgetDialogPresenter::openInTurn([&]() -> QDialog* {
        auto* own = new QDialog(&window);
        own->setObjectName(QStringLiteral("screenOwn"));
        own->setWindowTitle(QStringLiteral("Own"));
        // Destroys the dialog once it is closed, so nobody else has to own it and the window does
        // not collect finished dialogs.
        own->setAttribute(Qt::WA_DeleteOnClose);
        auto* ok = new QPushButton(QStringLiteral("OK"), own);
        // Uses the same object name as the accepting button of the presenter's cards, so the loop
        // below finds the button in either kind of dialog.
        ok->setObjectName(QStringLiteral("dialogAccept"));
        QObject::connect(ok, &QPushButton::clicked, own, &QDialog::accept);
        // Done before open(), so that the dialog is already part of the window when it appears and
        // a click sent to the window can reach its button.
        embedInWindow(own, &window);
        own->open();
        return own;
    });
    // Looks at the window's children instead of asking the presenter, which makes it see the
    // screen's own dialog too and reveals two dialogs shown together.
    const auto shownDialogs = [&] {
        QList<QDialog*> shown;
        for (QDialog* d : window.findChildren<QDialog*>())
            if (d->isVisible()) shown << d;
        return shown;
    };
    for (const QString& title : {QStringLiteral("Saved"), QStringLiteral("Journal entry"), QStringLiteral("Print?"),
                                 QStringLiteral("Own"), QStringLiteral("Printed")}) {
        SCOPED_TRACE(title.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownDialogs().size() == 1; }, 2000)) << shownDialogs().size();
        QDialog* d = shownDialogs().constFirst();
        EXPECT_EQ(d->windowTitle(), title);
        // "Own" was opened by the function above and not as one of the presenter's cards, so
        // current() is not compared for it.
        if (title != QLatin1String("Own")) {
            EXPECT_EQ(presenter->current(), d);
        }
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
        ASSERT_NE(ok, nullptr);
        // Sent to the window at the button's mapped position, not to the button itself: if another
        // layer lay over the card, it would take the click and the wait below would fail.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&window, ok->rect().center()));
        // Only the pointer value is compared. The dialog may already have been deleted here, so
        // `d` must not be dereferenced after the click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shownDialogs().contains(d); }, 2000));
    }
    // One entry shows that the question's callback ran once, with the accepting answer.
    EXPECT_EQ(answers, QStringList{QStringLiteral("yes")});
    EXPECT_TRUE(shownDialogs().isEmpty());
    EXPECT_EQ(presenter->waiting(), 0);
}

// Cancel (No) before the accepting button (Yes) in the reading order, in the
// presenter's cards and the kit's yes/no question alike.
TEST_F(DialogsTest, YesAndNoStandInOneOrderInEveryDialog) {
    QWidget window;
    window.resize(900, 700);
    window.show();
    auto* presenter = new WidgetDialogPresenter(&window);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        // The direction is read from the application after setLanguage(), so these two lines must
        // keep their order. The window lives through both passes and has to be turned again for
        // the second.
        window.setLayoutDirection(QGuiApplication::layoutDirection());
        // x of the first button's middle is on the reading start's side of the second's.
        const auto readsBefore = [&](QWidget* first, QWidget* second) {
            const int a = first->mapTo(&window, first->rect().center()).x();
            const int b = second->mapTo(&window, second->rect().center()).x();
            return lang == QLatin1String("ar") ? a > b : a < b;
        };
        // Passes an empty callback, as only the layout matters; rejecting the card below must cope
        // with having nobody to tell.
        DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"), {});
        QDialog* card = presenter->current();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(readsBefore(card->findChild<QPushButton*>(QStringLiteral("dialogReject")),
                                card->findChild<QPushButton*>(QStringLiteral("dialogAccept"))));
        card->reject();
        // The card has to be gone before the next pass. Otherwise that pass's question would wait
        // in the queue and current() would still return this one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->current() == nullptr; }, 2000));

        // The kit's question is a separate class with its own static current(), so it is awaited
        // and closed apart from the presenter's card.
        CustomConfirmationDialog* ask = CustomConfirmationDialog::show(txt("14"), txt("15"), [] {}, &window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ask->isVisible(); }, 2000));
        EXPECT_TRUE(readsBefore(ask->noButton(), ask->yesButton()));
        ask->reject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return CustomConfirmationDialog::current() == nullptr; }, 2000));
    }
}

TEST_F(DialogsTest, CardsAreLayersOfTheWindowWithEnterOnTheAcceptingButton) {
    QWidget window;
    window.resize(900, 700);
    window.show();
    // hasFocus() and focusWidget() depend on the active window, so the focus and key checks below
    // need this one to be active.
    QApplication::setActiveWindow(&window);
    int shortcuts = 0;
    auto* zoom = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &window);
    // Application-wide context makes this the hardest shortcut to hold back: it would normally
    // fire wherever in the program the focus is.
    zoom->setContext(Qt::ApplicationShortcut);
    QObject::connect(zoom, &QShortcut::activated, [&] { ++shortcuts; });
    auto* presenter = new WidgetDialogPresenter(&window);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);

    // Two flags, because `accepted` alone cannot tell a "no" from an answer that has not come yet.
    bool answered = false, accepted = false;
    DialogPresenter::confirm(QStringLiteral("Q"), QStringLiteral("M"), QStringLiteral("Go"), QStringLiteral("Stay"),
                             [&](bool yes) {
                                 answered = true;
                                 accepted = yes;
                             });
    QDialog* card = presenter->current();
    ASSERT_NE(card, nullptr);
    // The dimming is drawn by the window: never a translucent window of its own.
    EXPECT_FALSE(card->isWindow());
    EXPECT_EQ(card->parentWidget(), &window);
    // The card covers the whole window, not just the visible box in its middle, so the dimming
    // reaches every edge.
    EXPECT_EQ(card->geometry(), window.rect());
    EXPECT_FALSE(card->testAttribute(Qt::WA_TranslucentBackground));
    // Other top-level widgets may exist as long as they are hidden; a visible one would mean that
    // a dialog had opened as a window of its own.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &window || !w->isVisible()) << w->metaObject()->className();

    auto* ok = card->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->hasFocus()) << "the button Enter presses shows it";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(shortcuts, 0) << "the window's shortcuts wait behind the card";
    // Goes to whichever widget has the focus, so the answer is "yes" only because the accepting
    // button received it when the card opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
    EXPECT_TRUE(accepted);
}

TEST_F(DialogsTest, TheLanguageQuestionOffersCancelFirstInEitherLanguage) {
    QWidget window;
    window.resize(900, 700);
    window.show();
    auto* presenter = new WidgetDialogPresenter(&window);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
    struct Case {
        QString lang, cancel, change;
    };
    for (const Case& c : {Case{"ar", "إلغاء", "تغيير"}, Case{"en", "Cancel", "Change"}}) {
        // Stored before onInit(), so that the controller begins in the case's language; the final
        // check compares its locale with this value.
        prefs().setString(QStringLiteral("lang"), c.lang);
        setLanguage(c.lang);
        window.setLayoutDirection(QGuiApplication::layoutDirection());
        LocaleController locale;
        locale.onInit();
        // Only asks the question. The language may change once the card is accepted, not at this
        // call.
        locale.confirmAndToggle();
        QDialog* card = presenter->current();
        ASSERT_NE(card, nullptr) << c.lang.toStdString();
        auto* cancel = card->findChild<QPushButton*>(QStringLiteral("dialogReject"));
        auto* change = card->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
        ASSERT_TRUE(cancel && change) << c.lang.toStdString();
        EXPECT_EQ(cancel->text(), c.cancel);
        EXPECT_EQ(change->text(), c.change);
        // First in the reading order: rightmost in Arabic, leftmost in English.
        const int cancelX = cancel->mapTo(card, QPoint(0, 0)).x(), changeX = change->mapTo(card, QPoint(0, 0)).x();
        if (c.lang == QLatin1String("ar"))
            EXPECT_GT(cancelX, changeX);
        else
            EXPECT_LT(cancelX, changeX);
        cancel->click();
        // Also makes sure the card has closed before `locale` goes out of scope at the end of the
        // pass and before the next question is asked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->current() == nullptr; }, 2000));
        EXPECT_EQ(locale.locale(), c.lang) << "Cancel changes nothing";
    }
}

#include "app/app_navigator.h"
#include "core/class/controller.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "routes/app_routes.h"
#include "routes/route_builder.h"
#include "support/navo_test.h"
#include "support/qstring_printer.h"
#include "routes/screen_titles.h"
#include "screen/local_screen/stock/local_stock_adjustments_history_view.h"
#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"
#include "screen/online_screen/online_stock/online_stock_transfers_history_view.h"
#include "widget/general/main_layout.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>

#include <memory>

namespace {

// What happened to each controller class: built, started by the registry,
// ended by it.
struct Counts {
    QHash<QString, int> made, started, ended;
    // The arguments the navigator gave each controller when it started.
    QHash<QString, QVariant> startArgs;
};
Counts counts;

// Stands in for every controller of the tables so that the test can see
// when the registry builds, starts and ends it.
class Probe : public Controller {
public:
    explicit Probe(const QString& name) {
        setObjectName(name);
        ++counts.made[name];
    }
    void onInit() override {
        ++counts.started[objectName()];
        if (Navigator* n = Navigator::get()) counts.startArgs[objectName()] = n->arguments();
    }
    void onClose() override { ++counts.ended[objectName()]; }
};

// The root's routes with each controller factory replaced by a probe of the
// same class name: names, kinds and order stay as they are. Pages become
// plain stand-ins unless asked for, so that a screen that already exists
// never meets a probe where it expects its own controller.
QList<AppRoute> probedRoutes(bool realPages = false) {
    QList<AppRoute> routes = appRoutes();
    for (AppRoute& r : routes) {
        for (ControllerSpec& c : r.controllers)
            c.create = [name = c.className] { return static_cast<QObject*>(new Probe(name)); };
        if (!realPages)
            r.page = [name = r.pageClass](const QVariant&) {
                auto* w = new QWidget;
                w->setObjectName(name);
                return w;
            };
    }
    return routes;
}

class RouteBindingsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        counts = {};
        stack = std::make_unique<QStackedWidget>();
        nav = std::make_unique<AppNavigator>(stack.get());
        nav->setRoutes(probedRoutes());
        // Controllers find the navigator through the registry, as in the program.
        Services::replaceNamed(Services::nameOf<Navigator>(), nav.get(), true);
    }
    void TearDown() override {
        nav->clear();
        // The registry deletes what it holds when it lets go.
        Services::removeNamed(Services::nameOf<Navigator>(), true);
        (void)nav.release();
        stack.reset();
        NavoTest::TearDown();
    }

    static QObject* lookup(const char* name) { return Services::findNamed(QString::fromLatin1(name)); }
    static bool registered(const char* name) { return Services::isRegisteredNamed(QString::fromLatin1(name)); }
    static QVariantMap statementArgs(const char* type, int id) {
        return {{QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("id"), id}};
    }

    std::unique_ptr<QStackedWidget> stack;
    std::unique_ptr<AppNavigator> nav;
};

TEST_F(RouteBindingsTest, FreshRoutesGiveEachOpeningANewControllerAndEndTheOld) {
    struct Case {
        const char* home;
        const char* route;
        const char* controller;
    };
    const Case cases[] = {
        {"/localHome", "/localStatementView", "StatementViewControllerImp"},
        {"/localHome", "/localCashierClosureReport", "ClosureReportController"},
        {"/onlineHome", "/onlineStatementView", "StatementViewControllerImp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        counts = {};
        nav->offAllNamed(QString::fromLatin1(c.home));
        nav->to(QString::fromLatin1(c.route), statementArgs("customer", 4));
        QPointer<QObject> first = lookup(c.controller);
        ASSERT_TRUE(first);
        // A supplier's statement over the customer's one still open beneath.
        nav->to(QString::fromLatin1(c.route), statementArgs("supplier", 9));
        QPointer<QObject> second = lookup(c.controller);
        ASSERT_TRUE(second);
        EXPECT_NE(first.data(), second.data());
        EXPECT_FALSE(first) << "the first controller is deleted";
        EXPECT_EQ(counts.started[c.controller], 2);
        EXPECT_EQ(counts.ended[c.controller], 1);
        EXPECT_EQ(nav->arguments().toMap().value(QStringLiteral("type")), QStringLiteral("supplier"));
        // The new controller starts with its own route's arguments.
        EXPECT_EQ(counts.startArgs[c.controller].toMap().value(QStringLiteral("type")), QStringLiteral("supplier"));

        nav->back();
        Services::flushRetired();  // pages and controllers go when the event loop runs
        EXPECT_FALSE(second);
        EXPECT_FALSE(registered(c.controller));
        EXPECT_EQ(counts.ended[c.controller], 2);
    }
}

TEST_F(RouteBindingsTest, FreshVoucherAddReplacesTheListsAddControllerWithAnInitialOne) {
    for (const char* system : {"local", "online"}) {
        SCOPED_TRACE(system);
        const QString prefix = QString::fromLatin1(system);
        const QString add = QStringLiteral("PaymentVoucherFormController");
        nav->offAllNamed(QStringLiteral("/%1Home").arg(prefix));
        // Both systems bind the one form controller: the other system's
        // form, ended on the way home, is not this step's.
        counts = {};
        nav->to(QStringLiteral("/%1-payment-voucher-view").arg(prefix));
        QPointer<QObject> listsOwn = Services::findNamed(add);
        ASSERT_TRUE(listsOwn);
        nav->to(QStringLiteral("/%1-payment-voucher-add").arg(prefix));
        QObject* addsOwn = Services::findNamed(add);
        EXPECT_FALSE(listsOwn);
        EXPECT_NE(addsOwn, nullptr);
        EXPECT_EQ(counts.ended[add], 1);
        EXPECT_EQ(counts.made[add], 2);
    }
}

TEST_F(RouteBindingsTest, SingleRouteSharesTheRegisteredControllerAndBuildsNoSecond) {
    nav->offAllNamed(QStringLiteral("/localHome"));
    nav->to(QStringLiteral("/localCustomersView"));
    QPointer<QObject> customers = lookup("CustomersViewController");
    ASSERT_TRUE(customers);
    nav->to(QStringLiteral("/localItemsView"));
    nav->to(QStringLiteral("/localCustomersView"));
    EXPECT_EQ(lookup("CustomersViewController"), customers.data());
    EXPECT_EQ(counts.made["CustomersViewController"], 1);

    // The report routes share one controller the same way.
    nav->to(QStringLiteral("/localAccountsStatementView"));
    QObject* reports = lookup("AccountsFinancialReportsController");
    nav->to(QStringLiteral("/localAccountsTrialBalanceView"));
    EXPECT_EQ(lookup("AccountsFinancialReportsController"), reports);
    EXPECT_EQ(counts.made["AccountsFinancialReportsController"], 1);

    // The online closure report is single: a second closing keeps the instance.
    nav->to(QStringLiteral("/onlineCashierClosureReport"), QVariantMap{{QStringLiteral("closure_id"), 1}});
    QObject* report = lookup("ClosureReportController");
    nav->to(QStringLiteral("/onlineCashierClosureReport"), QVariantMap{{QStringLiteral("closure_id"), 2}});
    EXPECT_EQ(lookup("ClosureReportController"), report);

    // The customers' controller belongs to the route that registered it.
    while (nav->stack().size() > 2) nav->back();
    EXPECT_TRUE(customers);
    EXPECT_EQ(counts.ended["CustomersViewController"], 0);
    nav->back();
    EXPECT_EQ(counts.ended["CustomersViewController"], 1);
}

// The home pages have no way back: opening one, even on top, closes every
// route beneath first, so the home's controller is made afresh and what the
// pages beneath made is released.
TEST_F(RouteBindingsTest, AHomePageOpensAloneWithAControllerOfItsOwn) {
    for (const char* system : {"local", "online"}) {
        SCOPED_TRACE(system);
        const QString home = QStringLiteral("/%1Home").arg(QLatin1String(system));
        const QString controller = QStringLiteral("HomeDashboardController");
        const QString customers = qstrcmp(system, "local") == 0 ? QStringLiteral("CustomersViewController")
                                                                : QStringLiteral("CustomersViewController");
        counts = {};
        // Both homes bind the one dashboard controller: the other system's,
        // still open, ends when this home opens alone.
        const int otherHome = Services::isRegisteredNamed(controller) ? 1 : 0;
        nav->offAllNamed(home);
        QPointer<QObject> first = Services::findNamed(controller);
        ASSERT_TRUE(first);
        nav->to(QStringLiteral("/%1CustomersView").arg(QLatin1String(system)));
        ASSERT_TRUE(Services::isRegisteredNamed(customers));
        nav->to(home);
        EXPECT_EQ(nav->stack(), QStringList{home});
        EXPECT_FALSE(Services::isRegisteredNamed(customers));
        EXPECT_EQ(counts.ended[customers], 1);
        EXPECT_EQ(counts.made[controller], 2);
        EXPECT_EQ(counts.ended[controller], 1 + otherHome);
        EXPECT_NE(Services::findNamed(controller), first.data());
    }
}

TEST_F(RouteBindingsTest, LazyRouteRegistersWithoutBuildingUntilLookedUp) {
    nav->offAllNamed(QStringLiteral("/localHome"));
    nav->to(QStringLiteral("/localItemsView"));
    EXPECT_TRUE(registered("ItemAddController"));
    EXPECT_TRUE(registered("ItemsViewController"));
    EXPECT_EQ(counts.made["ItemAddController"], 0);
    EXPECT_EQ(counts.made["ItemsViewController"], 0);

    QObject* view = lookup("ItemsViewController");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(counts.started["ItemsViewController"], 1);
    EXPECT_EQ(counts.made["ItemAddController"], 0);

    // The add page opened from the list works with the list's instance.
    QPointer<QObject> listsAdd = lookup("ItemAddController");
    nav->to(QStringLiteral("/localItemsAdd"));
    EXPECT_EQ(lookup("ItemAddController"), listsAdd.data());
    EXPECT_EQ(counts.made["ItemAddController"], 1);
    nav->back();
    EXPECT_TRUE(listsAdd) << "the add route does not own the list's instance";
    nav->back();
    Services::flushRetired();
    EXPECT_FALSE(listsAdd);
    EXPECT_FALSE(registered("ItemAddController"));
    EXPECT_FALSE(registered("ItemsViewController"));
}

TEST_F(RouteBindingsTest, BackReleasesThePoppedRoutesControllersBuiltOrNot) {
    nav->offAllNamed(QStringLiteral("/localHome"));
    const QStringList before = Services::registeredNames();
    nav->to(QStringLiteral("/localSalesInvoiceAdd"));
    lookup("SalesCartController");
    nav->back();
    EXPECT_EQ(Services::registeredNames(), before);
    EXPECT_EQ(counts.ended["SalesCartController"], 1);
    EXPECT_EQ(counts.made["SalesInvoiceAddControllerImp"], 0) << "never looked up, never built";
    EXPECT_EQ(nav->currentRoute(), QStringLiteral("/localHome"));
}

TEST_F(RouteBindingsTest, ReplacingEveryRouteReleasesEveryControllerOfTheReplacedRoutes) {
    nav->offAllNamed(QStringLiteral("/localHome"));
    const QStringList base = Services::registeredNames();
    nav->to(QStringLiteral("/localItemsView"));
    nav->to(QStringLiteral("/localSalesInvoiceView"));
    nav->to(QStringLiteral("/localStatementView"), statementArgs("customer", 1));
    QList<QPointer<QObject>> live;
    for (const QString& name : Services::registeredNames())
        if (!base.contains(name) || name == QLatin1String("HomeDashboardController"))
            live << Services::findNamed(name);  // builds the lazy ones too
    ASSERT_GE(live.size(), 6);

    nav->offAllNamed(QStringLiteral("/localHome"));
    Services::flushRetired();
    for (const QPointer<QObject>& p : live) EXPECT_FALSE(p);
    EXPECT_EQ(Services::registeredNames(), base);
    EXPECT_NE(lookup("HomeDashboardController"), nullptr);
    EXPECT_EQ(counts.made["HomeDashboardController"], 2);
    for (auto it = counts.started.cbegin(); it != counts.started.cend(); ++it) {
        const int stillOpen = it.key() == QLatin1String("HomeDashboardController") ? 1 : 0;
        EXPECT_EQ(counts.ended.value(it.key()), it.value() - stillOpen) << it.key().toStdString();
    }
    EXPECT_EQ(nav->stack(), QStringList{QStringLiteral("/localHome")});
}

// Every route of both tables registers exactly its controllers when it
// opens, and closing it gives back what was registered before.
TEST_F(RouteBindingsTest, EveryRouteRegistersItsControllersAndReleasesThemOnBack) {
    // Some routes admit administrators only.
    prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    nav->offAllNamed(QStringLiteral("/errorLog"));
    QStringList before = Services::registeredNames();
    for (const QList<AppRoute>* table : {&localRoutes(), &onlineRoutes()}) {
        for (const AppRoute& r : *table) {
            SCOPED_TRACE(r.name.toStdString());
            nav->to(r.name);
            ASSERT_EQ(nav->currentRoute(), r.name);
            EXPECT_EQ(nav->currentPage()->objectName(), r.pageClass);
            QSet<QString> expected;
            for (const ControllerSpec& c : r.controllers)
                if (!before.contains(c.className)) expected << c.className;
            const QStringList now = Services::registeredNames();
            QSet<QString> added(now.begin(), now.end());
            added.subtract(QSet<QString>(before.begin(), before.end()));
            EXPECT_EQ(added, expected);
            if (r.opensAlone) {
                // Nothing beneath to go back to: the route stands alone.
                EXPECT_EQ(nav->stack(), QStringList{r.name});
                nav->offAllNamed(QStringLiteral("/errorLog"));
                EXPECT_EQ(Services::registeredNames(), before);
                continue;
            }
            nav->back();
            // A route's permanent service stays to the end of the run.
            for (const ControllerSpec& c : r.controllers)
                if (c.permanent && !before.contains(c.className)) before << c.className;
            EXPECT_EQ(Services::registeredNames(), before);
        }
    }
}

// The title of a history screen.
QString historyTitleOf(QWidget* page) {
    if (auto* v = qobject_cast<LocalStockAdjustmentsHistoryView*>(page)) return v->title();
    if (auto* v = qobject_cast<OnlineStockAdjustmentsHistoryView*>(page)) return v->title();
    if (auto* v = qobject_cast<OnlineStockTransfersHistoryView*>(page)) return v->title();
    return {};
}

// History pages carry the two values as
// properties named after the argument keys.
TEST_F(RouteBindingsTest, StockHistoryPagesReadTheirArgumentsWhenBuilt) {
    struct Case {
        const char* route;
        const char* idKey;
        const char* ownController;  // the page's own, registered when it is built
    };
    const Case cases[] = {
        {"/local_stock_adjustments_history_view", "stock_id", "StockAdjustmentsHistoryController"},
        {"/online_stock_adjustments_history_view", "stock_id", "StockAdjustmentsHistoryController"},
        {"/online_stock_transfers_history_view", "item_id", "StockTransfersHistoryController"},
    };
    nav->setRoutes(probedRoutes(true));
    nav->offAllNamed(QStringLiteral("/errorLog"));
    const QStringList before = Services::registeredNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        nav->to(QString::fromLatin1(c.route));
        QWidget* bare = nav->currentPage();
        ASSERT_NE(bare, nullptr);
        EXPECT_FALSE(bare->property(c.idKey).isValid());
        EXPECT_FALSE(bare->property("item_name").isValid());
        QStringList added = Services::registeredNames();
        for (const QString& n : before) added.removeAll(n);
        added.removeAll(QString::fromLatin1(c.ownController));
        EXPECT_TRUE(added.isEmpty()) << "the route itself binds nothing";

        const QString name = QStringLiteral("قلم رصاص");
        nav->to(QString::fromLatin1(c.route),
                QVariantMap{{QString::fromLatin1(c.idKey), QStringLiteral("17")}, {QStringLiteral("item_name"), name}});
        QWidget* page = nav->currentPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->property(c.idKey).toString(), QStringLiteral("17"));
        EXPECT_EQ(page->property("item_name").toString(), name);
        // Titled after the item ("1421" followed by the name).
        const QString title = historyTitleOf(page);
        ASSERT_FALSE(title.isEmpty());
        EXPECT_TRUE(title.endsWith(name)) << title.toStdString();
        EXPECT_NE(historyTitleOf(bare), title);
        nav->back();
        nav->back();
    }
}

TEST_F(RouteBindingsTest, HistoryArgumentsKeepAbsentApartFromEmpty) {
    using routes::HistoryPageArgs;
    const HistoryPageArgs none = HistoryPageArgs::read(QVariant(), QStringLiteral("item_id"));
    EXPECT_FALSE(none.id.has_value());
    EXPECT_FALSE(none.itemName.has_value());

    // The other system's id key is not read.
    const HistoryPageArgs other = HistoryPageArgs::read(
        QVariantMap{{QStringLiteral("stock_id"), QStringLiteral("3")}, {QStringLiteral("item_name"), QString()}},
        QStringLiteral("item_id"));
    EXPECT_FALSE(other.id.has_value());

    const HistoryPageArgs empty = HistoryPageArgs::read(
        QVariantMap{{QStringLiteral("item_id"), QStringLiteral("")}, {QStringLiteral("item_name"), QStringLiteral("")}},
        QStringLiteral("item_id"));
    ASSERT_TRUE(empty.id.has_value());
    EXPECT_TRUE(empty.id->isEmpty());
    ASSERT_TRUE(empty.itemName.has_value());
}

}  // namespace

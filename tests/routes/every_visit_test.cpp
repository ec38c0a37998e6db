// A till runs from opening to closing and its cashier goes in and out of
// the same pages all day. Every route of both systems is opened again and
// again from the home page, through the program's own window: what a visit
// made goes with it, and what a page shows is read when it opens.
#include "core/functions/app_clock.h"
#include "app/app_navigator.h"
#include "controller/home/home_dashboard_controller.h"
#include "core/class/controller.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/sqlite_service.h"
#include "routes/app_routes.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/real_window.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <ostream>
#include <vector>

// Qt's own hooks on every object made and destroyed (the ones debugging
// tools install), exported by QtCore: slots 3 and 4 of the table.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// Every QObject alive in the process, whoever owns it.
class LiveObjects {
public:
    struct Counts {
        int widgets = 0;
        int controllers = 0;
        int models = 0;
        QHash<QString, int> byClass;
    };

    static void install() {
        qtHookData[3] = reinterpret_cast<quintptr>(&LiveObjects::added);
        qtHookData[4] = reinterpret_cast<quintptr>(&LiveObjects::removed);
    }
    static void uninstall() {
        qtHookData[3] = 0;
        qtHookData[4] = 0;
        QMutexLocker hold(&self().m_lock);
        self().m_live.clear();
    }
    static Counts count() {
        QMutexLocker hold(&self().m_lock);
        Counts c;
        for (QObject* o : std::as_const(self().m_live)) {
            if (o->isWidgetType()) ++c.widgets;
            if (qobject_cast<Controller*>(o)) ++c.controllers;
            if (qobject_cast<QAbstractItemModel*>(o)) ++c.models;
            if (o->isWidgetType() || qobject_cast<Controller*>(o) || qobject_cast<QAbstractItemModel*>(o))
                ++c.byClass[QString::fromLatin1(o->metaObject()->className())];
        }
        return c;
    }
    // The classes of which there are more now than at `before`.
    static QString grown(const Counts& before, const Counts& now) {
        QStringList out;
        for (auto it = now.byClass.cbegin(); it != now.byClass.cend(); ++it)
            if (it.value() > before.byClass.value(it.key()))
                out << QStringLiteral("%1 %2 -> %3").arg(it.key()).arg(before.byClass.value(it.key())).arg(it.value());
        return out.join(QStringLiteral(", "));
    }

private:
    static LiveObjects& self() {
        static LiveObjects l;
        return l;
    }
    static void added(QObject* o) {
        QMutexLocker hold(&self().m_lock);
        self().m_live.insert(o);
    }
    static void removed(QObject* o) {
        QMutexLocker hold(&self().m_lock);
        self().m_live.remove(o);
    }
    QMutex m_lock;
    QSet<QObject*> m_live;
};

void exec(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(SqliteService::db());
    if (!q.prepare(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

QString homeOf(bool online) { return online ? QStringLiteral("/onlineHome") : QStringLiteral("/localHome"); }

void addCustomer(const char* name) {
    exec("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, city, "
         "postal_code, additional_number, email, balance) VALUES (?, '', '', '', '', '', '', '', '', '', '', 0)",
         {QString::fromUtf8(name)});
}

void addSupplier(const char* name) {
    exec("INSERT INTO supplier (name, address, phone, tax_number, email) VALUES (?, '', '', '', '')",
         {QString::fromUtf8(name)});
}

// Rows on every list of the local file: a category and its item, a
// customer and a supplier, a sale and a purchase, an employee and an expense.
void seedLocalRows() {
    ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    exec("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')");
    exec("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
         "VALUES ('شاي', 'Tea', '', '', '', 1, '111')");
    exec("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
         "VALUES (1, 'علبة', 'Box', 10, 50)");
    addCustomer("Ali Trading");
    addSupplier("Gulf Supplies");
    exec("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
         "selected_payment_method, selected_network_or_cash_payment) VALUES ('1', 10, 0, 0, 10, 'cash', 'cash_payment')");
    exec("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, final_amount, "
         "selected_payment_method) VALUES ('1', 20, 0, 0, 20, 'cash')");
    exec("INSERT INTO employees (employee_code, name_ar, name_en) VALUES ('E1', 'سارة', 'Sara')");
    exec("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, expense_date) "
         "VALUES ('Rent', 'Shop rent', '1200', 'rent', '2026-12-01')");
}

// The routes a user opens from the menu or a list of the system, less the
// start screen, which leaves on its own, and the home page itself.
QStringList visitedRoutes(bool online) {
    QStringList names;
    for (const AppRoute& r : online ? onlineRoutes() : localRoutes())
        if (r.name != QLatin1String("/splash") && r.name != homeOf(online)) names << r.name;
    return names;
}

// What a route needs from the list row that opens it.
QVariant argumentsOf(const QString& route) {
    if (route.endsWith(QLatin1String("bank-transactions")))
        return QVariantMap{{QStringLiteral("bankModel"), QVariantMap{{QStringLiteral("id"), 1}}}};
    if (route.endsWith(QLatin1String("treasury-transactions")))
        return QVariantMap{{QStringLiteral("treasuryModel"), QVariantMap{{QStringLiteral("id"), 1}}}};
    return {};
}

// Every text the page's item views show, for a row looked for by its text.
QStringList shownTexts(QWidget* page) {
    QStringList texts;
    if (!page) return texts;
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = view->model();
        if (!m) continue;
        for (int r = 0; r < qMin(m->rowCount(), 50); ++r)
            for (int c = 0; c < m->columnCount(); ++c) texts << m->index(r, c).data(Qt::DisplayRole).toString();
    }
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisible()) texts << l->text();
    return texts;
}

bool shows(QWidget* page, const QString& text) {
    const QStringList texts = shownTexts(page);
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.contains(text); });
}

// The home's controller has read its figures.
bool homeHasRead() {
    for (QObject* o : Services::instances())
        if (auto* home = qobject_cast<HomeDashboardController*>(o)) return home->kpiLoaded();
    return false;
}

// A share of a system's routes: rows first to before last of its table.
struct RouteShare {
    const char* system;
    int first;
    int last;
};
void PrintTo(const RouteShare& s, std::ostream* os) { *os << s.system << " routes " << s.first << " to " << s.last; }

class EveryVisit : public NavoTest, public ::testing::WithParamInterface<RouteShare> {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        prefs().setString(QStringLiteral("userName"), QStringLiteral("huda"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Huda"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("local_step"), QStringLiteral("2"));
        prefs().setString(QStringLiteral("online_step"), QStringLiteral("2"));
    }
    void TearDown() override {
        window.reset();
        LiveObjects::uninstall();
        if (server) AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    void start(bool online) {
        m_online = online;
        prefs().setString(QStringLiteral("mode"), online ? QStringLiteral("online") : QStringLiteral("local"));
        if (online) {
            prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("3"));
            prefs().setString(QStringLiteral("selected_branch_name"), QStringLiteral("Main"));
            ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
            FakeCompanyServer::Reply empty;
            empty.body = R"({"status":"success","data":[]})";
            server->setDefaultReply(empty);
        } else {
            seedLocalRows();
        }
        window = std::make_unique<RealWindow>(QSize(1366, 768));
        window->open(homeOf(online));
    }

    // The frame's Home button clicked through the window, or the navigator
    // asked as the frame asks it where a page has no frame; then the home
    // page shown.
    bool goHome() {
        QWidget* button = nullptr;
        QWidget* page = window->page();
        if (page)
            for (QWidget* b : page->findChildren<QWidget*>(QStringLiteral("homeButton")))
                if (b->isVisible()) button = b;
        // A page's loading layer over the frame takes the click, as it takes
        // a user's: the frame's own call then.
        if (button) {
            const QWidget* top = page->childAt(button->mapTo(page, button->rect().center()));
            if (top != button && !button->isAncestorOf(top)) button = nullptr;
        }
        if (!button || !window->click(button)) window->nav()->to(homeOf(m_online));
        return waitFor([&] { return window->route() == homeOf(m_online) && window->page() && window->page()->isVisible(); });
    }

    // The route pushed over the home page, as the menu opens it.
    bool visit(const QString& route) {
        window->nav()->to(route, argumentsOf(route));
        RealWindow::settle();
        return window->page() && window->route() == route;
    }

    std::unique_ptr<RealWindow> window;
    std::unique_ptr<FakeCompanyServer> server;
    bool m_online = false;
};

TEST_P(EveryVisit, TheTwentiethRoundLeavesWhatTheFirstLeft) {
    const RouteShare share = GetParam();
    const bool online = qstrcmp(share.system, "online") == 0;
    LiveObjects::install();
    start(online);
    if (HasFatalFailure()) return;
    const QStringList routes = visitedRoutes(online).mid(share.first, share.last - share.first);
    ASSERT_FALSE(routes.isEmpty());
    LiveObjects::Counts first;
    int firstRegistered = 0;
    for (int round = 1; round <= 20; ++round) {
        for (const QString& route : routes) {
            SCOPED_TRACE(QStringLiteral("round %1, %2").arg(round).arg(route).toStdString());
            ASSERT_TRUE(visit(route));
            ASSERT_TRUE(goHome()) << "stuck on " << window->route().toStdString() << " over "
                                  << window->nav()->stack().join(QLatin1Char(' ')).toStdString();
        }
        // The home draws its tiles once its figures are read (online: after
        // the server's answers): counted then, in every round alike.
        ASSERT_TRUE(waitFor([] { return homeHasRead(); }));
        RealWindow::settle();
        if (round == 1) {
            first = LiveObjects::count();
            firstRegistered = int(Services::registeredNames().size());
        }
    }
    const LiveObjects::Counts last = LiveObjects::count();
    EXPECT_EQ(last.widgets, first.widgets) << LiveObjects::grown(first, last).toStdString();
    EXPECT_EQ(last.controllers, first.controllers) << LiveObjects::grown(first, last).toStdString();
    EXPECT_EQ(last.models, first.models) << LiveObjects::grown(first, last).toStdString();
    EXPECT_EQ(int(Services::registeredNames().size()), firstRegistered)
        << Services::registeredNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(window->nav()->stack(), QStringList{homeOf(online)});
}

// Shares of six routes, each a test of its own, so that they run side
// by side and each stays well within a test's time.
std::vector<RouteShare> shares() {
    constexpr int kShare = 6;
    std::vector<RouteShare> out;
    for (const char* system : {"local", "online"}) {
        const int routes = int(visitedRoutes(qstrcmp(system, "online") == 0).size());
        for (int first = 0; first < routes; first += kShare) out.push_back({system, first, qMin(first + kShare, routes)});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(, EveryVisit, ::testing::ValuesIn(shares()));

// A row written behind the program's back (another till on the same file)
// shows on the next opening of its list, and the home's figures are read
// when the home shows.
TEST_F(EveryVisit, ALocalListShowsARowStoredSinceItsLastOpening) {
    start(false);
    if (HasFatalFailure()) return;
    struct Case {
        const char* route;
        std::function<void()> storeElsewhere;
        const char* shown;
    };
    const Case cases[] = {
        {"/localCustomersView", [] { addCustomer("Second Visit Co"); }, "Second Visit Co"},
        {"/localSupplierView", [] { addSupplier("Later Supplies"); }, "Later Supplies"},
        {"/localItemsView",
         [] {
             exec("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                  "VALUES ('قهوة لاحقة', 'Later Coffee', '', '', '', 1, '333')");
         },
         "قهوة لاحقة"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const QString route = QString::fromLatin1(c.route);
        const QString text = QString::fromUtf8(c.shown);
        ASSERT_TRUE(visit(route));
        ASSERT_TRUE(waitFor([&] { return shows(window->page(), QStringLiteral("Ali Trading")) ||
                                         shows(window->page(), QStringLiteral("Gulf Supplies")) ||
                                         shows(window->page(), QStringLiteral("شاي")); }));
        EXPECT_FALSE(shows(window->page(), text));
        ASSERT_TRUE(goHome());
        c.storeElsewhere();
        ASSERT_TRUE(visit(route));
        EXPECT_TRUE(waitFor([&] { return shows(window->page(), text); })) << "the list kept its first reading";
        ASSERT_TRUE(goHome());
    }
    // A sale of 5.18 made elsewhere today: the home's strip counts it.
    const QString now = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(visit(QStringLiteral("/localSalesInvoiceView")));
    ASSERT_TRUE(goHome());
    EXPECT_FALSE(shows(window->page(), QStringLiteral("5.18")));
    exec("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
         "selected_payment_method, selected_network_or_cash_payment, created_at) "
         "VALUES ('1', 5.18, 0, 0, 5.18, 'deferred', 'cash_payment', ?)",
         {now});
    ASSERT_TRUE(visit(QStringLiteral("/localCustomersView")));
    ASSERT_TRUE(goHome());
    EXPECT_TRUE(waitFor([&] { return shows(window->page(), QStringLiteral("5.18")); }))
        << "the home kept the figures of its first showing";
}

// The menu opens a list over an older copy of itself (the list, then the
// same list again from the menu with no Home between): the page on top is an
// opening too, and shows what is stored now.
TEST_F(EveryVisit, AListOpenedOverItsOwnOlderPageReadsAgain) {
    start(false);
    if (HasFatalFailure()) return;
    struct Case {
        const char* route;
        const char* firstShown;
        std::function<void()> storeElsewhere;
        const char* shown;
    };
    const Case cases[] = {
        {"/localItemsView", "شاي",
         [] {
             exec("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                  "VALUES ('هيل لاحق', 'Later Cardamom', '', '', '', 1, '444')");
         },
         "هيل لاحق"},
        {"/localSalesInvoiceView", "10.00",
         [] {
             exec("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                  "selected_payment_method, selected_network_or_cash_payment) "
                  "VALUES ('1', 77.31, 0, 0, 77.31, 'cash', 'cash_payment')");
         },
         "77.31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const QString route = QString::fromLatin1(c.route);
        const QString text = QString::fromUtf8(c.shown);
        ASSERT_TRUE(visit(route));
        ASSERT_TRUE(waitFor([&] { return shows(window->page(), QString::fromUtf8(c.firstShown)); }));
        EXPECT_FALSE(shows(window->page(), text));
        c.storeElsewhere();
        ASSERT_TRUE(visit(route));
        EXPECT_TRUE(waitFor([&] { return shows(window->page(), text); })) << "the page on top kept the first reading";
        ASSERT_TRUE(goHome());
    }
}

// Each opening of an online list asks the server again, and a row the
// server got meanwhile shows.
TEST_F(EveryVisit, AnOnlineListAsksTheServerAtEveryOpening) {
    start(true);
    if (HasFatalFailure()) return;
    struct Case {
        const char* route;
        const char* path;
        const char* rowKey;  // the field a row shows, for the row added at the server
    };
    const Case cases[] = {
        {"/online-receipt-voucher-view", "/treasury_and_bank/view_receipt_vouchers.php", "voucher_number"},
        {"/online-payment-voucher-view", "/treasury_and_bank/view_payment_vouchers.php", "voucher_number"},
        {"/online-treasury-view", "/treasury_and_bank/view_treasuries.php", "name_ar"},
        {"/online-bank-view", "/treasury_and_bank/view_banks.php", "bank_name_ar"},
        {"/onlineCustomersView", "/customers/viewcustomers.php", "name"},
        {"/onlineSalaryManagementView", "/employee/deductions_management.php", nullptr},
    };
    const auto rowOf = [](const char* key, const QString& text) {
        return QJsonObject{{"id", text}, {"branch_id", "3"}, {QString::fromLatin1(key), text}, {"is_active", 1},
                           {"amount", 5.18}, {"voucher_date", "2026-12-01"}};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const QString route = QString::fromLatin1(c.route);
        const QString path = QString::fromLatin1(c.path);
        if (c.rowKey)
            server->replyJson(path, {{"status", "success"}, {"data", QJsonArray{rowOf(c.rowKey, "First-7")}}});
        const int before = server->count(path);
        for (int opening = 1; opening <= 3; ++opening) {
            if (opening == 3 && c.rowKey)
                server->replyJson(path, {{"status", "success"},
                                         {"data", QJsonArray{rowOf(c.rowKey, "Added-8"), rowOf(c.rowKey, "First-7")}}});
            ASSERT_TRUE(visit(route));
            EXPECT_TRUE(waitFor([&] { return server->count(path) >= before + opening; }))
                << "opening " << opening << " sent nothing";
            if (c.rowKey && opening == 3) {
                EXPECT_TRUE(waitFor([&] { return shows(window->page(), QStringLiteral("Added-8")); }))
                    << "the row added at the server does not show";
            }
            ASSERT_TRUE(goHome());
        }
    }
}

}  // namespace

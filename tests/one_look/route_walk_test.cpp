// Every route of both systems opened in the window at 1366x768, in Arabic
// and in English, as the menu opens it: pushed over the home page (with its
// record where a list row opens it). Each page, once it has settled, must
// keep every widget inside the window, show no sideways scroll bar nor a
// cut table, and in English show no Arabic letter in its own texts.
#include "one_look/one_look_fixture.h"
#include "one_look/route_walk_kit.h"

#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "support/purchase_carts.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "support/sales_carts.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "data/model/items_model.h"
#include "data/model/purchase_order_model.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "routes/app_routes.h"
#include "core/localization/my_translation.h"
#include "support/client_replies.h"
#include "support/quiet_wait.h"
#include "widget/cost_center/cost_center_performance_card.h"
#include "widget/home/home_card_tile.h"
#include "widget/home/home_sidebar_entry.h"
#include "support/company_server_session.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QListView>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {


ItemsModel seededItem(int id) {
    ItemsModel m;
    m.itemsId = QString::number(id);
    m.itemsNameAr = id == 1 ? QStringLiteral("شاي") : QStringLiteral("كوب");
    m.itemsNameEn = id == 1 ? QStringLiteral("Tea") : QStringLiteral("Cup");
    m.itemsCategoriesId = QStringLiteral("1");
    return m;
}

// A second look at a page in another of its states: the state made (before
// the page opens, then once it shows), and the preference put back after.
struct SecondLook {
    QString route;
    QString name;
    std::function<void(Preferences&)> before;
    std::function<void(RealWindow&)> after;
};

QList<SecondLook> secondLooks() {
    return {
        {QStringLiteral("/local_quote-invoice-add"), QStringLiteral("barcode mode"), {},
         [](RealWindow& w) {
             if (auto* cart = Services::find<QuoteCartController>()) {
                 cart->addToCart(seededItem(1), {}, QStringLiteral("علبة"), 12, 1250.5);
                 cart->addToCart(seededItem(2), {}, QStringLiteral("حبة"), 3, 3);
             }
             if (auto* toggle = w.page()->findChild<QWidget*>(QStringLiteral("quoteModeToggle"))) w.click(toggle);
         }},
        {QStringLiteral("/localSalesInvoiceAdd"), QStringLiteral("barcode mode"),
         [](Preferences& p) { p.setBool(QStringLiteral("use_barcode"), true); },
         [](RealWindow&) {
             if (auto* cart = Services::find<SalesCartController>()) {
                 cart->addToCart(seededItem(1), QStringLiteral("علبة"), 12, 1250.5);
                 cart->addToCart(seededItem(2), QStringLiteral("حبة"), 3, 3);
             }
         }},
        {QStringLiteral("/localPurchasesInvoiceAdd"), QStringLiteral("barcode mode"),
         [](Preferences& p) { p.setBool(QStringLiteral("use_barcode"), true); },
         [](RealWindow&) {
             if (auto* cart = PurchasesInvoiceAddControllerImp::cart()) {
                 cart->addToCart(seededItem(1), QStringLiteral("Box"), 12, 1250.5);
                 cart->addToCart(seededItem(2), QStringLiteral("Piece"), 3, 3);
             }
         }},
    };
}

// Arabic that an English screen shows by design: the product's name, which
// the text tables write in both scripts ("NAVO | نافو ERP"), and the riyal's
// symbol, the currency's own in either language.
const QStringList kBothScripts{QStringLiteral("نافو"), QStringLiteral("ر.س")};
// Arabic that one screen shows in English by design, by the text's start:
// the company's Arabic name beside its English one, each under its own
// label; the sign-in logs' status chips and row labels and the online
// log's page line, Arabic in both languages.
const QStringList kSignInStatuses{QStringLiteral("الكل"), QStringLiteral("نجاح"), QStringLiteral("فشل"),
                                  QStringLiteral("مقفل"), QStringLiteral("خروج")};
const QHash<QString, QStringList> kArabicShownByDesign{
    {QStringLiteral("/localCompanyInfoView"), {QStringLiteral("شركة النور")}},
    {QStringLiteral("/local_login_log"), kSignInStatuses},
    {QStringLiteral("/online_login_log"), kSignInStatuses + QStringList{QStringLiteral("صفحة ")}},
};

// Arabic that a page's lists show in English by design, by route: the
// month names of the salaries' month filter and of the closing periods,
// the stock rows' unit names (kept as the unit was stocked, in one
// language), an employee's Arabic name over the English one, the centers'
// performance cards (their Arabic names in both languages) and the expense
// form's account list (code and Arabic name).
const QString kArabicMonths = QStringLiteral("(يناير|فبراير|مارس|أبريل|مايو|يونيو|يوليو|أغسطس|سبتمبر|أكتوبر|نوفمبر|ديسمبر)");
const QHash<QString, QRegularExpression> kListArabicByDesign{
    {QStringLiteral("/localSalaryManagementView"), QRegularExpression(QLatin1Char('^') + kArabicMonths + QLatin1Char('$'))},
    {QStringLiteral("/onlineSalaryManagementView"), QRegularExpression(QLatin1Char('^') + kArabicMonths + QLatin1Char('$'))},
    {QStringLiteral("/local-period-closing-view"), QRegularExpression(QStringLiteral("^● ") + kArabicMonths + QStringLiteral(" \\d{4}$"))},
    {QStringLiteral("/localStockView"), QRegularExpression(QStringLiteral("^(علبة|كرتون|حبة)$"))},
    {QStringLiteral("/localEmployeesView"), QRegularExpression(QStringLiteral("^سارة · Sara$"))},
    {QStringLiteral("/local-cost-center-performance"), QRegularExpression(QStringLiteral("^#\\d+ "))},
    {QStringLiteral("/localExpensesAdd"), QRegularExpression(QStringLiteral("^\\d+ - "))},
};

// Tables that scroll sideways by design, by object name, with the reason.
const QHash<QString, const char*> kSidewaysByDesign{};


// The scroll area a widget is a part of (its viewport, a bar's container).
const QAbstractScrollArea* areaOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p)) return area;
    return nullptr;
}


class RouteWalk {
public:
    explicit RouteWalk(RealWindow& window) : m_window(window) {}

    // Where the widget shows: its rectangle in the window's coordinates,
    // less what a scroll area's viewport around it hides (scrolled away).
    QRect shownPart(const QWidget* w) const {
        QRect r = m_window.inWindow(w);
        for (const QWidget* p = w->parentWidget(); p && !r.isEmpty(); p = p->parentWidget()) {
            const QWidget* area = p->parentWidget();
            if (auto* a = qobject_cast<const QAbstractScrollArea*>(area); a && a->viewport() == p)
                r &= m_window.inWindow(p);
        }
        return r;
    }

    // A scroll area's bar runs along the area's side (or its bottom); one
    // drawn anywhere else is a stray.
    bool atItsEdge(const QScrollBar* bar) const {
        const QAbstractScrollArea* area = areaOf(bar);
        if (!area) return false;
        const QRect a = m_window.inWindow(area);
        const QRect b = m_window.inWindow(bar);
        if (bar->orientation() == Qt::Vertical) return qAbs(b.right() - a.right()) <= 4 || qAbs(b.left() - a.left()) <= 4;
        return qAbs(b.bottom() - a.bottom()) <= 4;
    }

    QStringList check(QWidget* page, const QString& lang, const QString& route) const {
        QStringList faults;
        // A pixel of slack: the zoom frame's mapping rounds a rectangle outwards.
        const QRect inside = m_window.app()->rect().adjusted(-1, -1, 1, 1);
        QList<QWidget*> widgets = page->findChildren<QWidget*>();
        widgets.prepend(page);
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->isWindow() != (w == page)) continue;
            const QRect shown = shownPart(w);
            if (!shown.isEmpty() && !inside.contains(shown))
                faults << QStringLiteral("outside the window: %1 at %2,%3 %4x%5")
                              .arg(nameOf(w))
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height());
            if (auto* bar = qobject_cast<QScrollBar*>(w); bar && !shown.isEmpty() && !atItsEdge(bar))
                faults << QStringLiteral("scroll bar away from its edge: %1 at %2,%3 %4x%5")
                              .arg(nameOf(bar))
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height());
            if (auto* bar = qobject_cast<QScrollBar*>(w); bar && bar->orientation() == Qt::Horizontal && bar->maximum() > 0) {
                const QAbstractScrollArea* area = areaOf(bar);
                if (!area || !kSidewaysByDesign.contains(area->objectName()))
                    faults << QStringLiteral("sideways scroll bar: %1").arg(area ? nameOf(area) : nameOf(bar));
            }
        }
        // A table that does not scroll sideways shows every column whole.
        for (QTableView* table : page->findChildren<QTableView*>()) {
            if (!table->isVisible() || table->horizontalScrollBar()->isVisible()) continue;
            const QHeaderView* header = table->horizontalHeader();
            int columns = 0;
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c)) columns += header->sectionSize(c);
            if (columns > table->viewport()->width() + 1)
                faults << QStringLiteral("columns cut: %1 needs %2 of %3 px")
                              .arg(nameOf(table))
                              .arg(columns)
                              .arg(table->viewport()->width());
        }
        // A list's empty state shows whole: its picture and line never
        // scroll inside a column of their own.
        for (QWidget* empty : page->findChildren<QWidget*>(QStringLiteral("statusEmpty")))
            if (auto* area = qobject_cast<QAbstractScrollArea*>(empty); area && area->isVisible() &&
                                                                     area->verticalScrollBar()->isVisible())
                faults << QStringLiteral("the empty state scrolls: %1").arg(nameOf(area));
        // The zoom frame's own bars: the page itself wider than the window.
        for (QScrollBar* bar : m_window.app()->zoomFrame()->findChildren<QScrollBar*>())
            if (bar->isVisible() && bar->orientation() == Qt::Horizontal && bar->maximum() > 0)
                faults << QStringLiteral("the page is wider than the window");
        if (lang == QLatin1String("en")) faults << arabicIn(ownTexts(page), route);
        return faults;
    }

    // The texts of an English screen that hold Arabic not shown by design.
    static QStringList arabicIn(const QStringList& texts, const QString& route,
                                const QRegularExpression& alsoByDesign = {}) {
        QStringList faults;
        const QStringList byDesign = kArabicShownByDesign.value(route);
        for (QString t : texts) {
            if (std::any_of(byDesign.begin(), byDesign.end(), [&](const QString& d) { return t.startsWith(d); })) continue;
            if (!alsoByDesign.pattern().isEmpty() && alsoByDesign.match(t).hasMatch()) continue;
            for (const QString& both : kBothScripts) t.remove(both);
            if (hasArabicLetter(t)) faults << QStringLiteral("Arabic in English: \"%1\"").arg(t.left(80));
        }
        return faults;
    }

    // What the page writes of its own: labels, buttons, tabs, column
    // headers and the hints of empty fields.
    static QStringList ownTexts(QWidget* page) {
        QStringList texts = shownTexts(page);
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->isVisible() && e->text().isEmpty()) texts << e->placeholderText();
        for (QTabBar* tabs : page->findChildren<QTabBar*>())
            if (tabs->isVisible())
                for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        for (QHeaderView* header : page->findChildren<QHeaderView*>()) {
            if (!header->isVisible() || !header->model()) continue;
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    texts << header->model()->headerData(i, header->orientation()).toString();
        }
        return texts;
    }

    // What the page shows through item models: the first rows of its
    // visible tables, lists and trees, and every choice of its visible
    // combo boxes.
    static QStringList modelTexts(QWidget* page) {
        QStringList texts;
        for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            if (!view->isVisible() || !model) continue;
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                // A column of the records' Arabic names shows them by design.
                if (model->headerData(c, Qt::Horizontal).toString().contains(QLatin1String("Arabic"), Qt::CaseInsensitive))
                    continue;
                for (int r = 0; r < qMin(model->rowCount(view->rootIndex()), 6); ++r)
                    texts << model->index(r, c, view->rootIndex()).data(Qt::DisplayRole).toString();
            }
        }
        for (QComboBox* combo : page->findChildren<QComboBox*>())
            if (combo->isVisible())
                for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        return texts;
    }

private:
    RealWindow& m_window;
};

// Saves what the window shows under the test's folder, and in
// NAVO_SHOTS_DIR too when it is set, to look at.
void saveShot(const QImage& image, const QString& folder, const QString& name) {
    QStringList folders{folder};
    if (const QString extra = qEnvironmentVariable("NAVO_SHOTS_DIR"); !extra.isEmpty()) folders << extra;
    for (const QString& f : folders) {
        QDir().mkpath(f);
        image.save(QDir(f).filePath(name + QStringLiteral(".png")));
    }
}

QString fileNameOf(const QString& route) {
    QString name = route.mid(1);
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    return name;
}

TEST_P(OneLookTwoLanguages, RoutesFitTheWindowAndSpeakTheInterfaceLanguage) {
    const RouteSlice slice = GetParam();
    const bool online = qstrcmp(slice.system, "online") == 0;
    const QStringList table = walkedRoutes(online);
    const QString home = walkHome(online);
    startWalkedSystem(online, server);
    if (HasFatalFailure()) return;
    const QString shots = QDir(tempPath()).filePath(QStringLiteral("shots"));
    const int last = qMin(slice.last, int(table.size()));
    for (const QString& lang : kLanguages) {
        openWindow(lang, home, QString::fromLatin1(slice.system));
        RouteWalk walk(*window);
        for (int i = slice.first; i < last; ++i) {
            const QString route = table.at(i);
            if (kNotWalked.contains(route)) continue;
            QList<SecondLook> looks{{route, QString(), {}, {}}};
            for (const SecondLook& look : secondLooks())
                if (look.route == route) looks << look;
            for (const SecondLook& look : looks) {
                SCOPED_TRACE((lang + QLatin1Char(' ') + route + QLatin1Char(' ') + look.name).toStdString());
                openOverHome(*window, home, route, [&] {
                    if (look.before) look.before(prefs());
                });
                ASSERT_EQ(window->route(), route);
                if (look.after) look.after(*window);
                RealWindow::settle();
                QWidget* page = window->page();
                ASSERT_NE(page, nullptr);
                QString shot = QStringLiteral("%1_%2_%3").arg(QLatin1String(slice.system), lang, fileNameOf(route));
                if (!look.name.isEmpty()) shot += QLatin1Char('_') + fileNameOf(QLatin1Char('/') + look.name);
                saveShot(window->app()->grab().toImage(), shots, shot);
                const QStringList faults = walk.check(page, lang, route);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                prefs().remove(QStringLiteral("use_barcode"));
            }
        }
    }
}

// The language switch of the top bar, clicked on each route of both systems
// opened in Arabic: the pages are built again over their live controllers,
// and what they show, through their item models too (the first rows of
// tables and lists, the choices of combo boxes), reads in English.
TEST_P(OneLookTwoLanguages, ASwitchToEnglishLeavesNoArabicBehind) {
    const RouteSlice slice = GetParam();
    const bool online = qstrcmp(slice.system, "online") == 0;
    const QStringList table = walkedRoutes(online);
    const QString home = walkHome(online);
    startWalkedSystem(online, server);
    if (HasFatalFailure()) return;
    openWindow(QStringLiteral("ar"), home, QString::fromLatin1(slice.system));
    // The top bar's language button, clicked through the window, and the
    // change confirmed.
    const auto switchLanguage = [&] {
        QWidget* button = nullptr;
        for (QWidget* b : window->page()->window()->findChildren<QWidget*>(QStringLiteral("languageButton")))
            if (b->isVisible()) button = b;
        // A page's own message still open is left aside: the oldest
        // unanswered dialog must be the change of language.
        dialogs->clear();
        if (!button || !window->click(button)) return false;
        RealWindow::settle();
        if (!dialogs->answer(true)) return false;
        RealWindow::settle();
        return true;
    };
    RouteWalk walk(*window);
    int switched = 0;
    const int last = qMin(slice.last, int(table.size()));
    for (int i = slice.first; i < last; ++i) {
        const QString route = table.at(i);
        if (kNotWalked.contains(route)) continue;
        SCOPED_TRACE(route.toStdString());
        if (MyTranslation::currentLanguage() != QLatin1String("ar")) {
            window->nav()->offAllNamed(home);
            RealWindow::settle();
            ASSERT_TRUE(switchLanguage());
        }
        openOverHome(*window, home, route);
        ASSERT_EQ(window->route(), route);
        // A page without the top bar (sign-in, print previews) has no
        // switch of its own.
        if (!switchLanguage()) continue;
        ++switched;
        ASSERT_EQ(MyTranslation::currentLanguage(), QStringLiteral("en"));
        pageDrawn(*window);
        RealWindow::settle();
        QWidget* page = window->page();
        ASSERT_NE(page, nullptr);
        QStringList faults = walk.check(page, QStringLiteral("en"), route);
        faults << RouteWalk::arabicIn(RouteWalk::modelTexts(page), route, kListArabicByDesign.value(route));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(switched, 0) << "no page of the slice had the language switch";
}

// The language switch of the top bar, clicked on the home page: the page
// is built again over its live controller, and its cards and categories
// read in the new language like the rest of it.
TEST_F(OneLookTwoLanguages, ALanguageSwitchRewritesTheHomePageCards) {
    for (const QString& from : kLanguages) {
        const QString to = from == QLatin1String("ar") ? QStringLiteral("en") : QStringLiteral("ar");
        SCOPED_TRACE((from + QStringLiteral(" to ") + to).toStdString());
        openWindow(from, QStringLiteral("/localHome"));
        auto* button = window->page()->window()->findChild<QWidget*>(QStringLiteral("languageButton"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(window->click(button));
        RealWindow::settle();
        ASSERT_TRUE(dialogs->answer(true));
        RealWindow::settle();
        ASSERT_EQ(MyTranslation::currentLanguage(), to);
        QWidget* page = window->page();
        ASSERT_NE(page, nullptr);
        QStringList painted;
        for (const HomeCardTile* t : page->findChildren<HomeCardTile*>()) painted << t->title();
        for (const HomeSidebarEntry* e : page->findChildren<HomeSidebarEntry*>()) painted << e->title();
        ASSERT_FALSE(painted.isEmpty());
        for (const QString& t : painted) EXPECT_EQ(hasArabicLetter(t), to == QLatin1String("ar")) << t.toStdString();
        const QStringList faults = RouteWalk(*window).check(page, to, QStringLiteral("/localHome"));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// The rank badge of the centers' performance writes "#" and the rank in
// white. The interface face lacks "#", and the colour emoji face after it
// has one of its own (a grey keycap base), so a "#" taken from there is
// grey on the badge: the white of the badge's text must span "#" too.
TEST_F(OneLookTwoLanguages, TheRankBadgeWritesItsHashInWhite) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/local-cost-center-performance"));
        QListView* list = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QListView* l : window->page()->findChildren<QListView*>())
                if (l->isVisible() && l->model() && l->model()->rowCount() > 0) list = l;
            return list != nullptr;
        })) << "the centers are listed";
        ASSERT_TRUE(waitForPaint(list->viewport()));
        const QRect card = CostCenterPerformanceCard::cardRect(list->visualRect(list->model()->index(0, 0)));
        const QRect badge = CostCenterPerformanceCard::badgeRect(card, list->layoutDirection());
        const QImage image = windowImage();
        const QPoint origin = window->inWindow(list->viewport(), badge.topLeft());
        int left = badge.width(), right = -1;
        // The band of the text, clear of the rounded corners (where the white
        // card shows through).
        for (int y = 10; y < badge.height() - 10; ++y)
            for (int x = 2; x < badge.width() - 2; ++x) {
                const QColor c = image.pixelColor(origin + QPoint(x, y));
                if (c.red() > 215 && c.green() > 215 && c.blue() > 215) left = qMin(left, x), right = qMax(right, x);
            }
        QFont bold = list->font();
        bold.setBold(true);
        const int written = QFontMetrics(bold).horizontalAdvance(QStringLiteral("#1"));
        window->shot(QStringLiteral("one_look_rank_badge_%1").arg(lang));
        EXPECT_GE(right - left + 1, written * 3 / 4) << "white from " << left << " to " << right << " of " << written;
    }
}

std::string sliceName(const ::testing::TestParamInfo<RouteSlice>& info) {
    return std::string(info.param.system) + "_" + std::to_string(info.param.first) + "_to_" +
           std::to_string(info.param.last);
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, OneLookTwoLanguages,
                         ::testing::Values(RouteSlice{"local", 0, 24}, RouteSlice{"local", 24, 48},
                                           RouteSlice{"local", 48, 72}, RouteSlice{"local", 72, 200},
                                           RouteSlice{"online", 0, 26}, RouteSlice{"online", 26, 52},
                                           RouteSlice{"online", 52, 78}, RouteSlice{"online", 78, 200}),
                         sliceName);

}  // namespace

// The till's search through the program's window, in both languages: a burst
// of keys costs the interface one search once typing pauses, only the newest
// answer shows, and a scan adds its item at once whatever search is pending.
// The quotation and purchase carts search the same way.
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "controller/sales/pos_item_browser.h"
#include "core/services/worker_threads.h"
#include "screen/local_screen/local_quote_invoice/local_screen_quote_invoice_add.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/held_search.h"
#include "support/quiet_wait.h"
#include "support/sale_seed_test.h"
#include "support/sqlite_rows_read.h"
#include "support/two_language_window.h"
#include "support/window_input.h"
#include "widget/purchases/custom_barcode_listener_input.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_toolbar.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr const char* kRiceCode = "6281000000017";
// The item a large catalogue holds past its first pages.
constexpr const char* kSaffronCode = "6289999000001";
// Typed as one burst; it names one item, and its first letters many.
constexpr const char* kLongName = "Basmati rice premium long grain";

class TillSearch : public TwoLanguageWindowTest<SaleSeedTest> {
protected:
    void SetUp() override {
        TwoLanguageWindowTest<SaleSeedTest>::SetUp();
        if (HasFatalFailure()) return;
        rice = addItem("أرز", "Rice", kRiceCode);
        addUnit(rice, "كيس", "bag", 12, 1000);
        const qint64 basmati = addItem("أرز بسمتي", kLongName, "444");
        addUnit(basmati, "كيس", "bag", 30, 1000);
        addItem("خبز", "Bread", "555");
    }
    void TearDown() override {
        WorkerThreads::waitForAll();
        TwoLanguageWindowTest<SaleSeedTest>::TearDown();
    }

    template <class P> P* openPage(const QString& lang, const QString& route) {
        openWindow(lang, route);
        QWidget* shown = window->page();
        if (auto* p = qobject_cast<P*>(shown)) return p;
        return shown ? shown->findChild<P*>() : nullptr;
    }
    LocalSalesInvoiceAdd* openTill(const QString& lang) {
        auto* till = openPage<LocalSalesInvoiceAdd>(lang, QStringLiteral("/localSalesInvoiceAdd"));
        if (till) till->cart()->setPrinter(nullptr);
        return till;
    }

    static QStringList shownNames(const QAbstractItemModel* m) {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out.append(m->index(r, 0).data().toString());
        return out;
    }

    // A burst typed into the field: the browser's searches and the grid's
    // rebuilds from the first key to the answer shown.
    struct Burst {
        int searches = 0;
        int rebuilds = 0;
        QString searched;
    };
    Burst typeBurst(PosItemBrowser* browser, QLineEdit* field, const QAbstractItemModel* grid, const QString& text) {
        HeldSearch counted;
        browser->setSearchGateForTesting(counted.gate());
        QSignalSpy rebuilds(grid, &QAbstractItemModel::modelReset);
        WindowInput::typeInto(field, text);
        EXPECT_EQ(field->text(), text);
        EXPECT_TRUE(waitFor([&] { return browser->shownSearch() == text; })) << "the search never answered";
        browser->setSearchGateForTesting({});
        return {counted.passed(), int(rebuilds.count()), counted.last()};
    }

    // More items than a few pages hold, then "Saffron" after them all;
    // returns how many items the catalogue holds.
    int fillCatalogue() {
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, "
                           "barcode) SELECT 'صنف ' || i, 'Filler ' || i, '', '', '', ?, printf('7000%06d', i) FROM n")
                .arg(kFillers),
            {category});
        saffron = addItem("زعفران", "Saffron", kSaffronCode);
        addUnit(saffron, "علبة", "box", 40, 10);
        return scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt();
    }
    static constexpr int kFillers = 1500;

    qint64 rice = 0;
    qint64 saffron = 0;
};

// 31 keys typed as fast as the window takes them: one search, of the whole
// text, once typing paused, and the grid rebuilt once, with its answer.
TEST_F(TillSearch, ABurstOfKeysIsSearchedOnceWhenTypingPausesAndShowsOnlyItsAnswer) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        LocalSalesInvoiceAdd* till = openTill(lang);
        ASSERT_NE(till, nullptr);
        QAbstractItemModel* grid = till->items()->grid()->model();
        ASSERT_EQ(grid->rowCount(), 5) << "every item shown at opening";

        const Burst burst = typeBurst(till->browser(), till->toolbar()->searchField(), grid, kLongName);
        EXPECT_EQ(burst.searches, 1) << "one search per burst, not one per key";
        EXPECT_EQ(burst.searched, QString(kLongName));
        EXPECT_EQ(burst.rebuilds, 1) << "the grid rebuilt once, with the answer";
        EXPECT_EQ(shownNames(grid), QStringList{lang == "ar" ? QStringLiteral("أرز بسمتي") : QString(kLongName)});
        EXPECT_TRUE(till->toolbar()->countLabel()->text().startsWith(QStringLiteral("1 ")));
    }
}

// A search still reading while a newer one answers: the window takes the
// keys, the newer answer shows, and the older one, let go afterwards, never
// puts its items over it.
TEST_F(TillSearch, AnOlderSearchNeverReplacesTheNewerAnswer) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        LocalSalesInvoiceAdd* till = openTill(lang);
        ASSERT_NE(till, nullptr);
        QLineEdit* field = till->toolbar()->searchField();
        QAbstractItemModel* grid = till->items()->grid()->model();
        // "e" finds Tea, both rices and Bread; "ea" Tea and Bread.
        HeldSearch first(QStringLiteral("e"));
        till->browser()->setSearchGateForTesting(first.gate());
        WindowInput::typeInto(field, QStringLiteral("e"));
        ASSERT_TRUE(waitFor([&] { return first.held(); }));

        WindowInput::typeInto(field, QStringLiteral("a"));
        EXPECT_EQ(field->text(), QStringLiteral("ea"));
        ASSERT_TRUE(waitFor([&] { return till->browser()->shownSearch() == QStringLiteral("ea"); }));
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_TRUE(first.held()) << "the first search still reads";

        first.release();
        WorkerThreads::waitForAll();
        runQueuedWork();
        EXPECT_EQ(till->browser()->shownSearch(), QStringLiteral("ea"));
        EXPECT_EQ(grid->rowCount(), 2);
        till->browser()->setSearchGateForTesting({});
    }
}

// A word typed into the search field, its search held on the worker, then a
// scan typed fast and Enter: the scanned item's dialog opens at once and its
// line goes into the cart; the search field keeps the word.
TEST_F(TillSearch, AScanAddsItsItemAtOnceWhileASearchIsPending) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        LocalSalesInvoiceAdd* till = openTill(lang);
        ASSERT_NE(till, nullptr);
        till->cart()->clearCart();
        QLineEdit* field = till->toolbar()->searchField();
        // A pause longer than a scanner's gap: the word and the scan are two bursts.
        till->browser()->setSearchPauseForTesting(700);
        HeldSearch pending(QStringLiteral("cup"));
        till->browser()->setSearchGateForTesting(pending.gate());
        WindowInput::typeInto(field, QStringLiteral("cup"));
        ASSERT_TRUE(waitFor([&] { return pending.held(); }));

        WindowInput::type(field, QString::fromLatin1(kRiceCode));
        WindowInput::key(field, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] {
            for (CartLineDialog* d : window->app()->findChildren<CartLineDialog*>())
                if (d->isVisible()) return true;
            return false;
        })) << "the scan opened no dialog";
        EXPECT_TRUE(pending.held()) << "the search is still pending";
        CartLineDialog* dialog = nullptr;
        for (CartLineDialog* d : window->app()->findChildren<CartLineDialog*>())
            if (d->isVisible()) dialog = d;
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->findChild<QLabel*>("cartDialogItemName")->text().contains(lang == "ar" ? "أرز" : "Rice"));
        dialog->pressKey("1");
        ASSERT_TRUE(window->click(dialog->findChild<QPushButton*>("cartDialogSubmit")));
        ASSERT_TRUE(waitFor([&] { return till->cart()->cartItems.size() == 1; }));
        EXPECT_EQ(till->cart()->cartItems.first().items.itemsId.value_or(QString()), QString::number(rice));
        EXPECT_EQ(field->text(), QStringLiteral("cup"));

        pending.release();
        ASSERT_TRUE(waitFor([&] { return till->browser()->shownSearch() == QStringLiteral("cup"); }));
        EXPECT_EQ(shownNames(till->items()->grid()->model()), QStringList{lang == "ar" ? "كوب" : "Cup"});
        till->browser()->setSearchGateForTesting({});
        till->cart()->clearCart();
    }
}

// The quotation cart's and the purchase entry's search fields: the same one
// search per burst, once typing paused.
TEST_F(TillSearch, TheQuotationAndPurchaseCartsSearchTheSameWay) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        auto* quote = openPage<LocalScreenQuoteInvoiceAdd>(lang, QStringLiteral("/local_quote-invoice-add"));
        ASSERT_NE(quote, nullptr);
        QAbstractItemModel* grid = quote->grid()->model();
        ASSERT_TRUE(waitFor([&] { return grid->rowCount() == 5; }));
        const Burst burst = typeBurst(quote->browser(), quote->searchField(), grid, kLongName);
        EXPECT_EQ(burst.searches, 1);
        EXPECT_EQ(burst.rebuilds, 1);
        EXPECT_EQ(grid->rowCount(), 1);

        auto* purchase = openPage<LocalPurchasesInvoiceAdd>(lang, QStringLiteral("/localPurchasesInvoiceAdd"));
        ASSERT_NE(purchase, nullptr);
        auto* entry = Services::find<PurchasesInvoiceAddControllerImp>();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(waitFor([&] { return entry->filteredItems().size() == 5; }));
        HeldSearch counted;
        entry->setSearchGateForTesting(counted.gate());
        WindowInput::typeInto(purchase->picker()->searchField(), kLongName);
        ASSERT_TRUE(waitFor([&] { return entry->shownSearch() == QString(kLongName); }));
        EXPECT_EQ(counted.passed(), 1) << "one search per burst, not one per key";
        ASSERT_EQ(entry->filteredItems().size(), 1);
        EXPECT_EQ(entry->filteredItems().first().itemsNameEn.value_or(QString()), QString(kLongName));
        entry->setSearchGateForTesting({});
    }
}

// A catalogue of many pages, local: the purchase entry and the quotation
// cart open on its count and first page (far fewer rows read than it holds),
// and a search typed into the page finds the item past all of them.
TEST_F(TillSearch, ALargeCatalogueOpensOnAPageAndASearchFindsAnItemPastIt) {
    const int total = fillCatalogue();
    ASSERT_GT(total, kFillers);
    struct Screen {
        const char* route;
        std::function<QAbstractItemModel*(QWidget*)> grid;
        std::function<QLineEdit*(QWidget*)> search;
        // The search the shown items answer.
        std::function<QString(QWidget*)> shown;
    };
    const QList<Screen> screens{
        {"/localPurchasesInvoiceAdd",
         [](QWidget* p) { return static_cast<QAbstractItemModel*>(p->findChild<PurchaseItemsPicker*>()->grid()->itemsModel()); },
         [](QWidget* p) { return p->findChild<PurchaseItemsPicker*>()->searchField(); },
         [](QWidget*) { return Services::find<PurchasesInvoiceAddControllerImp>()->shownSearch(); }},
        {"/local_quote-invoice-add",
         [](QWidget* p) { return p->findChild<PosItemsGrid*>()->model(); },
         [](QWidget* p) { return qobject_cast<LocalScreenQuoteInvoiceAdd*>(p)->searchField(); },
         [](QWidget* p) { return qobject_cast<LocalScreenQuoteInvoiceAdd*>(p)->browser()->shownSearch(); }},
    };
    for (const QString& lang : languages()) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QLatin1String(screen.route)).toStdString());
            std::optional<SqliteRowsRead> read(std::in_place);
            openWindow(lang, QString::fromLatin1(screen.route));
            QWidget* page = window->page();
            ASSERT_NE(page, nullptr);
            QAbstractItemModel* grid = screen.grid(page);
            ASSERT_TRUE(waitFor([&] { return grid->rowCount() == total; })) << "the grid counts every item";
            EXPECT_LT(read->rows, total / 2) << "rows read to open the page";
            read.reset();

            const QString name = lang == "ar" ? QStringLiteral("زعفران") : QStringLiteral("Saffron");
            WindowInput::typeInto(screen.search(page), name);
            ASSERT_TRUE(waitFor([&] { return screen.shown(page) == name; })) << "the search never answered";
            EXPECT_EQ(shownNames(grid), QStringList{name});
        }
    }
}

// The purchase entry over a large catalogue: a word typed, its search held
// on the worker, then the field left and the item past every page scanned:
// its line dialog opens at once and its line goes into the cart; the
// pending search's answer shows after it.
TEST_F(TillSearch, APurchaseScanAddsAnItemPastThePagesWhileASearchIsPending) {
    fillCatalogue();
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        auto* purchase = openPage<LocalPurchasesInvoiceAdd>(lang, QStringLiteral("/localPurchasesInvoiceAdd"));
        ASSERT_NE(purchase, nullptr);
        auto* entry = Services::find<PurchasesInvoiceAddControllerImp>();
        ASSERT_NE(entry, nullptr);
        PurchasesCartController* cart = PurchasesInvoiceAddControllerImp::cart();
        ASSERT_NE(cart, nullptr);
        cart->clearCart();
        entry->setResumeDelay(0);
        // A pause longer than a scanner's gap: the word and the scan are two bursts.
        entry->setSearchPauseForTesting(700);
        QLineEdit* field = purchase->picker()->searchField();
        HeldSearch pending(QStringLiteral("Filler 14"));
        entry->setSearchGateForTesting(pending.gate());
        WindowInput::typeInto(field, QStringLiteral("Filler 14"));
        ASSERT_TRUE(waitFor([&] { return pending.held(); }));

        // The field left: the scanner's input takes the keys again.
        WindowInput::key(field, Qt::Key_Tab);
        QLineEdit* scanner = purchase->picker()->barcodeInput()->field();
        ASSERT_TRUE(waitFor([&] { return scanner->hasFocus(); })) << "the scanner never listened";
        WindowInput::type(scanner, QString::fromLatin1(kSaffronCode));
        WindowInput::key(scanner, Qt::Key_Return);
        PurchaseLineDialog* dialog = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (PurchaseLineDialog* d : window->app()->findChildren<PurchaseLineDialog*>())
                if (d->isVisible()) dialog = d;
            return dialog != nullptr;
        })) << "the scan opened no dialog";
        EXPECT_TRUE(pending.held()) << "the search is still pending";
        EXPECT_EQ(dialog->findChild<QLabel*>("purchaseLineItemName")->text(),
                  lang == "ar" ? QStringLiteral("زعفران") : QStringLiteral("Saffron"));
        WindowInput::typeInto(dialog->priceField(), QStringLiteral("35"));
        ASSERT_TRUE(window->click(dialog->saveButton()));
        ASSERT_TRUE(waitFor([&] { return cart->cartItems.size() == 1; }));
        EXPECT_EQ(cart->cartItems.first().items.itemsId.value_or(QString()), QString::number(saffron));
        EXPECT_EQ(field->text(), QStringLiteral("Filler 14"));

        pending.release();
        ASSERT_TRUE(waitFor([&] { return entry->shownSearch() == QStringLiteral("Filler 14"); }));
        // "Filler 14", "Filler 140" to "Filler 149", "Filler 1400" to "Filler 1499".
        EXPECT_EQ(entry->filteredItems().size(), 111);
        entry->setSearchGateForTesting({});
        cart->clearCart();
    }
}

}  // namespace

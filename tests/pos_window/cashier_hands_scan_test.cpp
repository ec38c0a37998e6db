#include "pos_window_fixture.h"

#include "support/purchase_carts.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/constant/settings_keys.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "routes/quote_routes.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "controller/returns/return_entry_controller.h"
#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"
#include "widget/returns/return_barcode_listener_input.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"
#include "widget/purchases/purchase_line_dialog.h"
#include "widget/quote_cart/quote_cart_barcode_mode.h"
#include "widget/quote_cart/quote_cart_page.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

// The cashier's hands on the scanning pages, through the window at 1366x768
// in both languages: a scanner's keys (a few milliseconds apart, stamped on
// the events) over whatever dialog is open, and a person's keys (a fifth of
// a second apart) just before a scan.
class CashierHandsScan : public PosWindowTest {
protected:
    void SetUp() override {
        PosWindowTest::SetUp();
        if (HasFatalFailure()) return;
        dates = addItem("تمر 54321", "Dates 54321", kDatesCode);
        addUnit(dates, "علبة", "box", 20, 1000);
        milk = addItem("حليب", "Milk", kMilkCode);
        addUnit(milk, "علبة", "box", 6, 1000);
        run("UPDATE stock SET quantity = 1000");
    }

    // The window in that language on the route (of the till's route table
    // unless routes are given).
    MyApp* openIn(const QString& lang, const QString& route, const QList<AppRoute>& routes = {}) {
        MyApp* w = PosWindowTest::openIn(lang, route, routes);
        keys = &windowKeys();
        return w;
    }

    // The lines of the item, and their quantities.
    static QList<double> quantitiesOf(const QList<CartItemsModel>& lines, qint64 item) {
        QList<double> out;
        for (const CartItemsModel& l : lines)
            if (l.items.itemsId.value_or(QString()) == QString::number(item)) out.append(l.quantity);
        return out;
    }
    // One line of each scanned item, each of one piece.
    void expectOneOfEach(const QList<CartItemsModel>& lines) const {
        EXPECT_EQ(quantitiesOf(lines, dates), QList<double>{1});
        EXPECT_EQ(quantitiesOf(lines, milk), QList<double>{1});
        EXPECT_EQ(quantitiesOf(lines, rice), QList<double>{1});
    }
    QString shownItemName() const {
        const QList<CartLineDialog*> shown = shownDialogs<CartLineDialog>();
        if (shown.size() != 1) return QStringLiteral("<%1 line dialogs>").arg(shown.size());
        return shown.first()->findChild<QLabel*>("cartDialogItemName")->text();
    }
    QString shownPurchaseName() const {
        const QList<PurchaseLineDialog*> shown = shownDialogs<PurchaseLineDialog>();
        if (shown.size() != 1) return QStringLiteral("<%1 line dialogs>").arg(shown.size());
        return shown.first()->findChild<QLabel*>("purchaseLineItemName")->text();
    }
    // The message of the card dialog shown now, if any.
    QString shownMessage() const {
        for (QDialog* d : openDialogs())
            if (auto* m = d->findChild<QLabel*>("dialogMessage")) return m->text();
        return {};
    }

    static constexpr const char* kDatesCode = "62800054321";
    static constexpr const char* kMilkCode = "62800099999";
    TimedKeys* keys = nullptr;
    qint64 dates = 0;
    qint64 milk = 0;
};

// Three scans back to back over each dialog the till can show, with the
// items' grid and with the barcode cart: each scan finishes (an item's add
// dialog: one piece, unless a quantity was typed) or closes what is open
// before its own item goes in (the barcode cart adds one piece at once; the
// grid's last dialog takes the cashier's "1" and Enter). Three items, one of
// each, and whatever line was there before stays as it was.
TEST_F(CashierHandsScan, ThreeScansBackToBackOverEveryTillDialog) {
    struct Opened {
        const char* name;
        std::function<void(LocalSalesInvoiceAdd*)> open;
        bool lineBefore;  // a tea line was added first
        bool barcodeCart = false;
    };
    const QList<Opened> cases = {
        {"nothing open", [](LocalSalesInvoiceAdd*) {}, false},
        {"an unknown code's error",
         [this](LocalSalesInvoiceAdd*) {
             keys->scan("9999");
             ASSERT_TRUE(waitFor([this] { return shownMessage().contains("9999"); })) << shownMessage().toStdString();
         },
         false},
        {"an item's add dialog opened by a tap",
         [this](LocalSalesInvoiceAdd* pos) {
             CartLineDialog* d = nullptr;
             PosItemsGrid* grid = pos->items()->grid();
             clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
             ASSERT_TRUE(waitFor([&] { return (d = shownDialogs<CartLineDialog>().value(0)) != nullptr; }));
             // Tea: its typed quantity "2" is what the scan adds.
             ASSERT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit*>("cartDialogQuantity"));
             keys->type("2");
             ASSERT_EQ(d->form().quantity, "2");
         },
         false},
        {"the customer picker",
         [this](LocalSalesInvoiceAdd* pos) {
             clickInWindow(pos->findChild<QLineEdit*>("customerField"));
             ASSERT_TRUE(waitFor([&] { return shownDialogs<CustomSalesCustomerDialog>().size() == 1; }));
         },
         false},
        {"a line's edit dialog",
         [this](LocalSalesInvoiceAdd* pos) {
             addFirstTileOnce(pos);
             emit pos->findChild<LocalCustomSalesCartItemsTile*>()->editRequested(0);
             ASSERT_TRUE(waitFor([&] { return shownDialogs<CartLineDialog>().size() == 1; }));
             keys->type("7");  // typed, not saved: the line stays 1
         },
         true},
        {"the payment dialog",
         [this](LocalSalesInvoiceAdd* pos) {
             addFirstTileOnce(pos);
             clickInWindow(pos->bottomBar()->findChild<QPushButton*>("continueButton"));
             ASSERT_TRUE(waitFor([&] { return shownDialogs<InvoiceOptionsDialog>().size() == 1; }));
         },
         true},
        {"the barcode cart, nothing open", [](LocalSalesInvoiceAdd*) {}, false, true},
        {"the barcode cart, an unknown code's error",
         [this](LocalSalesInvoiceAdd*) {
             keys->scan("9999");
             ASSERT_TRUE(waitFor([this] { return shownMessage() == txt("249"); })) << shownMessage().toStdString();
         },
         false, true},
        {"the barcode cart, the payment dialog",
         [this](LocalSalesInvoiceAdd* pos) {
             keys->scan("111");
             ASSERT_TRUE(waitFor([&] { return pos->cart()->cartItems.size() == 1; }));
             clickInWindow(pos->bottomBar()->findChild<QPushButton*>("continueButton"));
             ASSERT_TRUE(waitFor([&] { return shownDialogs<InvoiceOptionsDialog>().size() == 1; }));
         },
         true, true},
    };
    for (const QString lang : {"ar", "en"}) {
        for (const Opened& c : cases) {
            SCOPED_TRACE(lang.toStdString() + ", " + c.name);
            prefs().setBool("use_barcode", c.barcodeCart);
            openIn(lang, "/localSalesInvoiceAdd");
            auto* pos = page<LocalSalesInvoiceAdd>();
            ASSERT_NE(pos, nullptr);
            pos->cart()->setPrinter(nullptr);
            ASSERT_EQ(pos->browser()->filteredAt(0).itemsId.value_or(QString()), QString::number(tea))
                << "the first tile is tea";
            c.open(pos);
            if (HasFatalFailure()) return;
            const bool tapped = QString::fromLatin1(c.name).contains("tap");
            const int before = pos->cart()->cartItems.size();

            keys->pause(300);
            keys->scan(kDatesCode);
            keys->scan(kMilkCode);
            keys->scan(kRiceCode);
            if (!c.barcodeCart) {
                ASSERT_TRUE(waitFor([&] { return shownItemName().contains(translateDatabase("أرز", "Rice")); }))
                    << shownItemName().toStdString() << " " << shownMessage().toStdString();
                CartLineDialog* last = shownDialogs<CartLineDialog>().first();
                EXPECT_TRUE(last->form().quantity.isEmpty()) << "the scans typed " << last->form().quantity.toStdString();
                keys->type("1");
                keys->enter();
            }
            ASSERT_TRUE(waitFor([&] { return openDialogs().isEmpty() && pos->cart()->cartItems.size() >= before + 3; }))
                << shownMessage().toStdString() << " " << pos->cart()->cartItems.size() << " lines, "
                << openDialogs().size() << " dialogs " << (openDialogs().isEmpty() ? "" : openDialogs().first()->metaObject()->className())
                << " waiting " << pos->scanner()->waiting().join(",").toStdString();

            const QList<CartItemsModel>& lines = pos->cart()->cartItems;
            expectOneOfEach(lines);
            if (tapped) {
                EXPECT_EQ(quantitiesOf(lines, tea), QList<double>{2}) << "the tapped item, as typed";
            }
            EXPECT_EQ(lines.size(), before + 3 + (tapped ? 1 : 0));
            if (c.lineBefore) {
                EXPECT_DOUBLE_EQ(lines.first().quantity, 1) << "the line before is as it was";
            }
            for (const CartItemsModel& l : lines) EXPECT_LT(l.quantity, 10) << "no scan became a quantity";
        }
    }
}

// A person's keys just before a scan are not part of it, on the page and in
// an open add dialog's quantity: typed "1", or typed "12" and taken out again.
TEST_F(CashierHandsScan, KeysTypedJustBeforeAScanAreNotPartOfIt) {
    struct Before {
        const char* name;
        std::function<void(TimedKeys&)> type;
        double riceQuantity;  // what the rice dialog then holds (over the dialog)
    };
    const QList<Before> typed = {
        {"typed 1", [](TimedKeys& k) { k.type("1"); }, 1},
        {"typed 12, deleted",
         [](TimedKeys& k) {
             k.type("12");
             k.backspace();
             k.backspace();
         },
         1},
    };
    for (const QString lang : {"ar", "en"}) {
        for (const Before& b : typed) {
            for (const bool overDialog : {false, true}) {
                SCOPED_TRACE(lang.toStdString() + ", " + b.name + (overDialog ? ", in the add dialog" : ", on the page"));
                openIn(lang, "/localSalesInvoiceAdd");
                auto* pos = page<LocalSalesInvoiceAdd>();
                ASSERT_NE(pos, nullptr);
                if (overDialog) {
                    keys->scan(kRiceCode);
                    ASSERT_TRUE(waitFor([&] { return shownItemName().contains(translateDatabase("أرز", "Rice")); }));
                }
                b.type(*keys);
                keys->pause(300);  // within half a second of the scan
                keys->scan(kDatesCode);
                ASSERT_TRUE(waitFor([&] { return shownItemName().contains(translateDatabase("تمر", "Dates")); }))
                    << shownItemName().toStdString() << " " << shownMessage().toStdString();
                EXPECT_TRUE(shownDialogs<CartLineDialog>().first()->form().quantity.isEmpty());
                if (overDialog) {
                    EXPECT_EQ(quantitiesOf(pos->cart()->cartItems, rice), QList<double>{b.riceQuantity});
                } else {
                    EXPECT_TRUE(pos->cart()->cartItems.isEmpty());
                }
                EXPECT_EQ(quantitiesOf(pos->cart()->cartItems, dates), QList<double>{});
            }
        }
    }
}

// The purchase entry: an add dialog needs its price, so a scan over it
// waits; each dialog, once the user typed its price and pressed Enter, gives
// way to the next code's, in order. A scan over an error or the supplier
// picker is the same.
TEST_F(CashierHandsScan, ThreeScansBackToBackOnThePurchaseEntry) {
    struct Opened {
        const char* name;
        std::function<void(LocalPurchasesInvoiceAdd*)> open;
        bool barcodeCart = false;
    };
    const auto error = [this](LocalPurchasesInvoiceAdd*) {
        keys->scan("9999");
        ASSERT_TRUE(waitFor([this] { return !shownMessage().isEmpty(); })) << "the miss's error";
    };
    const QList<Opened> cases = {
        {"nothing open", [](LocalPurchasesInvoiceAdd*) {}},
        {"an unknown code's error", error},
        {"the supplier picker (not taken while it is open)",
         [this](LocalPurchasesInvoiceAdd* entry) {
             clickInWindow(entry->summary()->supplierField());
             ASSERT_TRUE(waitFor([&] { return shownDialogs<CustomPurchasesSupplierDialog>().size() == 1; }));
             keys->scan(kDatesCode);
             keys->scan(kMilkCode);
             RealScreens::settle();
             EXPECT_TRUE(shownDialogs<PurchaseLineDialog>().isEmpty());
             ASSERT_EQ(shownDialogs<CustomPurchasesSupplierDialog>().size(), 1) << "the picker stays";
             clickOnWindow(shownDialogs<CustomPurchasesSupplierDialog>().first()->findChild<QPushButton*>(
                 "purchaseSupplierCancel"));
             ASSERT_TRUE(waitFor([&] { return openDialogs().isEmpty(); }));
             EXPECT_TRUE(Services::find<PurchasesCartController>()->cartItems.isEmpty());
         }},
        {"the barcode cart, nothing open", [](LocalPurchasesInvoiceAdd*) {}, true},
        {"the barcode cart, an unknown code's error", error, true},
    };
    for (const QString lang : {"ar", "en"}) {
        for (const Opened& c : cases) {
            SCOPED_TRACE(lang.toStdString() + ", " + c.name);
            prefs().setBool("use_barcode", c.barcodeCart);
            openIn(lang, "/localPurchasesInvoiceAdd");
            auto* entry = page<LocalPurchasesInvoiceAdd>();
            ASSERT_NE(entry, nullptr);
            PurchasesCartController* cart = Services::find<PurchasesCartController>();
            ASSERT_NE(cart, nullptr);
            c.open(entry);
            if (HasFatalFailure()) return;
            keys->pause(300);
            keys->scan(kDatesCode);
            keys->scan(kMilkCode);
            keys->scan(kRiceCode);
            for (const auto& [ar, en] : {std::pair{"تمر", "Dates"}, {"حليب", "Milk"}, {"أرز", "Rice"}}) {
                const QString name = translateDatabase(ar, en);
                ASSERT_TRUE(waitFor([&] { return shownPurchaseName().contains(name); }))
                    << name.toStdString() << ": " << shownPurchaseName().toStdString() << " "
                    << shownMessage().toStdString();
                QPointer<PurchaseLineDialog> d = shownDialogs<PurchaseLineDialog>().first();
                EXPECT_EQ(d->quantityField()->text(), "1") << "no scan typed into the quantity";
                clickOnWindow(d->priceField());
                keys->type("9");
                keys->enter();
                ASSERT_TRUE(waitFor([&] { return !d || !d->isVisible(); })) << shownMessage().toStdString();
            }
            ASSERT_TRUE(waitFor([&] { return openDialogs().isEmpty(); }));
            expectOneOfEach(cart->cartItems);
            EXPECT_EQ(cart->cartItems.size(), 3);
        }
    }
}

// The quotation cart in its barcode mode: each scan over the item's add
// dialog adds it (one piece) before the next item's dialog opens.
TEST_F(CashierHandsScan, ThreeScansBackToBackOnTheQuotationCart) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        openIn(lang, "/local_quote-invoice-add",
               {QuoteRoutes::localQuoteInvoiceAdd(), RealScreens::standIn("/local_quote-invoice-view"),
                RealScreens::standIn("/localHome")});
        auto* quote = page<QuoteCartPage>();
        ASSERT_NE(quote, nullptr);
        quote->cart()->cartItems.clear();
        clickInWindow(quote->modeToggle());
        ASSERT_TRUE(quote->isBarcodeMode());
        clickInWindow(quote->barcodeMode()->codeField());
        keys->scan(kDatesCode);
        keys->scan(kMilkCode);
        keys->scan(kRiceCode);
        ASSERT_TRUE(waitFor([&] { return shownItemName().contains(translateDatabase("أرز", "Rice")); }))
            << shownItemName().toStdString() << " " << shownMessage().toStdString();
        EXPECT_TRUE(shownDialogs<CartLineDialog>().first()->form().quantity.isEmpty());
        keys->type("1");
        keys->enter();
        ASSERT_TRUE(waitFor([&] { return openDialogs().isEmpty(); })) << shownMessage().toStdString();
        expectOneOfEach(quote->cart()->cartItems);
        EXPECT_EQ(quote->cart()->cartItems.size(), 3);
    }
}

// The returns' scan mode: codes back to back over the message of the mode
// switched on and over each "not found" are each searched; the last one
// finds the sale.
TEST_F(CashierHandsScan, ScansBackToBackOverTheReturnPagesMessages) {
    const qint64 invoice = run("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                               "final_amount, selected_payment_method, selected_network_or_cash_payment, tax_percent, "
                               "tax_inclusive, journal_posted, created_at) VALUES (NULL, 12, 0, 0, 12, 'cash', "
                               "'cash_payment', 0, 0, 1, '2026-12-17T15:32:00.103')")
                               .lastInsertId()
                               .toLongLong();
    run("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, total_price, "
        "unit) VALUES (?, ?, 'أرز', 1, 12, 12, '')",
        {invoice, QString::number(rice)});
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        openIn(lang, "/localReturnsSalesInvoiceAdd");
        auto* returns = page<LocalReturnsSalesInvoiceAdd>();
        ASSERT_NE(returns, nullptr);
        clickInWindow(returns->scanSwitch());
        ASSERT_TRUE(waitFor([&] { return !openDialogs().isEmpty(); })) << "scan mode's message";
        // Each code after the one before was looked up (one at a time: a code
        // that comes meanwhile is dropped).
        for (const QString& code : {QStringLiteral("99991"), QStringLiteral("99992"), QString::number(invoice)}) {
            keys->scan(code);
            ASSERT_TRUE(waitFor([&] { return !returns->scanField()->isProcessing(); }));
        }
        ASSERT_TRUE(waitFor([&] { return returns->invoiceCard()->isVisible(); })) << shownMessage().toStdString();
        EXPECT_EQ(shownMessage(), txt("478")) << "Invoice found";
    }
}

// A quantity of a barcode's length typed into the till's or the purchase
// entry's add dialog is asked about before it reaches the cart: "No" leaves
// the cart as it was and the dialog open; "Yes" adds it as typed. The
// till's stock would refuse such a quantity first (CashierHandsStock): here
// negative stock is allowed, so the question is all that stands before it.
TEST_F(CashierHandsScan, AQuantityOfABarcodesLengthIsAskedAboutBeforeTheCart) {
    prefs().setBool(SettingsKeys::allowNegativeStock, true);
    for (const QString lang : {"ar", "en"}) {
        for (const bool meant : {false, true}) {
            for (const QString route : {"/localSalesInvoiceAdd", "/localPurchasesInvoiceAdd"}) {
                SCOPED_TRACE(lang.toStdString() + (meant ? ", yes, " : ", no, ") + route.toStdString());
                openIn(lang, route);
                const bool till = route.contains("Sales");
                const QList<CartItemsModel>* lines = till ? &page<LocalSalesInvoiceAdd>()->cart()->cartItems
                                                          : &Services::find<PurchasesCartController>()->cartItems;
                keys->scan(kDatesCode);
                QLineEdit* quantity = nullptr;
                if (till) {
                    ASSERT_TRUE(waitFor([&] { return shownDialogs<CartLineDialog>().size() == 1; }));
                    quantity = shownDialogs<CartLineDialog>().first()->findChild<QLineEdit*>("cartDialogQuantity");
                } else {
                    ASSERT_TRUE(waitFor([&] { return shownDialogs<PurchaseLineDialog>().size() == 1; }));
                    PurchaseLineDialog* d = shownDialogs<PurchaseLineDialog>().first();
                    clickOnWindow(d->priceField());
                    keys->type("9");
                    quantity = d->quantityField();
                    clickOnWindow(quantity);
                    quantity->selectAll();
                }
                ASSERT_EQ(QApplication::focusWidget(), quantity);
                keys->type("62800099999", 150);
                if (!till) clickOnWindow(shownDialogs<PurchaseLineDialog>().first()->saveButton());
                else keys->enter();
                ASSERT_TRUE(waitFor([&] { return shownMessage().contains(Money::text(62800099999.0)); }))
                    << shownMessage().toStdString();
                EXPECT_TRUE(lines->isEmpty()) << "not in the cart before it is answered";
                QDialog* question = nullptr;
                for (QDialog* d : openDialogs())
                    if (d->findChild<QLabel*>("dialogMessage")) question = d;
                ASSERT_NE(question, nullptr);
                clickOnWindow(question->findChild<QPushButton*>(meant ? "dialogAccept" : "dialogReject"));
                if (meant) {
                    ASSERT_TRUE(waitFor([&] { return lines->size() == 1; }));
                    EXPECT_EQ(quantitiesOf(*lines, dates), QList<double>{62800099999.0});
                } else {
                    ASSERT_TRUE(waitFor([&] { return shownMessage().isEmpty(); }));
                    EXPECT_TRUE(lines->isEmpty());
                    EXPECT_EQ(openDialogs().size(), 1) << "the add dialog stays open";
                }
            }
        }
    }
}

// A new item's barcode field over the till takes a scan as typed: the code
// is the item's, the dialog stays, and nothing is looked up.
TEST_F(CashierHandsScan, ANewItemsBarcodeFieldTakesTheScan) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        openIn(lang, "/localSalesInvoiceAdd");
        auto* pos = page<LocalSalesInvoiceAdd>();
        ASSERT_NE(pos, nullptr);
        clickInWindow(pos->toolbar()->searchField());
        keys->type("zzz", 150);
        auto* addProduct = pos->findChild<QPushButton*>("addProductButton");
        ASSERT_TRUE(waitFor([&] { return addProduct && addProduct->isVisible(); }));
        clickInWindow(addProduct);
        ASSERT_TRUE(waitFor([&] { return shownDialogs<SalesQuickItemDialog>().size() == 1; }));
        SalesQuickItemDialog* d = shownDialogs<SalesQuickItemDialog>().first();
        QWidget* section = d->findChild<QWidget*>("barcodeSection");
        ASSERT_NE(section, nullptr);
        // The barcode typed by hand (or scanned), not made by the program.
        auto* automatic = section->findChild<QCheckBox*>("autoGenerateSwitch");
        ASSERT_NE(automatic, nullptr);
        if (automatic->isChecked()) automatic->click();
        QLineEdit* field = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QLineEdit* e : section->findChildren<QLineEdit*>())
                if (e->isVisible() && !e->isReadOnly()) field = e;
            return field != nullptr;
        })) << "a barcode can be typed";
        field->setFocus(Qt::MouseFocusReason);  // below the dialog's fold at this size
        ASSERT_EQ(QApplication::focusWidget(), field);
        keys->pause(1000);
        keys->scan("62800077777");
        waitFor([&] { return field->text() == QLatin1String("62800077777"); });
        EXPECT_EQ(field->text(), "62800077777");
        EXPECT_EQ(shownDialogs<SalesQuickItemDialog>().size(), 1);
        EXPECT_EQ(shownMessage(), QString());
    }
}

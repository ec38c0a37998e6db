#include "pos_dialogs_fixture.h"

#include "controller/parties/party_list_controller.h"
#include "support/route_binding.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/customer_picker/customer_picker_model.h"
#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

// The customer picker over the real customers list: what each row says,
// the search, picking a row and adding a customer from the sale.
class CustomerPickerTest : public PosDialogsTest {
protected:
    void SetUp() override {
        PosDialogsTest::SetUp();
        if (HasFatalFailure()) return;
        // The picker lies over the till, whose route holds the customers list.
        bindAsRoute(QStringLiteral("/localSalesInvoiceAdd"), {QStringLiteral("CustomersViewController")});
    }
    CustomSalesCustomerDialog* open(SalesCartController& c) {
        showSalesCustomerDialog(c, window.get());
        CustomSalesCustomerDialog* d = openDialog<CustomSalesCustomerDialog>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    static QStringList shownNames(CustomSalesCustomerDialog* d) {
        QStringList out;
        for (int r = 0; r < d->model()->rowCount(); ++r) out.append(d->model()->index(r).data().toString());
        return out;
    }
    static void search(CustomSalesCustomerDialog* d, const QString& text) {
        QLineEdit* field = d->searchField()->lineEdit();
        field->clear();
        QTest::keyClicks(field, text);
    }
    bool closed() const { return openDialog<CustomSalesCustomerDialog>() == nullptr; }
};

TEST_F(CustomerPickerTest, RowsShowTheBalanceSideAndTheSearchNarrowsByNameOrNumber) {
    addCustomerNamed("Ahmad Trading", 0, -150);
    addCustomerNamed("Zero Shop", 0, 0);
    const qint64 ali = addCustomerNamed("ali market", 0, 20);
    SalesCartController& c = makeCart();
    CustomSalesCustomerDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->bodyState(), "list");
    ASSERT_EQ(shownNames(d), QStringList({"Ahmad Trading", "Zero Shop", "ali market"}));
    shot(QStringLiteral("pos_customer_picker"));
    struct Row {
        int row;
        const char* amount;
        const char* caption;
        QColor color;
    };
    for (const Row& r : QList<Row>{{0, "150.00", "259", KitPalette::red},
                                   {1, "0.00", "317", KitPalette::gold},
                                   {2, "20.00", "260", KitPalette::green}}) {
        SCOPED_TRACE(r.row);
        const QModelIndex i = d->model()->index(r.row);
        EXPECT_EQ(i.data(CustomerPickerModel::BalanceRole).toString(), r.amount);
        EXPECT_EQ(i.data(CustomerPickerModel::BalanceCaptionRole).toString(), txt(r.caption));
        EXPECT_EQ(i.data(CustomerPickerModel::BalanceColorRole).value<QColor>(), r.color);
    }

    struct Search {
        QString typed;
        QStringList shown;
    };
    for (const Search& s : QList<Search>{{"ALI", {"ali market"}},
                                         {"trad", {"Ahmad Trading"}},
                                         {QString::number(ali), {"ali market"}},
                                         {"nobody", {}},
                                         {"", {"Ahmad Trading", "Zero Shop", "ali market"}}}) {
        SCOPED_TRACE(s.typed.toStdString());
        search(d, s.typed);
        EXPECT_EQ(shownNames(d), s.shown);
        EXPECT_EQ(d->bodyState(), s.shown.isEmpty() ? "empty" : "list");
    }

    // A click on a row makes that customer the sale's and closes the picker.
    search(d, "zero");
    ASSERT_EQ(shownNames(d), QStringList{"Zero Shop"});
    const QRect rowRect = d->list()->visualRect(d->model()->index(0));
    QTest::mouseClick(d->list()->viewport(), Qt::LeftButton, {}, rowRect.center());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    ASSERT_TRUE(c.selectedCustomer.has_value());
    EXPECT_EQ(c.selectedCustomer->name.value_or(QString()), "Zero Shop");
    EXPECT_EQ(c.customerNameController.text(), "Zero Shop");

    // Opened again, the picker shows everyone, not the last search.
    d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->model()->rowCount(), 3);
}

// The picker as a cashier meets it, in both languages: the page under it is
// dimmed, the list of a real shop's many customers scrolls only downwards
// with every row as wide as the list, the search hint shows whole, and a
// click on the dimmed page beside the card, through the window, closes it
// and picks nobody.
TEST_F(CustomerPickerTest, ThePickerDimsThePageScrollsOnlyDownAndShowsItsWholeHint) {
    for (int i = 0; i < 30; ++i) addCustomerNamed(QStringLiteral("Customer number %1 of the shop").arg(i), 0, 0);
    SalesCartController& c = makeCart();
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        const QPoint beside(12, 12);
        const QImage before = window->grab().toImage();
        CustomSalesCustomerDialog* d = open(c);
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        ASSERT_EQ(d->bodyState(), "list");
        shot(QStringLiteral("pos_customer_picker_many_") + lang);
        const QImage after = window->grab().toImage();
        EXPECT_LT(qGray(after.pixel(beside)), qGray(before.pixel(beside)) - 60) << "the page is dimmed";

        QListView* list = d->list();
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->visualRect(d->model()->index(0)).width(), list->viewport()->width());

        QLineEdit* field = d->searchField()->lineEdit();
        const QMargins m = field->textMargins();
        // Qt's line edit keeps 2 on each side for its frame and 2 inside it.
        const int room = field->width() - m.left() - m.right() - 8;
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), room) << "the hint is not cut";

        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, beside);
        ASSERT_TRUE(waitFor([&] { return closed(); }));
        EXPECT_FALSE(c.selectedCustomer.has_value());
    }
}

TEST_F(CustomerPickerTest, AddCustomerOpensTheFormFromTheSaleAndTakesOnlyASavedCustomer) {
    auto* nav = Services::put<Navigator>(new RecordingNavigator);
    auto* recorder = static_cast<RecordingNavigator*>(nav);
    SalesCartController& c = makeCart();
    CustomSalesCustomerDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->bodyState(), "empty");
    click(d->addCustomerButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    ASSERT_EQ(recorder->opened, QStringList{"/localCustomersAdd"});
    EXPECT_TRUE(recorder->lastArgs.toMap().value("fromInvoice").toBool());
    recorder->back(QVariant());
    EXPECT_FALSE(c.selectedCustomer.has_value()) << "closed without saving";

    d = open(c);
    ASSERT_NE(d, nullptr);
    click(d->addCustomerButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    recorder->back(QVariantMap{{"id", "41"}, {"name", "New Buyer"}});
    ASSERT_TRUE(c.selectedCustomer.has_value());
    EXPECT_EQ(c.customerNameController.text(), "New Buyer");
}

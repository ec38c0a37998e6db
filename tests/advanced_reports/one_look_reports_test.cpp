/*
 * Opens the VAT report in an AppWindow over locally stored invoices and reads its table back, once
 * in English and once in Arabic. The fixture stores the local mode before a window exists. The
 * test then books invoices with their ledger entries, opens the route, waits until the controller
 * reports success and lets the screen settle before it looks at cells. The controller is looked up
 * in Services after the window has opened, so a pass through the languages has to reopen the
 * window first.
 */
#include "advanced_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/advanced_reports/tax_report_controller.h"
#include "core/services/service_registry.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

// One letter is enough for true. Arabic digits or punctuation alone don't count, because the
// character must also be a letter.
bool hasArabicLetter(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

// The report screens in the program's window, in each interface language.
class OneLookTwoLanguages : public AdvancedReportsTest {
protected:
    void SetUp() override {
        AdvancedReportsTest::SetUp();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up still exists.
        window.reset();
        AdvancedReportsTest::TearDown();
    }
    void openWindow(const QString& lang, const QString& route) {
        // Without this reset the assignment below would build the second window while the first
        // one was still alive.
        window.reset();
        window = std::make_unique<AppWindow>();
        // The language is set before the route opens, so the page is built in it.
        setLanguage(lang);
        window->open(route);
    }
    // Gives the first visible match, or null. Hidden widgets are passed over because findChildren
    // returns them too, and a name can occur on a tab that isn't showing.
    template <class W> W* find(const QString& name) const {
        for (W* w : window->page()->findChildren<W*>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    std::unique_ptr<AppWindow> window;
};

// A sale without a customer and a purchase without a supplier: the VAT
// report names the missing party in the interface's language (the query
// writes its stand-in in Arabic), a party's own name stays as stored.
TEST_F(OneLookTwoLanguages, VatReportNamesAMissingPartyInTheInterfaceLanguage) {
    using L = LedgerLine;
    const QString today = AppClock::today().toString(Qt::ISODate);
    // Party id 0 stands for no customer here, and for no supplier in the purchase below.
    const qint64 walkIn = sale(0, 115, today, false, 15);
    // The two sides of each entry balance: 115 against 100 + 15 here, 230 against 200 + 30 next,
    // and 40 + 6 against 46 for the purchase.
    documentEntry(today, {L{"1111", 115, 0}, L{"4100", 0, 100}, L{"2120", 0, 15}}, QStringLiteral("sales_invoice"), walkIn);
    const qint64 named = sale(customer(QStringLiteral("هالة")), 230, today, false, 30);
    documentEntry(today, {L{"1111", 230, 0}, L{"4100", 0, 200}, L{"2120", 0, 30}}, QStringLiteral("sales_invoice"), named);
    const qint64 bought = purchase(0, 46, today, false, 6);
    documentEntry(today, {L{"5100", 40, 0}, L{"2120", 6, 0}, L{"1111", 0, 46}}, QStringLiteral("purchase_invoice"), bought);
    struct Case {
        const char* lang;
        const char* cashCustomer;
        const char* noSupplier;
    };
    for (const Case& k : {Case{"en", "Cash", "Not Specified"}, Case{"ar", "نقدي", "غير محدد"}}) {
        SCOPED_TRACE(k.lang);
        openWindow(QLatin1String(k.lang), QStringLiteral("/localTaxReport"));
        auto* ctl = Services::find<TaxReportController>();
        ASSERT_TRUE(ctl);
        ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
        RealScreens::settle();
        auto* table = find<QTableWidget>(QStringLiteral("taxTable"));
        ASSERT_TRUE(table);
        // The names are collected from the whole column, so the order of the two sales doesn't
        // matter.
        QStringList parties;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 2)) parties << table->item(r, 2)->text();
        EXPECT_TRUE(parties.contains(QString::fromUtf8(k.cashCustomer))) << parties.join(" | ").toStdString();
        EXPECT_TRUE(parties.contains(QStringLiteral("هالة"))) << "a stored name is shown as stored";
        WindowInput::click(find<QPushButton>(QStringLiteral("taxTab1")));
        RealScreens::settle();
        // Looked up again after the click, since the visible table may now be a different widget
        // with the same name.
        table = find<QTableWidget>(QStringLiteral("taxTable"));
        ASSERT_TRUE(table && table->item(0, 2));
        // Just one purchase was booked, so row 0 must be the one without a supplier.
        EXPECT_EQ(table->item(0, 2)->text(), QString::fromUtf8(k.noSupplier));
        // Every other cell of the English screen's rows is the program's own.
        if (QLatin1String(k.lang) == QLatin1String("en"))
            for (int r = 0; r < table->rowCount(); ++r)
                for (int col = 0; col < table->columnCount(); ++col)
                    if (table->item(r, col)) { EXPECT_FALSE(hasArabicLetter(table->item(r, col)->text())) << r << "," << col; }
    }
}

}  // namespace

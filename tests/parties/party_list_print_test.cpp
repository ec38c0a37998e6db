/*
 * Prints the customer and supplier lists through their real controllers and inspects what reaches
 * a recording output. The PDF tests read the text back page by page to check totals, page headers
 * and the order of things. The later tests check where a print goes, depending on preferences and
 * installed printers, and who may print. Each print loads with onInit() first. SetUp() installs
 * the recorder and a company row whose phone number the A4 list shows.
 */
#include "data/data_source/local/parties/local_parties_store.h"
#include "controller/parties/party_list_controller.h"
#include "controller/parties/party_list_controller.h"
#include "core/localization/my_translation.h"
#include "parties_fixture.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"

namespace {

class PartyListPrintTest : public PartiesTest {
protected:
    // The base class must set up first, because the insert below needs the open shop database.
    void SetUp() override {
        PartiesTest::SetUp();
        out = recordPrints();
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, "
                           "logo) VALUES ('شركة', 'Co', 'Riyadh', '0555', '', '', '', '', '')"));
    }
    // A new controller is made for each call, so it loads the parties and preferences as they
    // stand now. An empty result means that nothing was shared, and the last share is the one just
    // made.
    QByteArray printCustomers() {
        CustomersViewController c{std::make_unique<LocalCustomersStore>()};
        c.onInit();
        c.print();
        return out->shares.isEmpty() ? QByteArray() : out->shares.last().pdf;
    }
    // The recorder that collects shares, dialog prints and direct prints. Nothing here deletes it,
    // and calling recordPrints() again replaces it.
    RecordingPrintOutput* out = nullptr;
};

// The two balances sum to 100 - 150 = -50. A4 shows 50.00 with the label 315, the one a negative
// customer balance has on its badge, while the roll prints -50.00.
TEST_F(PartyListPrintTest, A4TotalKeepsItsSideAndTheRollKeepsItsSign) {
    setLanguage(QStringLiteral("en"));
    customer(QStringLiteral("Plus"), 100);
    customer(QStringLiteral("Minus"), -150);
    const QByteArray a4 = printCustomers();
    ASSERT_FALSE(a4.isEmpty());
    EXPECT_EQ(out->shares.last().fileName, txt("404"));
    const QString text = PdfText::text(a4);
    EXPECT_TRUE(text.contains(QStringLiteral("100.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("150.00")));
    // The sum (-50) prints without its sign; its side, a customer credit, by its state text.
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("Minus"), QStringLiteral("50.00"), txt("309"), txt("315")}, &why))
        << why.toStdString() << text.toStdString();
    // A row value of -150.00 would not trip this check, since "-50.00" is not part of it.
    EXPECT_FALSE(text.contains(QStringLiteral("-50.00")));
    EXPECT_TRUE(text.contains(txt("311") + QStringLiteral("0555")));

    // From here the same list goes to the thermal roll.
    prefs().setString(QStringLiteral("paper_size"), QStringLiteral("حراري"));
    const QByteArray roll = printCustomers();
    const QString rollText = PdfText::text(roll);
    EXPECT_EQ(PdfText::pageCount(roll), 1);
    // A width of 164.41 points equals 58 mm: 58 / 25.4 * 72.
    EXPECT_NEAR(PdfText::pageSizePoints(roll).width(), 164.41, 0.5);
    EXPECT_TRUE(rollText.contains(QStringLiteral("-50.00"))) << rollText.toStdString();
}

TEST_F(PartyListPrintTest, LongListRepeatsThePageHeaderButNotTheTableHeader) {
    setLanguage(QStringLiteral("en"));
    // Eighty rows overflow one A4 page. The names Row0 to Row79 make the last row's text unique,
    // which a name such as "Row7" would not be.
    for (int i = 0; i < 80; ++i) customer(QStringLiteral("Row%1").arg(i), i);
    const QStringList pages = PdfText::pages(printCustomers());
    ASSERT_GE(pages.size(), 2);
    for (const QString& p : pages) EXPECT_TRUE(p.contains(txt("405"))) << "page header missing";
    EXPECT_TRUE(pages.first().contains(txt("74")));
    // The column title 74 stands on the first page but not on the last, unlike the page header
    // 405, which every page has.
    EXPECT_FALSE(pages.last().contains(txt("74")));
    // Returns the first page that holds the text, or -1 if none does.
    const auto pageOf = [&pages](const QString& needle) {
        for (int i = 0; i < pages.size(); ++i)
            if (pages.at(i).contains(needle)) return i;
        return -1;
    };
    const int lastRow = pageOf(QStringLiteral("Row79"));
    const int total = pageOf(txt("309"));
    ASSERT_GE(lastRow, 1) << pages.join("\n=====\n").toStdString();
    EXPECT_GE(total, lastRow);
    // The total may move to a later page, but if it shares the last row's page it must come after
    // that row.
    EXPECT_TRUE(total > lastRow || PdfText::inOrder(pages.at(total), {QStringLiteral("Row79"), txt("309")}));
    // Since pageOf() finds the first occurrence, this also shows that the phone line appears on no
    // earlier page.
    EXPECT_EQ(pageOf(txt("311")), pages.size() - 1);
}

// The choice runs in steps: without auto print the PDF is shared; with it, an unconfigured printer
// brings up the print dialog, and a configured one prints directly.
TEST_F(PartyListPrintTest, OutputFollowsThePrintingPreferences) {
    customer(QStringLiteral("A"), 1);
    struct Case {
        bool autoPrint;
        bool configured;
        QList<PrintOutput::Printer> printers;
        int shares, shownDialogs, direct;
        // After the dialog print the printer counts as configured, so the flag goes from false to
        // true in the second case. Sharing leaves it false.
        bool configuredAfter;
        QString failure;
    };
    const QList<Case> cases = {
        {false, false, {}, 1, 0, 0, false, {}},
        {true, false, {}, 0, 1, 0, true, {}},
        {true, true, {{"P1", false}, {"P2", true}}, 0, 0, 1, true, {}},
        // No printer at all: said so, with the PDF offered instead.
        {true, true, {}, 0, 0, 0, true, PrintOutput::noPrinterText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoPrint) + std::to_string(c.configured) + std::to_string(c.printers.size()));
        // A fresh recorder and cleared dialogs make each case count from zero.
        out = recordPrints();
        dialogs->clear();
        out->installed = c.printers;
        prefs().setBool(QStringLiteral("auto_print"), c.autoPrint);
        prefs().setBool(QStringLiteral("printer_configured"), c.configured);
        CustomersViewController list{std::make_unique<LocalCustomersStore>()};
        list.onInit();
        list.print();
        EXPECT_EQ(out->shares.size(), c.shares);
        EXPECT_EQ(out->dialogPrints.size(), c.shownDialogs);
        EXPECT_EQ(out->directPrints.size(), c.direct);
        if (c.direct) {
            // Of the two printers, P2 is the one whose flag is set, so being listed first does not
            // decide.
            EXPECT_EQ(out->directPrints.first().printer, QStringLiteral("P2"));
        }
        EXPECT_EQ(prefs().getBool(QStringLiteral("printer_configured"), false), c.configuredAfter);
        if (!c.failure.isEmpty()) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("no_printer"));
            EXPECT_EQ(dialogs->lastRequest().message, c.failure);
        }
    }
}

// The other tests print as the signed-in administrator without this right being set. Here a
// cashier is refused, and the same controller succeeds once the right is granted, so the right is
// checked at print time and not when the list loads.
TEST_F(PartyListPrintTest, PrintNeedsTheExportRightUnlessAdministrator) {
    supplier(QStringLiteral("S"), 5);
    signInAs(QStringLiteral("cashier"));
    SupplierViewController list{std::make_unique<LocalSuppliersStore>()};
    list.onInit();
    list.print();
    EXPECT_TRUE(out->shares.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    prefs().setBool(QStringLiteral("can_export_data"), true);
    list.print();
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_EQ(out->shares.first().fileName, txt("306"));
}

}  // namespace

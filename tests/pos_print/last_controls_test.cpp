// Every roll paper of a sale is as wide as the roll the settings name, on
// every path it goes out by: saved as a PDF, through the print dialog and
// straight to the default printer; the till's receipt and cashier copy and
// the register's reprint alike.
#include "pos_print/pos_print_fixture.h"

#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"

namespace {

class LastControls : public PosPrintTest {
protected:
    void SetUp() override {
        PosPrintTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage("en");
        output->installed = {{"Front", false}, {"Counter", true}};
        prefs().setString("paper_size", QStringLiteral("حراري"));
        prefs().setInt("number_of_copies", 1);
        prefs().setBool("print_cashier_copy", true);
    }
    void path(const char* name) {
        const QString p = QString::fromLatin1(name);
        prefs().setBool("auto_print", p != QLatin1String("saved"));
        prefs().setBool("printer_configured", p == QLatin1String("printer"));
    }
    // The register's reprint of invoice id, as the register's print key sends it.
    void reprint(const QString& id) {
        SalesInvoiceViewControllerImp view(std::make_unique<LocalSalesRegisterStore>());
        view.setFilterDelayForTesting(0);
        view.onInit();
        view.filterByInvoiceNumber(id);
        bool done = false;
        view.printInvoice([&done] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
};

TEST_F(LastControls, EveryRollPaperOfASaleIsTheSettingsWidthOnEveryPath) {
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 2, 10);
    const QString id = saveCash(c);
    ASSERT_FALSE(id.isEmpty());
    const struct {
        const char* setting;  // nullptr: never set
        double points;
    } widths[] = {{nullptr, 164.41}, {"58mm", 164.41}, {"80mm", 204.09}};
    for (const auto& w : widths) {
        if (w.setting)
            prefs().setString("thermal_paper_size", QString::fromLatin1(w.setting));
        else
            prefs().remove("thermal_paper_size");
        for (const char* p : {"saved", "dialog", "printer"}) {
            SCOPED_TRACE(std::string(w.setting ? w.setting : "unset") + " " + p);
            path(p);
            output->jobs.clear();
            ASSERT_EQ(printer->print(savedSale()), "");
            ASSERT_TRUE(waitFor([&] { return !printer->busy(); }, 8000));
            const qsizetype tillJobs = output->jobs.size();
            EXPECT_GE(tillJobs, 1);
            reprint(id);
            ASSERT_EQ(output->jobs.size(), tillJobs + 1) << "the register's reprint";
            for (qsizetype i = 0; i < output->jobs.size(); ++i) {
                const PosRecordingOutput::Job& j = output->jobs[i];
                SCOPED_TRACE(i < tillJobs ? "till" : "register");
                EXPECT_NEAR(j.firstPage.width(), w.points, 0.5);
                EXPECT_NEAR(PdfText::pageSizePoints(j.pdf).width(), w.points, 0.5);
            }
        }
    }
}

}  // namespace

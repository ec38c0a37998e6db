// Every roll paper of a return is as wide as the roll the settings name, on
// every path it goes out by, and names the shop's VAT number and address as
// the A4 return and the sale's roll do.
#include "returns_print_fixture.h"

#include "documents/returns_print/returns_print.h"

namespace {

// One sales return is saved in SetUp and printed again and again; the tests change only
// preferences and language between prints, so a difference on paper comes from those settings.
class LastControls : public ReturnsPrintTest {
protected:
    void SetUp() override {
        ReturnsPrintTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base SetUp would
        // otherwise carry on here with a half-built fixture.
        if (HasFatalFailure()) return;
        prefs().setString("paper_size", QStringLiteral("حراري"));
        out->installed = {{"Office", false}, {"Till", true}};
        const qint64 invoice = saleInvoice({{tea, "Tea", 2, 10.40, "box"}}, {.party = addCustomer(0), .taxPercent = 15, .taxAmount = 3.12});
        // One of the two boxes comes back: 10.40 plus 15 % (1.56) makes the 11.96 saved. The
        // invoice must be written first, as the returned item points at its line through lineIds.
        id = saveReturn(false, invoice, {item(lineIds[0], "Tea", 1, 10.40)}, 11.96, 15);
    }
    // The PDF a path received last and the page it was handed over with.
    std::pair<QByteArray, QSizeF> last(const QString& path) const {
        // A shared PDF has no handed-over page size, so the size stays empty and the caller must
        // not check it. The lists must not be empty when last() is called.
        if (path == QLatin1String("saved")) return {out->shares.last().pdf, {}};
        const ReturnsPrintRecorder::Sent& s = path == QLatin1String("dialog") ? out->dialogs.last() : out->direct.last();
        return {s.pdf, s.pagePoints};
    }
    QString id;
};

TEST_F(LastControls, EveryReturnRollIsTheSettingsWidthOnEveryPath) {
    // Widths are in points, millimetres × 72 / 25.4: 58 mm gives 164.41. The "80mm" roll has a 72
    // mm page, hence 204.09 and not 226.77. With no setting the 58 mm width is expected.
    const struct {
        const char* setting;  // nullptr: never set
        double points;
    } widths[] = {{nullptr, 164.41}, {"58mm", 164.41}, {"80mm", 204.09}};
    using Print = std::function<QString()>;
    const QList<std::pair<const char*, Print>> papers{
        {"return invoice", [this] { return printStored(false, id); }},
        {"return details", [this] { return printReturnDetails(saved(false, id)); }},
        {"returns list", [] { return printReturnsList(false, {}, ReturnsListFilters{}); }},
    };
    for (const auto& w : widths) {
        // The unset row removes the key instead of storing an empty text, so the fallback width
        // itself is what gets tested.
        if (w.setting)
            prefs().setString("thermal_paper_size", QString::fromLatin1(w.setting));
        else
            prefs().remove("thermal_paper_size");
        for (const QString path : {"saved", "dialog", "printer"}) {
            prefs().setBool("auto_print", path != QLatin1String("saved"));
            prefs().setBool("printer_configured", path == QLatin1String("printer"));
            for (const auto& [paper, print] : papers) {
                SCOPED_TRACE(std::string(w.setting ? w.setting : "unset") + " " + path.toStdString() + " " + paper);
                ASSERT_EQ(print(), QString());
                const auto [pdf, handed] = last(path);
                EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), w.points, 0.5);
                if (path != QLatin1String("saved")) {
                    EXPECT_NEAR(handed.width(), w.points, 0.5);
                }
            }
        }
    }
}

TEST_F(LastControls, TheReturnRollsNameTheShopsVatNumberAndAddress) {
    // Both values come from the database, so the test follows whatever the fixture stored. They
    // must not be empty, because searching the paper for an empty text would prove nothing.
    const QString vat = scalar("SELECT tax_number FROM company_info").toString();
    const QString address = scalar("SELECT address FROM company_info").toString();
    ASSERT_FALSE(vat.isEmpty());
    ASSERT_FALSE(address.isEmpty());
    const QList<std::pair<const char*, std::function<QString()>>> papers{
        {"return invoice", [this] { return printStored(false, id); }},
        {"return details", [this] { return printReturnDetails(saved(false, id)); }},
    };
    for (const char* language : {"en", "ar"}) {
        setLanguage(language);
        for (const auto& [paper, print] : papers) {
            SCOPED_TRACE(std::string(language) + " " + paper);
            ASSERT_EQ(print(), QString());
            const QString roll = lastText();
            // The label is looked up after setLanguage, so it is the one of the paper's language,
            // and it has to stand on the same line as the number.
            EXPECT_TRUE(PdfText::lineWith(roll, vat).contains(txt("467").trimmed())) << roll.toStdString();
            EXPECT_FALSE(PdfText::lineWith(roll, address).isEmpty()) << roll.toStdString();
        }
    }
}

}  // namespace

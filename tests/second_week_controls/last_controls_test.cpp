#include "second_week_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QPushButton>

#include <optional>

namespace {

class LastControls : public SecondWeek {
protected:
    static VoucherPaperDialog* paperDialog() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<VoucherPaperDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
};

}  // namespace

// The question after a voucher is saved (which paper, or Skip): Enter is its
// own default, Skip, even with the focus walked onto a paper's button; a
// paper prints only when it is clicked.
TEST_F(LastControls, EnterOnAVouchersPaperQuestionSkipsAndAClickPrints) {
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    struct Case {
        const char* name;
        int tabs;             // Tab presses before the key
        bool clickA4;         // a click on "A4" instead of Enter
        std::optional<QString> answered;
    };
    const QList<Case> cases{{"Enter as it opens", 0, false, std::nullopt},
                            {"Enter on a paper", 1, false, std::nullopt},
                            {"A4 clicked", 0, true, QStringLiteral("A4")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bool done = false;
        std::optional<QString> answer;
        VoucherPaperDialog::ask(pos, QStringLiteral("2036"), QStringLiteral("17"),
                                [&](const std::optional<QString>& paper) {
                                    done = true;
                                    answer = paper;
                                });
        ASSERT_TRUE(waitFor([] { return paperDialog() != nullptr; }));
        for (int i = 0; i < k.tabs; ++i) keyIntoWindow(Qt::Key_Tab);
        if (k.clickA4)
            WindowInput::click(paperDialog()->findChild<QPushButton*>(QStringLiteral("paper_A4")));
        else
            keyIntoWindow(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(answer, k.answered);
        EXPECT_EQ(paperDialog(), nullptr);
    }
}

// A saved document's card with its print button: Enter, as it opens and with
// the focus walked onto the print button, is the card's own default (OK) and
// prints nothing.
TEST_F(LastControls, EnterOnASavedCardTakesItsOwnButtonNotThePrint) {
    openWindow("/localSalesInvoiceAdd");
    for (const int tabs : {0, 1}) {
        SCOPED_TRACE(tabs);
        int printed = 0;
        std::optional<bool> accepted;
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Success;
        r.title = QStringLiteral("Saved");
        r.message = QStringLiteral("Receipt 17");
        r.cancelText = QStringLiteral("New");
        r.helpTopic = QStringLiteral("print_saved_sale");
        r.helpText = QStringLiteral("Print");
        r.onHelp = [&printed] { ++printed; };
        DialogPresenter::get()->show(r, [&accepted](bool yes) { accepted = yes; });
        ASSERT_TRUE(waitFor([this] { return messageCard() != nullptr; }));
        for (int i = 0; i < tabs; ++i) keyIntoWindow(Qt::Key_Tab);
        keyIntoWindow(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(waitFor([this] { return messageCard() == nullptr; }));
        EXPECT_EQ(printed, 0);
        EXPECT_EQ(accepted, std::optional<bool>(true));
    }
}

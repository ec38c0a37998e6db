// The return page's cards show an invoiced and a returned quantity as the
// quantity it is ("100", "5"), never as a stored real ("100.0").
#include "returns_fixture.h"

#include "support/app_window.h"
#include "support/painted_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/returns/return_entry_page.h"
#include "widget/returns/return_line_delegate.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <memory>

namespace {

class LastControls : public ReturnsTest {
protected:
    // The window goes first, while what the base fixture set up still stands. Left to the member's
    // destructor, it would outlive the base TearDown.
    void TearDown() override {
        window.reset();
        ReturnsTest::TearDown();
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(LastControls, TheReturnPageShowsWholeQuantitiesAsWholeNumbers) {
    // The interface the user chose, as the program reads it when it starts.
    prefs().setString("lang", "en");
    setLanguage(QStringLiteral("en"));
    // The invoiced quantities are whole but stored as reals, which is where a trailing \".0\"
    // could come from.
    const qint64 invoice = saleInvoice({{tea, "Tea", 100, 3, "علبة"}, {cup, "Cup", 5, 2, "حبة"}});
    window = std::make_unique<AppWindow>();
    window->open(QStringLiteral("/localReturnsSalesInvoiceAdd"));
    auto* p = window->page<ReturnEntryPage>();
    ASSERT_NE(p, nullptr);
    WindowInput::typeInto(p->numberField(), QString::number(invoice));
    WindowInput::key(p->numberField(), Qt::Key_Return);
    QListView* view = p->linesView();
    ASSERT_TRUE(waitFor([view] { return view->isVisible() && view->model()->rowCount() == 2; }));
    RealScreens::settle();
    // Works out the row's rectangle at every click and passes the layout direction on, so the part
    // is found in a mirrored layout too.
    const auto clickPart = [view](int row, ReturnLineDelegate::Part part) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        WindowInput::clickInView(view, ReturnLineDelegate::partRect(cell, part, view->layoutDirection()).center());
        RealScreens::settle();
    };
    // Both lines picked (one each), the cups raised to all five.
    clickPart(0, ReturnLineDelegate::Part::Tick);
    clickPart(1, ReturnLineDelegate::Part::Tick);
    // The tick picked one cup; four more presses reach the invoiced five.
    for (int i = 0; i < 4; ++i) clickPart(1, ReturnLineDelegate::Part::Plus);
    // Counts picked lines, not units, which would be 1 + 5 = 6.
    ASSERT_EQ(p->countLabel()->text(), QStringLiteral("2"));

    struct Case {
        const char* invoiced;
        const char* returned;
    };
    const QStringList runs = PaintedText::of(view->viewport());
    // Joined without a separator, since a caption and its quantity may be painted as separate
    // runs.
    const QString painted = runs.join(QString());
    for (const Case c : {Case{"100   •   3.00", "1"}, Case{"5   •   2.00", "5"}}) {
        SCOPED_TRACE(c.invoiced);
        EXPECT_TRUE(painted.contains(txt("264") + QString::fromUtf8(c.invoiced))) << painted.toStdString();
        // Matches a whole run, so a painted \"5.0\" does not pass for \"5\".
        EXPECT_TRUE(runs.contains(QString::fromLatin1(c.returned))) << runs.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace

/*
 * Opens the two local add pages in an AppWindow and checks how the cash account selector looks and
 * reacts with no active asset account, then with accounts on offer. Each half changes the accounts
 * by SQL before it opens the route, so the page is built on the rows it is meant to show. The
 * fixture's window owns the page, so the selector and spinner pointers are good only until
 * window.reset().
 */
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "treasury_fixture.h"
#include "widget/general/status_animation.h"
#include "widget/treasury/cash_account_selector.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

namespace {

class CashSelectorWindowTest : public TreasuryTest {
protected:
    void TearDown() override {
        window.reset();
        TreasuryTest::TearDown();
    }
    // The returned pointer belongs to the page and is null when the page holds no selector, so
    // callers assert on it first. Assigning builds the new window before the old one is destroyed,
    // which is why the test resets the window between openings.
    CashAccountSelector* openForm(const QString& route) {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(route);
        auto* selector = window->page()->findChild<CashAccountSelector*>();
        if (selector) WindowInput::scrollTo(selector);
        return selector;
    }
    // Pixels of the control drawn near the colour.
    static int inked(QWidget* w, const QColor& colour) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Each channel may differ by up to 39, so blended edge pixels can count too. For
                // the accent (61, 107, 42), red 22 to 100, green 68 to 146 and blue 3 to 81 all
                // pass.
                if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                    std::abs(c.blue() - colour.blue()) < 40)
                    ++n;
            }
        return n;
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(CashSelectorWindowTest, ShowsAProgressIndicatorInItsColourWhileNoAccountIsOffered) {
    struct Case {
        const char* route;
        QColor accent;
    };
    for (const Case& c : {Case{"/local-treasury-add", QColor(0x3D, 0x6B, 0x2A)}, Case{"/local-bank-add", QColor(0x1F, 0x3A, 0x6E)}}) {
        SCOPED_TRACE(c.route);
        // No active asset account yet: the closed box turns its spinner.
        run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE account_type = 'asset'"));
        CashAccountSelector* selector = openForm(QString::fromLatin1(c.route));
        ASSERT_TRUE(selector);
        StatusAnimation* spinner = selector->loadingIndicator();
        ASSERT_TRUE(spinner);
        EXPECT_TRUE(spinner->isVisible());
        EXPECT_TRUE(spinner->isRunning());
        EXPECT_EQ(spinner->color(), c.accent);
        EXPECT_EQ(selector->dropdown()->placeholderText(), QStringLiteral("Loading..."));
        EXPECT_TRUE(selector->dropdown()->rect().contains(spinner->geometry())) << "inside the closed box";
        EXPECT_TRUE(WindowInput::visibleInWindow(spinner));
        EXPECT_GT(inked(spinner, c.accent), 20) << "drawn in the accent colour";
        // A click still opens the list, with the unlinked entry alone.
        WindowInput::click(selector->dropdown());
        EXPECT_TRUE(selector->dropdown()->view()->isVisible());
        EXPECT_EQ(selector->dropdown()->count(), 1);
        WindowInput::key(selector->dropdown(), Qt::Key_Escape);
        window.reset();

        // With accounts offered the spinner is gone.
        run(QStringLiteral("UPDATE accounts SET is_active = 1"));
        // The earlier selector died with its window, so it is looked up again on the new page.
        selector = openForm(QString::fromLatin1(c.route));
        ASSERT_TRUE(selector);
        EXPECT_FALSE(selector->loadingIndicator()->isVisible());
        EXPECT_GT(selector->dropdown()->count(), 1);
        EXPECT_NE(selector->dropdown()->placeholderText(), QStringLiteral("Loading..."));
        window.reset();
    }
}

}  // namespace

#include "window_clicks_fixture.h"

#include "app/app_navigator.h"
#include "widget/general/status_animation.h"
#include "support/quiet_wait.h"

#include <QStackedWidget>

#include <cstdio>

namespace {

// A CPU-use check, not a speed test: the window at rest on a page, with its
// clock and whatever animations it keeps, must leave the processor alone.
class IdleCpu : public WindowClicksTest, public ::testing::WithParamInterface<const char*> {
protected:
    // What an idle page still animates.
    QString runningAnimations() const {
        QStringList n;
        // Pages live in the zoom frame's scene, outside the window's tree.
        for (QWidget* root : {static_cast<QWidget*>(window->app()), static_cast<QWidget*>(window->app()->pages())})
            for (StatusAnimation* a : root->findChildren<StatusAnimation*>())
                if (a->isRunning()) {
                    QStringList chain;
                    for (QWidget* w = a; w; w = w->parentWidget())
                        chain.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
                    n.append(QStringLiteral("%1 in %2").arg(int(a->kind())).arg(chain.join(QLatin1Char('<'))));
                }
        return n.join(QStringLiteral("; "));
    }
};

TEST_P(IdleCpu, APageAtRestUsesUnderOnePercentOfACore) {
    const QString route = QString::fromLatin1(GetParam());
    if (route == QLatin1String("/systemLogin"))
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    else
        signIn(QStringLiteral("admin"));
    openWindow(QSize(1366, 768))->open(route);
    ASSERT_EQ(window->route(), route);
    // Entrances and first loads end; then nothing is loading.
    ASSERT_TRUE(waitFor([&] { return runningAnimations().isEmpty(); }, 6000))
        << "still running on an idle page: " << runningAnimations().toStdString();
    waitForNothing(800);
    window->shot(QStringLiteral("idle_%1").arg(route.mid(1)));
    const double share = idleCpuShare();
    std::printf("idle CPU at %s: %.2f %% of a core\n", qPrintable(route), share * 100);
    EXPECT_LT(share, 0.01) << "idle at " << route.toStdString() << " used " << share * 100 << " % of a core";
}

INSTANTIATE_TEST_SUITE_P(Pages, IdleCpu,
                         ::testing::Values("/systemLogin", "/localHome", "/localStockView", "/localJournalEntriesView",
                                           "/localCustomersView"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n;
                             for (const char* c = i.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

}  // namespace

// The language switch, as the user asks for it from the menu bar.

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "shop_meets_robust/shop_meets_fixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>

namespace {

// Counts the paints of the switch's curtain and when the first came.
class CurtainWatch : public QObject {
public:
    int paints = 0;
    qint64 firstPaintMs = -1;
    QElapsedTimer clock;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("languageSwitchCurtain")) {
            if (paints++ == 0) firstPaintMs = clock.elapsed();
        }
        return false;
    }
};

}  // namespace

TEST_F(WhatTheShopMeets, TheLanguageSwitchShowsAtOnceThatItIsWorking) {
    RealWindow* w = openWindow("ar", "/localHome");
    // A shop's day: several screens open under the one shown.
    for (const char* r : {"/localSalesInvoiceAdd", "/localItemsView", "/localEmployeesView"}) {
        w->nav()->to(QString::fromLatin1(r));
        RealWindow::settle();
    }
    auto* language = w->page()->findChild<QAbstractButton*>("languageButton");
    ASSERT_NE(language, nullptr);
    WindowInput::click(language);
    ASSERT_TRUE(waitFor([&] { return dialogs->pending() == 1; }));
    CurtainWatch watch;
    qApp->installEventFilter(&watch);
    watch.clock.start();
    ASSERT_TRUE(dialogs->answer(true));
    const qint64 took = watch.clock.elapsed();
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(Services::find<LocaleController>()->locale(), QStringLiteral("en"));
    // Either quick, or said at once (drawn before the work, within a frame).
    EXPECT_TRUE(took < 1000 || (watch.paints >= 1 && watch.firstPaintMs < 100))
        << "took " << took << " ms, curtain drawn " << watch.paints << " times";
    EXPECT_GE(watch.paints, 1) << "the switch said nothing while it worked";
    EXPECT_LT(watch.firstPaintMs, 100);
    EXPECT_EQ(w->app()->findChild<QWidget*>("languageSwitchCurtain"), nullptr) << "the curtain goes with the switch";
}

// The language switch, as the user asks for it from the menu bar.

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "shop_meets_robust/shop_meets_fixture.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

// Counts the paints of the switch's curtain and sees whether the switch's
// work (the window taking the new font, its pages built again) had begun by
// the first.
class CurtainWatch : public QObject {
public:
    int paints = 0;
    bool workSeen = false;
    bool workBeforeFirstPaint = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("languageSwitchCurtain")) {
            if (paints++ == 0) workBeforeFirstPaint = workSeen;
        } else if (e->type() == QEvent::ApplicationFontChange ||
                   ((e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved) &&
                    o->objectName() == QLatin1String("navoPages"))) {
            workSeen = true;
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
    ASSERT_TRUE(dialogs->answer(true));
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(Services::find<LocaleController>()->locale(), QStringLiteral("en"));
    // Said at once: the curtain is drawn before the window starts to change.
    EXPECT_GE(watch.paints, 1) << "the switch said nothing while it worked";
    EXPECT_TRUE(watch.workSeen) << "the window never took the new language";
    EXPECT_FALSE(watch.workBeforeFirstPaint) << "the curtain came only once the work had begun";
    EXPECT_EQ(w->app()->findChild<QWidget*>("languageSwitchCurtain"), nullptr) << "the curtain goes with the switch";
}

#include "shop_decade_fixture.h"

#include "app/app_navigator.h"
#include "screen/local_screen/items/local_items_view.h"
#include "widget/general/custom_data_table.h"

#include <string>

namespace {

std::string megabytes(const QList<qint64>& bytes) {
    QStringList mb;
    for (qint64 b : bytes) mb.append(QString::number(b >> 20));
    return mb.join(QStringLiteral(", ")).toStdString();
}

}  // namespace

// A page left gives its rows back: leaving the items list returns what it
// loaded, and the tenth visit costs what the first did. Measured under the
// program's own heap policy, as resident memory once the page is gone.
TEST_F(ShopDecade, TheItemsListLeftTenTimesKeepsItsFirstVisitsMemory) {
    if (underAddressSanitizer())
        GTEST_SKIP() << "resident memory is the sanitizer's here: it holds every freed block back and pads each one";
    constexpr int kItems = 100000;
    fillItems(kItems);
    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    RealWindow::settle();
    const qint64 atHome = residentBytes();
    qint64 onPage = 0;
    QList<qint64> afterLeaving;
    for (int visit = 0; visit < 10; ++visit) {
        window->nav()->to(QStringLiteral("/localItemsView"));
        auto* page = qobject_cast<LocalItemsView*>(window->page());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitFor([&] { return page->table()->rowCount() == kItems; }, testTimeLimit(20000)));
        RealWindow::settle();
        onPage = std::max(onPage, residentBytes());
        window->nav()->back();
        RealWindow::settle();
        ASSERT_EQ(window->route(), QStringLiteral("/localHome"));
        afterLeaving.append(residentBytes());
    }
    const std::string seen = "at home " + std::to_string(atHome >> 20) + " MB, on the list up to " +
                             std::to_string(onPage >> 20) + " MB, after each visit: " + megabytes(afterLeaving);
    EXPECT_LE(afterLeaving.last(), afterLeaving.first() * 11 / 10) << seen;
    // The list reads the rows on screen, not the catalogue: it costs a
    // screenful over the home page (a full read took well over 100 MB), and
    // whatever it took beyond the page's first-visit costs is given back.
    constexpr qint64 kScreenful = qint64(32) << 20;
    EXPECT_LT(onPage - atHome, kScreenful) << seen;
    if (onPage - atHome >= kScreenful) { EXPECT_LT(afterLeaving.first() - atHome, (onPage - atHome) / 4) << seen; }
}

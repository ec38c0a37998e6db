/*
 * Opens the local and the online about page and checks that both show the same content in Arabic
 * and in English. The first test goes through the navigator, setting the language before each
 * route is opened, and compares the lists with texts(), which turns the keys AboutBody publishes
 * into wording. The second builds the pages directly around a clock it controls, to move the year
 * between two showings.
 */
#include "help_fixture.h"
#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "screen/local_screen/about/local_about_page.h"
#include "screen/online_screen/about/online_about_page.h"
#include "widget/general/main_layout.h"

#include <QLabel>

namespace {

// Keeps the order of the keys, so comparing the result with a page's list checks the order as well
// as the wording.
QStringList texts(const QStringList& keys) {
    QStringList out;
    for (const QString& k : keys) out.append(txt(k));
    return out;
}

// A missing frame or title bar gives false, which fails the caller's expectation. The label has to
// equal the title; a longer text that contains it does not count.
bool titled(const MainLayout* frame, const QString& title) {
    if (!frame || !frame->titleBar()) return false;
    for (const QLabel* l : frame->titleBar()->findChildren<QLabel*>())
        if (l->text() == title) return true;
    return false;
}

class AboutPageTest : public HelpScreensTest {};

TEST_F(AboutPageTest, BothRoutesShowTheSameContentInTheirSystemsFrame) {
    const struct {
        const char* lang;
        const char* title;
    } langs[] = {{"ar", "حول تطبيق نافو"}, {"en", "About NAVO"}};
    for (const auto& l : langs) {
        setLanguage(QString::fromLatin1(l.lang));
        for (const char* route : {"/localAboutPage", "/onlineAboutPage"}) {
            SCOPED_TRACE(std::string(l.lang) + " " + route);
            nav->offAllNamed(QString::fromLatin1(route));
            settle();
            const bool online = QString::fromLatin1(route).startsWith(QLatin1String("/online"));
            MainLayout* frame = online ? (page<OnlineAboutPage>() ? page<OnlineAboutPage>()->frame() : nullptr)
                                       : (page<LocalAboutPage>() ? page<LocalAboutPage>()->frame() : nullptr);
            AboutBody* body = online ? page<OnlineAboutPage>()->body() : page<LocalAboutPage>()->body();
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->system(), online ? AppSystem::Online : AppSystem::Local);
            EXPECT_TRUE(titled(frame, QString::fromUtf8(l.title)));
            shot(QStringLiteral("about_%1_%2").arg(QLatin1String(l.lang), online ? "online" : "local"));

            const QStringList features = body->listItems(QStringLiteral("1905"));
            ASSERT_EQ(features.size(), 14);
            EXPECT_EQ(features, texts(AboutBody::featureKeys()));
            // section(..., 0, 0) takes what stands before the first line break. In English that
            // heading is held to a literal, in Arabic to the first line of text 1906.
            EXPECT_EQ(features.first().section(QLatin1Char('\n'), 0, 0),
                      QLatin1String(l.lang) == QLatin1String("en") ? "Manage sales and invoices easily and quickly"
                                                                   : txt("1906").section(QLatin1Char('\n'), 0, 0));
            EXPECT_EQ(features.last(), txt("7107"));
            EXPECT_EQ(body->listItems(QStringLiteral("1917")), texts(AboutBody::audienceKeys()));
            QStringList cardTitles;
            for (const QLabel* t : body->findChildren<QLabel*>(QStringLiteral("aboutCardTitle"))) cardTitles.append(t->text());
            EXPECT_EQ(cardTitles, texts(AboutBody::cardTitleKeys()));
            EXPECT_TRUE(body->footerText().contains(QString::number(AppClock::today().year())));
        }
    }
}

TEST_F(AboutPageTest, TheFooterCarriesTheClocksYearEachTimeThePageIsShown) {
    // Both pages get a function that captures this variable by reference, so assigning to it below
    // moves their clock.
    QDate today(2031, 12, 31);
    LocalAboutPage local(nullptr, [&] { return today; });
    OnlineAboutPage online(nullptr, [&] { return today; });
    for (QWidget* p : {static_cast<QWidget*>(&local), static_cast<QWidget*>(&online)}) {
        AboutBody* body = p == &local ? local.body() : online.body();
        today = QDate(2031, 12, 31);
        p->show();
        EXPECT_TRUE(body->footerText().contains(QStringLiteral("2031"))) << body->footerText().toStdString();
        p->hide();
        // The same page object is shown again one day later, so a footer filled once at
        // construction would still read 2031 here.
        today = QDate(2032, 1, 1);
        p->show();
        EXPECT_TRUE(body->footerText().contains(QStringLiteral("2032"))) << body->footerText().toStdString();
        EXPECT_FALSE(body->footerText().contains(QStringLiteral("2031")));
        p->hide();
    }
}

}  // namespace

/*
 * Opens pages of the program in its real window as the admin user, clicks widgets that handle the
 * mouse themselves, and checks what each click led to: a stored preference, a visible dialog, a
 * request for a file or a new route. Lookups give null for a widget that is not there, so the
 * tests assert each pointer before clicking. The online test also needs the fake server and its
 * reply in place before the page opens, because the page depends on that reply.
 */
#include "window_clicks_fixture.h"

#include "app/app_navigator.h"
#include "core/class/file_picker.h"
#include "core/constant/app_link.h"
#include "support/company_server_session.h"
#include "widget/general/date_field.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollArea>

namespace {

// Counts the times the image picker is asked for and answers "cancelled".
class CountingPicker : public FilePicker {
public:
    // Answers before returning, so the click that asked completes with no dialog and no user.
    void pickFile(const QStringList&, Picked done) override {
        ++asked;
        done(QString());
    }
    int asked = 0;
};

// Widgets of the pages that act on a press and release of their own, each
// clicked once through the window, on the page the program opens.
class CustomWidgetClicks : public WindowClicksTest {
protected:
    // The base teardown runs first, while the links and the server still stand. Tests that started
    // no server hold a null pointer here, and resetting that does nothing.
    void TearDown() override {
        WindowClicksTest::TearDown();
        AppLink::reset();
        server.reset();
    }
    // Searches the page showing at the moment of the call, at any depth. Call it again after a
    // route change or a rebuild instead of keeping the old pointer.
    template <class T = QWidget> T* named(const QString& name) const {
        QWidget* page = window->page();
        return page ? page->findChild<T*>(name) : nullptr;
    }
    // The user scrolls until the widget shows.
    static void reveal(QWidget* w) {
        // Goes up through every ancestor, so nested scroll areas are scrolled too, the innermost
        // first.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w, 10, 10);
        RealWindow::settle();
    }
    QDialog* shownDialog(const QString& name) const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == name) return d;
        // A dialog embedded in the window as a plain child is not a top-level widget, so the first
        // loop misses it.
        for (QDialog* d : window->app()->findChildren<QDialog*>(name))
            if (d->isVisible()) return d;
        return nullptr;
    }

    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(CustomWidgetClicks, PrintingTemplateCardsStoreTheirTemplate) {
    signIn(QStringLiteral("admin"));
    openWindow()->open(QStringLiteral("/localSettings"));
    QWidget* printing = named(QStringLiteral("sidebarItem_1"));
    ASSERT_NE(printing, nullptr);
    ASSERT_TRUE(window->click(printing));
    // "detailed" comes twice so that the last two rounds each have to change the stored value,
    // whatever it was at the start.
    for (const QString& value : {QStringLiteral("detailed"), QStringLiteral("standard"), QStringLiteral("detailed")}) {
        SCOPED_TRACE(value.toStdString());
        QWidget* card = named(QStringLiteral("templateCard_") + value);
        ASSERT_NE(card, nullptr);
        reveal(card);
        // Beside the mark, not on the Preview button.
        ASSERT_TRUE(window->click(card, QPoint(card->width() / 2, 12)));
        EXPECT_EQ(prefs().getString(QStringLiteral("invoice_template_type")), value);
    }
}

TEST_F(CustomWidgetClicks, DefaultCurrencyTileOpensTheCountryPicker) {
    signIn(QStringLiteral("admin"));
    openWindow()->open(QStringLiteral("/localSettings"));
    QWidget* tile = named(QStringLiteral("currencyTile"));
    ASSERT_NE(tile, nullptr);
    reveal(tile);
    ASSERT_TRUE(window->click(tile));
    // Looked up without waiting, so the picker has to be open by the time click() returns, without
    // blocking it.
    QDialog* picker = shownDialog(QStringLiteral("countryPickerDialog"));
    ASSERT_NE(picker, nullptr);
    picker->reject();
}

TEST_F(CustomWidgetClicks, MoneyTransferDateFieldsOpenTheCalendar) {
    signIn(QStringLiteral("admin"));
    openWindow()->open(QStringLiteral("/localTransferView"));
    QList<DateField*> fields;
    for (DateField* f : window->page()->findChildren<DateField*>())
        if (f->isVisible()) fields.append(f);
    // With no visible field the loop below would pass without checking anything.
    ASSERT_FALSE(fields.isEmpty());
    for (DateField* f : fields) {
        SCOPED_TRACE(f->objectName().toStdString());
        reveal(f);
        QWidget* box = f->findChild<QWidget*>(QStringLiteral("dateBox"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(window->click(box));
        QDialog* picker = shownDialog(QStringLiteral("datePickerDialog"));
        ASSERT_NE(picker, nullptr);
        // Close this picker before the next round: shownDialog() would otherwise find it still
        // visible and credit it to the next field.
        picker->reject();
        RealWindow::settle();
    }
}

TEST_F(CustomWidgetClicks, LogoDropAreaAsksForAPicture) {
    auto* picker = new CountingPicker;
    // Swapped in before sign-in and before the page opens, so a lookup at either point gets the
    // counting picker.
    Services::replaceNamed(Services::nameOf<FilePicker>(), picker, true);
    signIn(QStringLiteral("admin"));
    openWindow()->open(QStringLiteral("/localCompanyInfoAdd"));
    QWidget* drop = named(QStringLiteral("logoDropArea"));
    ASSERT_NE(drop, nullptr);
    reveal(drop);
    ASSERT_TRUE(window->click(drop, QPoint(drop->width() / 2, 12)));
    // Exactly one: a press and a release that each asked would give 2.
    EXPECT_EQ(picker->asked, 1);
}

TEST_F(CustomWidgetClicks, OnlineEmptyCompanyInfoLeadsToTheAddForm) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 2000));
    server->replyJson(AppLink::companyInfoView(), {{"status", "success"}, {"data", QJsonArray{}}});
    signIn(QStringLiteral("admin"), QStringLiteral("online"));
    openWindow()->open(QStringLiteral("/onlineCompanyInfoView"));
    // The empty list's add button, once the reply is drawn: the page builds
    // its state again when the reply comes, and the loading layer lies over
    // it until then.
    ASSERT_TRUE(waitFor(
        [&] {
            // Looked up on each poll, since a rebuild can destroy the button found a moment
            // earlier.
            QWidget* b = named(QStringLiteral("addCompanyButton"));
            return b && b->isVisible() && window->reaches(b, b->rect().center());
        },
        5000));
    QWidget* add = named(QStringLiteral("addCompanyButton"));
    ASSERT_TRUE(window->click(add));
    ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/onlineCompanyInfoAdd"); }));
    window->shot(QStringLiteral("online_company_add"));
    // The form is there to fill, with its save button, and back leads to the list.
    QWidget* back = named(QStringLiteral("backButton"));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(window->click(back));
    ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/onlineCompanyInfoView"); }));
}

}  // namespace

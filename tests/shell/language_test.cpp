/*
 * Checks that a language switch reaches an open window, both in Qt's own file dialog and in a
 * register page that has to be built again. Each test goes to English and back to Arabic, so a
 * translation or direction that is removed but not restored shows up. The page sits in a graphics
 * scene inside the zoom frame, so clicks are mapped through that frame and sent to the window. A
 * switch replaces the page, so its table is looked up afresh each time. Setting NAVO_SHOTS also
 * saves screenshots.
 */
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/shared/main_layout_actions.h"
#include "core/services/service_registry.h"
#include "shell/app_shell_fixture.h"
#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "core/services/sqlite_service.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_view.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/widget_file_picker.h"
#include "widget/voucher_registers/voucher_register_page.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>

namespace {

class LanguageTest : public AppShellTest {
protected:
    // Where a widget of the current page shows in the window, through the
    // zoom frame.
    static QPoint inWindow(MyApp* app, QWidget* w) {
        ZoomableContent* zoom = app->zoomFrame();
        // The widget's centre goes from page to scene to viewport to window coordinates. The scene
        // steps carry the zoom: at scale 2 with no offset, page point (100, 40) lands on (200, 80)
        // in the viewport.
        const QPoint inPage = w->mapTo(zoom->page(), w->rect().center());
        const QPoint inView = zoom->mapFromScene(zoom->proxy()->mapToScene(QPointF(inPage)));
        return zoom->viewport()->mapTo(app, inView);
    }
    static void clickInWindow(MyApp* app, QWidget* w) {
        // Sent to the window handle, so the click travels through the zoom frame as a user's
        // would; a click on the widget itself would bypass it.
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, inWindow(app, w));
    }
    void shot(MyApp* app, const QString& name) const {
        // The variable only has to exist; an empty value also turns the screenshots on.
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath("/tmp/kit_shots");
        app->grab().save(QString("/tmp/kit_shots/%1.png").arg(name));
    }
    // Dialogs that are closed but not yet deleted are still top-level widgets, so hidden ones are
    // passed over.
    static QFileDialog* openFileDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static bool hasArabicLetter(const QString& s) {
        // One Arabic letter is enough. Latin letters, spaces and common punctuation belong to
        // other scripts and do not count.
        for (const QChar c : s)
            if (c.script() == QChar::Script_Arabic) return true;
        return false;
    }
};

// Qt's own file dialog speaks the interface's language, in its direction,
// and its type list reads "الصور (*.png *.jpg *.jpeg)" with the patterns in
// their own order; a language switch brings Qt's English back.
TEST_F(LanguageTest, FileDialogFollowsTheInterfaceLanguage) {
    MyApp* w = openApp();
    auto* locale = Services::find<LocaleController>();
    ASSERT_NE(locale, nullptr);
    ASSERT_EQ(locale->locale(), QStringLiteral("ar"));
    WidgetFilePicker picker(w);

    struct Case {
        QString lang;
        bool arabic;
        QString filter;
    };
    // The third case repeats the first to show that Qt's Arabic texts return after English has
    // removed them.
    const QList<Case> cases = {
        {"ar", true, QStringLiteral("الصور (*.png *.jpg *.jpeg)")},
        {"en", false, QStringLiteral("Images (*.png *.jpg *.jpeg)")},
        {"ar", true, QStringLiteral("الصور (*.png *.jpg *.jpeg)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang.toStdString());
        if (locale->locale() != c.lang) locale->changLanguage(c.lang);
        bool answered = false;
        // Six patterns go in, each extension in both cases, and the expected filter lists three:
        // the upper-case twins are not shown to the user.
        picker.pickFile({"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG"}, [&](const QString&) { answered = true; });
        ASSERT_TRUE(waitFor([] { return openFileDialog() != nullptr; }));
        QFileDialog* d = openFileDialog();
        EXPECT_EQ(d->layoutDirection(), c.arabic ? Qt::RightToLeft : Qt::LeftToRight);
        // The checks below look up the dialog's buttons and type list as child widgets, which only
        // Qt's own dialog has; a native one would also follow the system's language.
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->nameFilters(), QStringList{c.filter});

        auto* box = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QPushButton* open = box->button(QDialogButtonBox::Open);
        QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
        ASSERT_NE(open, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(hasArabicLetter(open->text()), c.arabic) << open->text().toStdString();
        EXPECT_EQ(hasArabicLetter(cancel->text()), c.arabic) << cancel->text().toStdString();
        if (!c.arabic) {
            EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        }

        // The type list keeps "(*.png *.jpg *.jpeg)" left to right.
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // Splits the filter at its first space and wraps the pattern part in a left-to-right
        // embedding: U+202A opens it and U+202C closes it. In Arabic the whole text is wrapped
        // once more, opened by U+202B for right to left, so the word and the patterns each keep
        // their own order.
        const QString embedded = c.filter.section(' ', 0, 0) + ' ' + QChar(0x202A) + c.filter.section(' ', 1) + QChar(0x202C);
        EXPECT_EQ(types->itemText(0), c.arabic ? QChar(0x202B) + embedded + QChar(0x202C) : embedded);

        if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
            QDir().mkpath("/tmp/kit_shots");
            d->grab().save(QString("/tmp/kit_shots/file_dialog_%1.png").arg(c.lang));
            d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->grab().save(QString("/tmp/kit_shots/file_dialog_types_%1.png").arg(c.lang));
        }
        // Cancelling must still call the callback. Waiting for it also finishes this case before
        // the next one looks for an open dialog.
        d->reject();
        ASSERT_TRUE(waitFor([&] { return answered; }));
    }
}

// A language switch through the top bar's button: the open register is built
// again in English with its rows and headers, without waiting for a save,
// and back in Arabic the same.
TEST_F(LanguageTest, SwitchingTheLanguageRebuildsTheOpenRegisterWithItsRows) {
    for (const QString& k : MainLayoutActions::sessionKeys()) prefs().setString(k, "1");
    // Set after the loop, so that if either key is among the session keys it ends with this value
    // and not "1".
    prefs().setString("mode", "local");
    prefs().setString("userType", "admin");
    QSqlQuery q(SqliteService::db());
    // The only voucher inserted, which is why the waits below expect exactly one row.
    ASSERT_TRUE(q.exec("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, payment_from, "
                       "payer_name) VALUES ('RV-1', '2026-01-02', 150, 'cash', 'other', 'خالد')"));
    dialogs->setAutoAnswer(true);
    MyApp* w = openApp();
    w->navigator()->offAllNamed("/local-receipt-voucher-view");
    ASSERT_TRUE(waitFor([&] { return qobject_cast<LocalReceiptVoucherView*>(w->navigator()->currentPage()) != nullptr; }));

    // Goes through the navigator at every call, because a pointer kept from before a switch would
    // belong to the old page. Gives null while the page or its view is not there.
    const auto registerTable = [w]() -> CustomDataTable* {
        auto* view = qobject_cast<LocalReceiptVoucherView*>(w->navigator()->currentPage());
        return view && view->page() ? view->page()->list()->table() : nullptr;
    };
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(lang.toStdString());
        // After the click this pointer is only compared, never followed, since its table may be
        // gone by then.
        CustomDataTable* before = registerTable();
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(waitFor([&] { return before->isVisible() && before->model() && before->model()->rowCount() == 1; }));
        QList<QWidget*> buttons;
        // The page may hold more than one button of this name; only a visible one can take a click
        // at its place in the window.
        for (QWidget* b : w->navigator()->currentPage()->findChildren<QWidget*>("languageButton"))
            if (b->isVisible()) buttons << b;
        ASSERT_FALSE(buttons.isEmpty());
        clickInWindow(w, buttons.first());
        ASSERT_TRUE(waitFor([&] { return MyTranslation::currentLanguage() == lang; }));
        // Lets events already queued run before the new page is looked up.
        QApplication::processEvents();
        CustomDataTable* after = registerTable();
        ASSERT_NE(after, nullptr);
        EXPECT_NE(after, before);  // the page was built again
        // The new table must fill by itself; nothing is saved here to make it reload.
        ASSERT_TRUE(waitFor([&] { return after->isVisible() && after->model() && after->model()->rowCount() == 1; }));
        EXPECT_EQ(after->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), txt("2111"));
        EXPECT_EQ(after->model()->index(0, 0).data().toString(), QStringLiteral("RV-1"));
        const Qt::LayoutDirection dir = lang == "ar" ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(w->layoutDirection(), dir);
        EXPECT_EQ(after->layoutDirection(), dir);
        // The zoom frame paints the page in the new direction too, or an
        // English "+ Add" reads "Add +" and an Arabic "-150" reads "150-".
        EXPECT_EQ(w->zoomFrame()->proxy()->layoutDirection(), dir);
        shot(w, "language_switch_receipt_register_" + lang);
        // For the review: other pages as the window shows them after the switch.
        if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
            for (const char* route : {"/localAccountsView", "/localItemsView", "/localSalesInvoiceView", "/localJournalEntriesView"}) {
                w->navigator()->offAllNamed(QString::fromLatin1(route));
                ASSERT_TRUE(waitFor([&] { return w->navigator()->currentRoute() == QString::fromLatin1(route); }));
                // route + 1 drops the leading slash, which would otherwise act as a folder
                // separator in the file name: "/localItemsView" in English gives
                // language_switch_localItemsView_en.
                shot(w, QStringLiteral("language_switch_%1_%2").arg(QString::fromLatin1(route + 1), lang));
            }
            // Returns to the register, because the next pass starts by looking for its table.
            w->navigator()->offAllNamed("/local-receipt-voucher-view");
            ASSERT_TRUE(waitFor([&] { return w->navigator()->currentRoute() == QStringLiteral("/local-receipt-voucher-view"); }));
        }
    }
}

}  // namespace

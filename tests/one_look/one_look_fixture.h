#pragma once

#include "core/constant/app_link.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/real_window.h"
#include "support/signed_in.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <ostream>
#include <memory>

// A share of a route table that one run of the route walk opens: the
// system, and the rows from `first` to before `last` in table order.
struct RouteSlice {
    const char* system;
    int first;
    int last;
};
inline void PrintTo(const RouteSlice& s, std::ostream* os) { *os << s.system << " rows " << s.first << " to " << s.last; }

inline const QStringList kLanguages{QStringLiteral("ar"), QStringLiteral("en")};

inline bool hasArabicLetter(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

// The texts a dialog shows of its own: labels and buttons on screen.
inline QStringList shownTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
    return texts;
}

// The program's window with a signed-in user, in each interface language.
class OneLookTwoLanguages : public NavoTest, public ::testing::WithParamInterface<RouteSlice> {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
    }
    void TearDown() override {
        window.reset();
        if (server) AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    RealWindow* openWindow(const QString& lang, const QString& route, const QString& mode = QStringLiteral("local"),
                           QSize size = QSize(1366, 768)) {
        window.reset();
        // The language is read when the window registers its language
        // controller; the one of a window before would be kept.
        Services::remove<LocaleController>(true);
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        signInAdministrator(prefs(), mode);
        window = std::make_unique<RealWindow>(size);
        window->open(route);
        return window.get();
    }

    // The real presenter over the window, in place of the recording one.
    WidgetDialogPresenter* realPresenter() {
        auto* presenter = new WidgetDialogPresenter(window->app());
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
        return presenter;
    }

    QImage windowImage() const { return window->app()->grab().toImage(); }

    QDialog* shownDialog(const QString& name) const {
        for (QDialog* d : window->app()->findChildren<QDialog*>(name))
            if (d->isVisible()) return d;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == name) return d;
        return nullptr;
    }

    // A dialog as the window paints it: a layer of the window (not a window
    // of its own), its content in a card that keeps clear of the window's
    // edges, the page around the card darkened, and its own texts in the
    // interface's language.
    void expectFramed(QDialog* dialog, const QImage& before, const QString& lang) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isWindow());
        EXPECT_EQ(dialog->window(), window->app());
        const QRect windowRect = window->app()->rect();
        EXPECT_TRUE(windowRect.contains(dialog->geometry())) << dialog->objectName().toStdString();
        // The card: the union of what the dialog shows, clear of the edges.
        QRect content;
        for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible()) content |= QRect(child->mapTo(window->app(), QPoint(0, 0)), child->size());
        ASSERT_FALSE(content.isEmpty());
        EXPECT_TRUE(windowRect.adjusted(16, 16, -16, -16).contains(content))
            << content.x() << "," << content.y() << " " << content.width() << "x" << content.height();
        // The dim layer: a corner of the window is darker than before.
        const QImage after = windowImage();
        for (const QPoint corner : {QPoint(4, 4), QPoint(windowRect.width() - 5, windowRect.height() - 5)}) {
            const int was = qGray(before.pixel(corner));
            const int now = qGray(after.pixel(corner));
            EXPECT_LT(now, was * 0.8) << "corner " << corner.x() << "," << corner.y() << " was " << was << " now " << now;
        }
        const QStringList texts = shownTexts(dialog);
        ASSERT_FALSE(texts.isEmpty());
        if (lang == QLatin1String("en")) {
            for (const QString& t : texts) EXPECT_FALSE(hasArabicLetter(t)) << t.toStdString();
        } else {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), hasArabicLetter)) << texts.join(" | ").toStdString();
        }
    }

    std::unique_ptr<RealWindow> window;
    // The company's stand-in server of the online system, when a test starts one.
    std::unique_ptr<FakeCompanyServer> server;
};

#include "app/my_app.h"

#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/main_layout_actions.h"
#include "core/shared/zoom_controller.h"
#include "routes/app_routes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
MyApp::LockScreenFactory& lockFactory() {
    static MyApp::LockScreenFactory f;
    return f;
}

const char* kStyle = R"(
QWidget#navoRoot, QStackedWidget#navoPages { background: #F8F6F0; }
QScrollBar:vertical, QScrollBar:horizontal { background: rgba(31,58,110,13); border: none; border-radius: 6px; }
QScrollBar:vertical { width: 12px; }
QScrollBar:horizontal { height: 12px; }
QScrollBar::handle { background: rgba(31,58,110,20); border-radius: 6px; min-height: 24px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
)";
}  // namespace

MyApp::MyApp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("navoRoot"));
    setWindowTitle(QStringLiteral("NAVO"));
    resize(1280, 800);

    // Registering keeps an existing controller when the root is built again.
    m_locale = Services::put<LocaleController>(new LocaleController);
    m_zoomController = Services::find<ZoomController>();
    if (!m_zoomController) m_zoomController = Services::put<ZoomController>(new ZoomController, true);

    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("navoPages"));
    m_zoom = new ZoomableContent(m_stack, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_zoom);

    // The registry owns the navigator for the run.
    m_navigator = new AppNavigator(m_stack);
    m_navigator->setRoutes(appRoutes());
    Services::replaceNamed(Services::nameOf<Navigator>(), m_navigator, true);

    m_zoom->setZoomFactor(m_zoomController->zoomFactor());
    connect(m_zoomController, &ZoomController::zoomChanged, m_zoom, &ZoomableContent::setZoomFactor);
    connect(m_locale, &LocaleController::languageChanged, this, &MyApp::onLanguageChanged);

    struct Key { int key; void (ZoomController::*step)(); };
    for (const Key& k : {Key{Qt::Key_Equal, &ZoomController::zoomIn}, Key{Qt::Key_Minus, &ZoomController::zoomOut},
                         Key{Qt::Key_0, &ZoomController::resetZoom}}) {
        auto* sc = new QShortcut(QKeySequence(Qt::CTRL | k.key), this);
        sc->setContext(Qt::ApplicationShortcut);
        sc->setAutoRepeat(false);  // a held key steps once
        connect(sc, &QShortcut::activated, m_zoomController, k.step);
    }

    if (SessionManager* sm = SessionManager::get())
        connect(sm, &SessionManager::lockScreenRequested, this, &MyApp::openLockScreen);

    applyTheme();
}

MyApp::~MyApp() {
    if (Navigator::get() == m_navigator) {
        m_navigator->clear();
        Services::removeNamed(Services::nameOf<Navigator>(), true);
    }
}

void MyApp::start(const QString& initialRoute) { m_navigator->offAllNamed(initialRoute); }

QStringList MyApp::sessionKeys() {
    return {QStringLiteral("id"), QStringLiteral("userName"), QStringLiteral("name"),
            QStringLiteral("userType"), QStringLiteral("local_step"), QStringLiteral("online_step")};
}

void MyApp::setLockScreenFactory(LockScreenFactory f) { lockFactory() = std::move(f); }

void MyApp::applyTheme() {
    const LocaleController::Theme theme = m_locale->theme();
    QFont f = QApplication::font();
    if (!theme.fontFamily.isEmpty()) f.setFamilies({theme.fontFamily, QStringLiteral("Noto Sans Arabic")});
    QApplication::setFont(f);
    setStyleSheet(QString::fromLatin1(kStyle));
    setLayoutDirection(m_locale->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_stack->setLayoutDirection(layoutDirection());
}

void MyApp::onLanguageChanged() {
    applyTheme();
    m_navigator->rebuildPages();
}

void MyApp::closeEvent(QCloseEvent* e) {
    if (m_closeConfirmed) {
        e->accept();
        return;
    }
    e->ignore();
    onWindowClose();
}

void MyApp::onWindowClose() {
    if (m_asking) return;
    m_asking = true;
    QPointer<MyApp> self(this);
    DialogPresenter::confirm(txt("14"), txt("18"), txt("16"), txt("17"), [self](bool yes) {
        if (!self) return;
        self->m_asking = false;
        if (!yes) return;
        // The per-user permission flags go with the session, as at sign-out:
        // the next user must never start with the last user's rights.
        if (MyServices* s = MyServices::instance())
            for (const QString& k : MainLayoutActions::signOutKeys(sessionKeys())) s->sharedPreferences().remove(k);
        self->m_closeConfirmed = true;
        self->close();
    }, QStringLiteral("close_window"));
}

void MyApp::openLockScreen(const QString& mode) {
    if (m_lockScreen || !lockFactory()) return;
    m_lockScreen = lockFactory()(mode, this);
    if (!m_lockScreen) return;
    m_lockScreen->setAttribute(Qt::WA_DeleteOnClose);
    if (SessionManager* sm = SessionManager::get())
        connect(sm, &SessionManager::unlocked, m_lockScreen.data(), &QDialog::accept);
    m_lockScreen->open();
}

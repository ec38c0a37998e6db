#include "app/my_app.h"

#include "app/app_navigator.h"
#include "app/window_close_dialog.h"
#include "widget/general/kit_style.h"
#include "app/zoom_keys.h"
#include "app/zoomable_content.h"
#include "core/class/controller.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/main_layout_actions.h"
#include "core/shared/zoom_controller.h"
#include "routes/app_routes.h"
#include "widget/general/form_input_policy.h"
#include "widget/general/kit_palette.h"
#include "widget/general/navo_logo.h"
#include "widget/general/print_key.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
MyApp::LockScreenFactory& lockFactory() {
    static MyApp::LockScreenFactory f;
    return f;
}

// The theme's scroll bars: 12 thick, fully rounded, the thumb navy at 8 %
// on a track navy at 5 %, no arrows, no track border. (A radius of 10 on a
// bar 12 thick is the same pill as 6.)
const QString kStyle = QString(R"(
QWidget#navoRoot, QStackedWidget#navoPages { background: )") + KitPalette::css(KitPalette::cream) + R"(; }
QScrollBar:vertical, QScrollBar:horizontal { background: )" + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 13)) + R"(; border: none; border-radius: 6px; margin: 0; }
QScrollBar:vertical { width: 12px; }
QScrollBar:horizontal { height: 12px; }
QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: )" + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 20)) + R"(; border: none; border-radius: 6px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: )" + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 46)) + R"(; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: transparent; border: none; }
)";
}  // namespace

MyApp::MyApp(QWidget* parent, StyleSheet styleSheet)
    : QWidget(parent), m_styleSheetHeld(styleSheet == StyleSheet::Held) {
    setObjectName(QStringLiteral("navoRoot"));
    setWindowTitle(QStringLiteral("NAVO"));
    // Below this the menu bar and a form no longer fit side by side; the
    // pages scroll instead.
    setMinimumSize(640, 480);

    // Registering keeps an existing controller when the root is built again.
    m_locale = Services::put<LocaleController>(new LocaleController);
    m_zoomController = Services::find<ZoomController>();
    if (!m_zoomController) m_zoomController = Services::put<ZoomController>(new ZoomController, true);

    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("navoPages"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_stack);

    // The registry owns the navigator for the run.
    m_navigator = new AppNavigator(m_stack);
    m_navigator->setRoutes(appRoutes());
    m_navigator->setBeforeOpen([this](const QString& name) {
        if (name != kSplashRoute) ensureZoomFrame();
    });
    Services::replaceNamed(Services::nameOf<Navigator>(), m_navigator, true);

    connect(m_zoomController, &ZoomController::zoomChanged, this, [this](double z) {
        ensureZoomFrame();
        m_zoom->setZoomFactor(z);
    });
    connect(m_locale, &LocaleController::languageChanged, this, &MyApp::onLanguageChanged);

    // Application-wide, so that the keys work wherever the focus is, in a
    // text field of a page as much as on the window itself.
    m_zoomKeys = new ZoomKeys(m_zoomController, this);
    qApp->installEventFilter(m_zoomKeys);
    m_printKey = new PrintKeyFilter(this);
    qApp->installEventFilter(m_printKey);
    FormInputPolicy::install();

    m_saveGeometry = new QTimer(this);
    m_saveGeometry->setSingleShot(true);
    m_saveGeometry->setInterval(500);
    connect(m_saveGeometry, &QTimer::timeout, this, &MyApp::saveWindowGeometry);

    followSessionManager();

    applyTheme();
}

MyApp::~MyApp() {
    qApp->removeEventFilter(m_zoomKeys);
    qApp->removeEventFilter(m_printKey);
    if (Navigator::get() == m_navigator) {
        m_navigator->clear();
        Services::removeNamed(Services::nameOf<Navigator>(), true);
    }
}

void MyApp::start(const QString& initialRoute) { m_navigator->offAllNamed(initialRoute); }

ZoomableContent* MyApp::zoomFrame() const {
    const_cast<MyApp*>(this)->ensureZoomFrame();
    return m_zoom;
}

void MyApp::ensureZoomFrame() {
    if (m_zoom) return;
    // The pages leave the window for the frame's scene, where the frame
    // lays them out at the zoom.
    m_layout->removeWidget(m_stack);
    m_stack->setParent(nullptr);
    m_zoom = new ZoomableContent(m_stack, this);
    m_stack->show();
    m_layout->addWidget(m_zoom);
    // Made after the window's layers (a dialog opened over the splash, the
    // snackbar), it would cover them: the pages lie under every layer.
    m_zoom->lower();
    m_zoom->setZoomFactor(m_zoomController->zoomFactor());
    // The window's keys reach the pages through the frame, as they did
    // when the window first took the focus with the frame in it.
    if (!focusWidget()) m_zoom->setFocus(Qt::OtherFocusReason);
    if (isVisible()) {
        // At once, not in the next turn as a layout shows a new child: the
        // window is never left without its page.
        m_zoom->show();
        m_layout->activate();
    }
}

void MyApp::applyWindowIcon() {
    // The application's icon, so that every window of it (dialogs, the lock
    // screen) carries the mark too. Start-up sets it once the splash is on
    // screen: handing an icon to the window system costs more than the
    // splash's whole first frame.
    QApplication::setWindowIcon(NavoLogo::icon());
}

void MyApp::setLockScreenFactory(LockScreenFactory f) { lockFactory() = std::move(f); }

QString MyApp::themeStyleSheet() { return kStyle; }

// ---- the window on screen ------------------------------------------------------

bool MyApp::restoreWindowGeometry() {
    MyServices* s = MyServices::instance();
    if (!s) return false;
    const QByteArray saved = QByteArray::fromBase64(s->sharedPreferences().getString(kGeometryKey).toLatin1());
    // restoreGeometry brings a window saved on a screen that is gone, or
    // larger than this one, back inside the available area.
    return !saved.isEmpty() && restoreGeometry(saved);
}

void MyApp::saveWindowGeometry() {
    if (MyServices* s = MyServices::instance())
        s->sharedPreferences().setString(kGeometryKey, QString::fromLatin1(saveGeometry().toBase64()));
}

void MyApp::showFitted() {
    if (restoreWindowGeometry()) {
        show();
        return;
    }
    // First start: the whole available area, also where the window manager
    // does not maximise (the normal size then already fits).
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void MyApp::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (isVisible()) m_saveGeometry->start();
}

void MyApp::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isVisible()) m_saveGeometry->start();
}

// ---- language and theme --------------------------------------------------------

void MyApp::applyTheme() {
    const LocaleController::Theme theme = m_locale->theme();
    QFont f = QApplication::font();
    // The theme's font (the toolkit's default when it names none), then
    // Arabic letters, Latin letters and signs, and emoji ("❌", "⚠️") from the
    // installed Noto fonts wherever that font lacks them. Noto Sans Arabic has
    // digits but not "#" or "*", and the emoji face has both (keycap bases,
    // drawn grey): a text face comes before it, or "#12" is drawn half grey.
    f.setFamilies({theme.fontFamily.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()
                                              : theme.fontFamily,
                   QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"), QStringLiteral("Noto Color Emoji")});
    QApplication::setFont(f);
    KitStyle::install();
    if (!m_styleSheetHeld && qApp->styleSheet() != themeStyleSheet()) qApp->setStyleSheet(themeStyleSheet());
    setLayoutDirection(m_locale->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_stack->setLayoutDirection(layoutDirection());
}

void MyApp::applyHeldStyleSheet() {
    if (!m_styleSheetHeld) return;
    m_styleSheetHeld = false;
    if (qApp->styleSheet() != themeStyleSheet()) qApp->setStyleSheet(themeStyleSheet());
}

void MyApp::onLanguageChanged() {
    // The switch takes the window's every widget through the new font and
    // direction and builds every page of the stack again: half a second
    // here, seconds on a slow till with many pages open. A curtain over the
    // whole window, the question's dialog too, says it is under way, drawn
    // before the work begins.
    auto* curtain = new QLabel(translateDatabase("جارٍ تغيير اللغة…", "Changing the language…"), this);
    curtain->setObjectName(QStringLiteral("languageSwitchCurtain"));
    curtain->setAlignment(Qt::AlignCenter);
    curtain->setStyleSheet(QStringLiteral("background: %1; color: white; font-size: 22px; font-weight: 600;")
                               .arg(KitPalette::css(KitPalette::alpha(KitPalette::darkNavy, 0.78))));
    curtain->setGeometry(rect());
    curtain->show();
    curtain->raise();
    curtain->repaint();
    applyTheme();
    // Controllers rebuild what they hold in the old language, the pages are
    // built again, then every controller tells its new page its state.
    Controller::retranslateAll([this] { m_navigator->rebuildPages(); });
    if (m_zoom) m_zoom->scrollToReadingStart();
    delete curtain;
}

// ---- closing -------------------------------------------------------------------

void MyApp::closeEvent(QCloseEvent* e) {
    if (m_closeConfirmed) {
        m_saveGeometry->stop();
        saveWindowGeometry();
        e->accept();
        return;
    }
    e->ignore();
    onWindowClose();
}

void MyApp::onWindowClose() {
    if (m_closeDialog) return;
    QPointer<MyApp> self(this);
    m_closeDialog = new WindowCloseDialog(this, [self](bool yes) {
        if (!self || !yes) return;
        // The per-user permission flags go with the session, as at sign-out:
        // the next user must never start with the last user's rights.
        if (MyServices* s = MyServices::instance())
            for (const QString& k : MainLayoutActions::signOutKeys(MainLayoutActions::sessionKeys())) s->sharedPreferences().remove(k);
        self->m_closeConfirmed = true;
        self->close();
    });
}

void MyApp::followSessionManager() {
    SessionManager* sm = SessionManager::get();
    if (!sm || m_followedSession == sm) return;
    m_followedSession = sm;
    connect(sm, &SessionManager::lockScreenRequested, this, &MyApp::openLockScreen);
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

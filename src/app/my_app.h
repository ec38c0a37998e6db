#pragma once

#include "app/window_close_dialog.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class AppNavigator;
class LocaleController;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class ZoomableContent;
class ZoomController;
class ZoomKeys;
class PrintKeyFilter;
class QDialog;

// The application's one window: every route's page inside the zoom frame,
// the zoom keys, the language and theme, the window's place on screen kept
// between runs, and the confirmation before the window closes.
class MyApp : public QWidget {
    Q_OBJECT
public:
    using LockScreenFactory = std::function<QDialog*(const QString& mode, QWidget* parent)>;

    // The preference that keeps the window's size and place between runs.
    static inline const QString kGeometryKey = QStringLiteral("window_geometry");

    // The route every start opens first.
    static inline const QString kSplashRoute = QStringLiteral("/splash");

    // When the theme's style sheet goes on the application.
    enum class StyleSheet {
        Now,
        // Held until applyHeldStyleSheet(): the splash covers the window and
        // uses none of it, and every widget shown under a style sheet is
        // polished through it, which the first frame need not wait for.
        Held,
    };

    explicit MyApp(QWidget* parent = nullptr, StyleSheet styleSheet = StyleSheet::Now);
    // Puts a held style sheet on the application (once; nothing otherwise).
    void applyHeldStyleSheet();
    ~MyApp() override;

    // Opens the initial route.
    void start(const QString& initialRoute = QStringLiteral("/splash"));
    // Gives the application (every window of it) the product's icon.
    static void applyWindowIcon();
    // Shows the window where it was left last time, or filling the screen's
    // available area on the first start.
    void showFitted();
    // Puts the window where the preferences say; false on the first start.
    bool restoreWindowGeometry();
    void saveWindowGeometry();

    AppNavigator* navigator() const { return m_navigator; }
    // The zoom frame that holds the pages. The splash is shown without it,
    // straight in the window (the frame's page is a window of its own for
    // the window system, one more to make before the first frame); the
    // frame is made when another route opens, the zoom changes or it is
    // asked for here.
    ZoomableContent* zoomFrame() const;
    QStackedWidget* pages() const { return m_stack; }
    // The close question on screen now, if any.
    WindowCloseDialog* closeDialog() const { return m_closeDialog; }

    // How the lock screen of each system is built (set by the sign-in feature).
    static void setLockScreenFactory(LockScreenFactory f);
    // The application-wide style sheet: page colour and the theme's scroll
    // bars. Application-wide because the pages live in the zoom frame's
    // scene, outside this window's widget tree.
    static QString themeStyleSheet();

    // The window-close question ("14"/"18" with "16"/"17").
    void onWindowClose();
    // Opens the lock screen when the registered SessionManager asks; called
    // at construction and again by start-up once it registers the manager.
    void followSessionManager();

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyTheme();
    void ensureZoomFrame();
    void onLanguageChanged();
    void openLockScreen(const QString& mode);

    QStackedWidget* m_stack = nullptr;
    QVBoxLayout* m_layout = nullptr;
    ZoomableContent* m_zoom = nullptr;
    AppNavigator* m_navigator = nullptr;
    LocaleController* m_locale = nullptr;
    ZoomController* m_zoomController = nullptr;
    ZoomKeys* m_zoomKeys = nullptr;
    PrintKeyFilter* m_printKey = nullptr;
    QTimer* m_saveGeometry = nullptr;
    QPointer<QDialog> m_lockScreen;
    QPointer<WindowCloseDialog> m_closeDialog;
    bool m_closeConfirmed = false;
    bool m_styleSheetHeld = false;
    QPointer<QObject> m_followedSession;
};

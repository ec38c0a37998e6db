#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class AppNavigator;
class LocaleController;
class QStackedWidget;
class ZoomableContent;
class ZoomController;
class QDialog;

// The application's one window: every route's page inside the zoom frame,
// the zoom shortcuts, the language and theme, and the confirmation before
// the window closes.
class MyApp : public QWidget {
    Q_OBJECT
public:
    using LockScreenFactory = std::function<QDialog*(const QString& mode, QWidget* parent)>;

    explicit MyApp(QWidget* parent = nullptr);
    ~MyApp() override;

    // Opens the initial route.
    void start(const QString& initialRoute = QStringLiteral("/splash"));

    AppNavigator* navigator() const { return m_navigator; }
    ZoomableContent* zoomFrame() const { return m_zoom; }
    QStackedWidget* pages() const { return m_stack; }

    // The keys removed when the user confirms closing the window.
    static QStringList sessionKeys();
    // How the lock screen of each system is built (set by the sign-in feature).
    static void setLockScreenFactory(LockScreenFactory f);

    // The window-close question ("14"/"18" with "16"/"17").
    void onWindowClose();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void applyTheme();
    void onLanguageChanged();
    void openLockScreen(const QString& mode);

    QStackedWidget* m_stack = nullptr;
    ZoomableContent* m_zoom = nullptr;
    AppNavigator* m_navigator = nullptr;
    LocaleController* m_locale = nullptr;
    ZoomController* m_zoomController = nullptr;
    QPointer<QDialog> m_lockScreen;
    bool m_closeConfirmed = false;
    bool m_asking = false;
};

/*
 * Takes the app through first run, sign-in, lock dialog and online sign-in, then searches
 * everything left behind for the passwords typed and the stored hash; a second test checks the
 * permissions of the data folder. Text is gathered along the way: Qt messages through a handler
 * into a global list, standard output and error through redirected descriptors, and widget texts
 * as snapshots taken while the page or dialog still exists. The comparison comes last, in one loop
 * over all places. The permission test looks at the folder twice, once newly created and once
 * after its permissions were loosened on purpose.
 */
#include "controller/auth/first_run_setup_controller.h"
#include "controller/auth/system_login_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/services/app_paths.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite_service.h"
#include "login/login_fixture.h"
#include "screen/auth/lock_screen_dialog.h"
#include "app/my_app.h"
#include "screen/auth/lock_screens.h"
#include "screen/auth/system_login_view.h"
#include "widget/auth/custom_text_form_auth.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Global because a Qt message handler is a plain function pointer and can carry no state of its
// own.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& msg) { g_messages.append(msg); }

// Sends the process's standard output and error into a file for as long as it lives.
class ConsoleCapture {
public:
    explicit ConsoleCapture(const QString& path) : m_path(path) {
        // Text buffered before this point belongs to the real console, so it is flushed before the
        // descriptors change.
        std::fflush(stdout);
        std::fflush(stderr);
        // dup keeps the original targets alive; the dup2 calls below replace what descriptors 1
        // and 2 refer to.
        m_out = dup(1);
        m_err = dup(2);
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), 1);
        dup2(fileno(f), 2);
        // Descriptors 1 and 2 now hold the file open themselves, so the stream that opened it can
        // go.
        std::fclose(f);
    }
    // Gives the console back even when an ASSERT leaves the test early.
    ~ConsoleCapture() { restore(); }
    // Can be called more than once: after the first call the saved descriptors are -1, so later
    // calls only read the file again.
    QString restore() {
        if (m_out >= 0) {
            // Flushing while the descriptors still point at the file puts the last buffered output
            // into it and not on the console.
            std::fflush(stdout);
            std::fflush(stderr);
            dup2(m_out, 1);
            dup2(m_err, 2);
            close(m_out);
            close(m_err);
            m_out = m_err = -1;
        }
        QFile f(m_path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private:
    QString m_path;
    int m_out = -1;
    int m_err = -1;
};

// Every text a person could read on these widgets: labels, buttons, tool
// tips, and the text of fields that do not hide what they hold.
QStringList visibleTexts(const QWidget* root) {
    QStringList out;
    // findChildren goes down through all descendants but does not include root itself.
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        out << w->toolTip() << w->accessibleName();
        if (auto* l = qobject_cast<const QLabel*>(w)) out << l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) out << b->text();
        if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            out << e->placeholderText();
            // For a masked field displayText() is the row of mask characters, so a hidden password
            // adds nothing readable to the list.
            if (e->echoMode() == QLineEdit::Normal) out << e->text();
            else out << e->displayText();
        }
    }
    return out;
}

class SecretsTest : public LoginTest {
protected:
    void TearDown() override {
        // The handler is process-wide, so it is removed here as well for a test that stopped
        // before doing it itself.
        qInstallMessageHandler(nullptr);
        LoginTest::TearDown();
    }
};

TEST_F(SecretsTest, NoPasswordOrHashReachesTheConsoleTheErrorLogOrTheScreen) {
    // The passwords all differ in their first six characters, which is the part a failure message
    // prints to tell which one was found.
    const QString adminPassword = QStringLiteral("Adm1n-Secret-Ω");
    const QString wrongPassword = QStringLiteral("Wr0ng-Guess-Ψ");
    const QString cloudPassword = QStringLiteral("Cl0ud-Secret-Φ");
    const QString lockPassword = QStringLiteral("L0ck-Secret-Σ");
    useEnglish();
    g_messages.clear();
    qInstallMessageHandler(collect);
    // From here to restore() the test framework's own output on stdout goes to the file as well.
    ConsoleCapture console(tempPath() + QStringLiteral("/console.txt"));

    // First run, a wrong and a right sign-in.
    openApp(QStringLiteral("/systemLogin"));
    auto* setup = Services::find<FirstRunSetupController>();
    ASSERT_NE(setup, nullptr);
    setup->userName()->setText(QStringLiteral("owner"));
    setup->password()->setText(adminPassword);
    setup->confirmPassword()->setText(adminPassword);
    setup->submit();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    auto* login = Services::find<SystemLoginControllerImp>();
    login->userName()->setText(QStringLiteral("owner"));
    login->password()->setText(wrongPassword);
    login->login();
    // Taken after the refusal, while the field still holds the wrong password and before the next
    // sign-in replaces the page.
    const QStringList onLoginPage = visibleTexts(nav()->currentPage());
    login->togglePassword();  // shown on purpose by the user: not a leak, so not collected
    login->togglePassword();
    login->password()->setText(adminPassword);
    login->login();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/localHome"); }));
    // The hash joins the secrets searched for below. The prefix check also rules out an empty
    // string, which every text would contain.
    const QString hash = storedHash(QStringLiteral("owner"));
    ASSERT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));

    // The lock dialog: a wrong password, then the right one.
    MyApp::setLockScreenFactory(&LockScreens::create);
    SessionManager* sm = SessionManager::get();
    // A 20 ms limit brings the lock up almost at once; the default is set again afterwards so the
    // online part is not locked halfway.
    sm->setTimeoutMs(20);
    sm->startSessionTimer();
    LockScreenDialog* lock = nullptr;
    // The condition also assigns lock, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(waitFor([&] { return (lock = app->findChild<LockScreenDialog*>()) && lock->isVisible(); }));
    lock->controller()->password()->setText(wrongPassword);  // shows in the field, hidden
    // Proves the field really holds the password, so its absence from the snapshot is due to
    // masking and not to an empty field.
    ASSERT_EQ(lock->passwordField()->lineEdit()->text(), wrongPassword);
    const QStringList onLockDialog = visibleTexts(lock);
    QTest::keyClick(lock->passwordField()->lineEdit(), Qt::Key_Return);
    lock->controller()->password()->setText(lockPassword);
    lock->controller()->submit();
    lock->controller()->password()->setText(adminPassword);
    lock->controller()->submit();
    ASSERT_FALSE(sm->isLocked());
    sm->setTimeoutMs(SessionManager::kDefaultTimeoutSeconds * 1000);
    sm->startSessionTimer();

    // The online sign-in through the vendor's service, refused and then failing.
    startCloud();
    cloud->replyJson("/navo_api/auth/system_login.php", {{"status", "fail"}, {"message", "Wrong password"}});
    prefs().setString("mode", "online");
    prefs().remove("id");
    nav()->offAllNamed(QStringLiteral("/systemLogin"));
    // The first controller went away with its page, so the pointer has to be looked up again.
    login = Services::find<SystemLoginControllerImp>();
    login->userName()->setText(QStringLiteral("owner"));
    login->password()->setText(cloudPassword);
    login->login();
    ASSERT_TRUE(waitFor([&] { return !login->isBusy(); }));
    login->setCloudTimeoutMs(100);
    cloud->replyNever("/navo_api/auth/system_login.php");
    login->login();
    ASSERT_TRUE(waitFor([&] { return !login->isBusy(); }));
    EXPECT_GE(dialogs->count(), 4) << "the failures above were all shown";

    // The console comes back before the checks, so their failure messages are printed normally and
    // do not join the text being searched.
    const QString consoleText = console.restore();
    qInstallMessageHandler(nullptr);
    QFile errorLog(ErrorLogService::filePath());
    ASSERT_TRUE(errorLog.open(QIODevice::ReadOnly)) << "the error dialogs wrote the log";
    const QString errorLogText = QString::fromUtf8(errorLog.readAll());
    // An empty log would hold no secrets either; this shows that the refusal was really written.
    EXPECT_TRUE(errorLogText.contains(QStringLiteral("Invalid username or password")));
    QString dialogTexts;
    for (const auto& s : dialogs->shown()) dialogTexts += s.request.title + s.request.message;
    QFile prefsFile(prefs().filePath());
    prefs().sync();
    ASSERT_TRUE(prefsFile.open(QIODevice::ReadOnly));
    const QString prefsText = QString::fromUtf8(prefsFile.readAll());

    const struct {
        const char* where;
        QString text;
    } places[] = {
        {"console", consoleText},
        {"debug messages", g_messages.join(QLatin1Char('\n'))},
        {"error log", errorLogText},
        {"error log entries", ErrorLogService::getEntries().join(QLatin1Char('\n'))},
        {"dialogs", dialogTexts},
        {"sign-in page", onLoginPage.join(QLatin1Char('\n'))},
        {"lock dialog", onLockDialog.join(QLatin1Char('\n'))},
        {"preferences", prefsText},
    };
    EXPECT_TRUE(consoleText.contains(QStringLiteral("admin"))) << "the capture saw the console";
    for (const auto& p : places) {
        SCOPED_TRACE(p.where);
        for (const QString& secret : {adminPassword, wrongPassword, cloudPassword, lockPassword, hash})
            EXPECT_FALSE(p.text.contains(secret)) << secret.left(6).toStdString();
        // Encoded Argon2 hashes start this way, so this also finds ones other than the hash read
        // above.
        EXPECT_FALSE(p.text.contains(QStringLiteral("$argon2")));
    }
}

}  // namespace

namespace {

// Only group and other bits; what the owner may do is not part of the check.
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ExeOther;

// The data folder and each file in it, with what others may do to it.
QStringList openToOthers(const QString& folder) {
    // The folder is listed by its path and files by name, hidden ones included; subfolders are not
    // entered. An empty list means nobody else has access.
    QStringList open;
    if (QFileInfo(folder).permissions() & kOthers) open << folder;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (f.permissions() & kOthers) open << f.fileName();
    return open;
}

}  // namespace

TEST_F(SecretsTest, TheDataFolderAndItsFilesAreTheOwnersAlone) {
    // The usual desktop mask, under which everything is created readable by all.
    struct Mask {
        // umask returns the previous mask, which the destructor sets back. Under 022 a file
        // requested with mode 0666 becomes 0644, so private permissions cannot come from the
        // environment.
        mode_t old = ::umask(022);
        ~Mask() { ::umask(old); }
    } mask;
    const QString folder = QDir(AppPaths::localAppData()).filePath(QStringLiteral("NavoDB"));
    QDir(folder).removeRecursively();
    ErrorLogService::resetPath();

    // A fresh start: preferences, the database and the error log.
    {
        Preferences fresh(AppPaths::preferencesFile());
        fresh.setString(QStringLiteral("lang"), QStringLiteral("en"));
    }
    ASSERT_TRUE(SqliteService::db().isOpen());
    ASSERT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty());
    ErrorLogService::logError(QStringLiteral("Test"), QStringLiteral("something failed"));
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const char* name : {"navo_preferences.ini", "navo_error.log"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_GE(names.size(), 3) << "the database is there too";
    EXPECT_EQ(openToOthers(folder), QStringList()) << "a new installation";

    // An installation made before: everything open to all, closed again at start.
    SqliteService::close();
    // Qt's flags use one hex digit each for owner, user, group and other, so 0x7755 is the usual
    // 0755 and 0x6644 below is 0644.
    QFile::setPermissions(folder, QFile::Permissions(0x7755));
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::setPermissions(QDir(folder).filePath(name), QFile::Permissions(0x6644));
    // Confirms that the loosening took effect; otherwise the empty list at the end would prove
    // nothing.
    ASSERT_NE(openToOthers(folder), QStringList());
    {
        Preferences again(AppPaths::preferencesFile());
        // Closing the permissions must not cost the installation its stored settings.
        EXPECT_EQ(again.getString(QStringLiteral("lang")), QStringLiteral("en"));
    }
    ASSERT_TRUE(SqliteService::db().isOpen());
    ErrorLogService::resetPath();
    ErrorLogService::logError(QStringLiteral("Test"), QStringLiteral("again"));
    EXPECT_EQ(openToOthers(folder), QStringList()) << "an older installation";
}

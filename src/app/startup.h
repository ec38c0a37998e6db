#pragma once

#include "core/services/customer_display_service.h"
#include "core/services/sqlite/database_file_check.h"

#include <QApplication>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class DataFolderLock;
class MyApp;
class QMessageBox;

// The application object: an exception that escapes an event handler is
// logged as "Uncaught" and the run goes on.
class NavoApplication : public QApplication {
    Q_OBJECT
public:
    NavoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace Startup {
// The source name of errors that the interface toolkit reports.
inline constexpr const char* kToolkitSource = "Toolkit";

void installErrorHandlers();

struct Options {
    quint16 displayPort = CustomerDisplayService::kPort;
    QString bundlePath = QStringLiteral(":/assets/cert/cacert.pem");
};

// One start of the program. The window comes first: the preferences and
// language, the initial bindings and the root window on "/splash", shown.
// Every other step waits for the splash's first paint and then runs in the
// start-up order (SQLite, the trust context, the long-lived services, the
// server address, the database, e-invoicing, the window's dialog and print
// services), one step per turn of the event loop so the splash keeps moving.
// The splash leaves only once they are all done (StartupProgress). A failed
// step ends the start-up there: logged as "Uncaught" and reported by
// failed(); the steps after it never run.
class Launch : public QObject {
    Q_OBJECT
public:
    explicit Launch(Options options = {}, QObject* parent = nullptr);
    ~Launch() override;

    // Builds what the splash needs and shows the window on "/splash". When
    // another program holds the data folder, asks it to bring its window
    // forward and shows nothing: isAlreadyOpen() then tells, and
    // alreadyOpenText() says it to the user. When the data folder cannot
    // be written, shows nothing either: isFolderNotWritable() tells, and
    // folderNotWritableText() says which folder and what to do.
    void showSplash();
    bool isAlreadyOpen() const { return m_alreadyOpen; }
    static QString alreadyOpenText();
    bool isFolderNotWritable() const { return m_folderNotWritable; }
    static QString folderNotWritableText(const QString& folder);
    // What a start that did not begin says, in the interface's language:
    // the message box main() shows, opened without a nested loop; done
    // once the user has closed it. Null when the start went on.
    QMessageBox* openRefusal(std::function<void()> done) const;
    MyApp* window() const { return m_window.get(); }

    bool isFinished() const { return m_finished; }
    bool hasFailed() const { return m_failed; }
    // The names of the steps that have run, in order.
    const QStringList& stepsRun() const { return m_stepsRun; }
    // The step names in the order they run.
    static QStringList stepNames();
    // The database file when the start ended because the file failed its
    // check (its header before anything opened it, or its pages once the
    // first screen was up); empty otherwise.
    QString damagedDatabase() const { return m_damagedDatabase; }

Q_SIGNALS:
    void splashPainted();
    // A later start on the same data folder asked for the window, which was
    // shown, raised and activated.
    void broughtForward();
    void finished();
    // shownToUser: the text the program puts on screen (empty: none, only the log).
    void failed(const QString& shownToUser);

private:
    void tellStoppedRestore();
    struct Step {
        const char* name;
        std::function<bool()> run;  // false: start-up ends (already logged)
    };
    QList<Step> steps();
    void runNextStep();
    // Starts the database file's header check on a worker; the database
    // step waits for it (the splash keeps moving) before the file is opened.
    void startFileCheck();
    // Once the start is through: every page of the file read on a worker
    // (its cost grows with the file, so the first screen does not wait for
    // it). Damage found then stops every write and fails the start as a
    // damaged file found before would.
    void startPageCheck();
    struct FileCheck;
    std::shared_ptr<FileCheck> m_check;
    // Stopped when the start goes (the program closes): a page check still
    // reading ends, so the exit does not wait for it.
    std::shared_ptr<DatabaseFileCheck::Stopper> m_stopChecks = std::make_shared<DatabaseFileCheck::Stopper>();
    // Set by a step that must run again once what it waits for is done.
    bool m_holdStep = false;
    bool m_waitingForCheck = false;
    QString m_damagedDatabase;
    void fail(const QString& logged, const QString& shownToUser);

    void bringForward();

    Options m_options;
    std::unique_ptr<DataFolderLock> m_folderLock;
    bool m_alreadyOpen = false;
    bool m_folderNotWritable = false;
    std::unique_ptr<MyApp> m_window;
    QList<Step> m_steps;
    qsizetype m_next = 0;
    QStringList m_stepsRun;
    bool m_started = false;
    bool m_finished = false;
    bool m_failed = false;
};

// main(): the window and splash first, the other steps after its first
// paint, then the event loop; 1 when a start-up step failed.
int run(int argc, char** argv);
}  // namespace Startup

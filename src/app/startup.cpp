#include "app/startup.h"

#include "app/damaged_database_prompt.h"
#include "app/first_paint.h"
#include "app/font_warm_up.h"
#include "app/app_navigator.h"
#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "controller/categories/categories_view_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/class/secure_http_client.h"
#include "core/constant/app_link.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/app_paths.h"
#include "core/services/data_folder_lock.h"
#include "core/services/durable_file.h"
#include "core/services/preferences.h"
#include "core/shared/main_layout_actions.h"
#include "core/services/secret_store.h"
#include "core/services/customer_display_service.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/services/payment/payment_service.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/snackbar_service.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/sqlite/database_file_check.h"
#include "core/services/sqlite_service.h"
#include "core/services/startup_progress.h"
#include "core/services/worker_threads.h"
#include "screen/auth/lock_screens.h"
#include "screen/splash/splash_screen.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/print/qt_print_output.h"
#include "documents/sales_print/online_pos_sales_invoice_printer.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "documents/purchases_print/purchase_invoice_printer.h"
#include "widget/snackbar/snackbar_overlay.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <QDebug>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStackedWidget>

#include <exception>
#include <iostream>

namespace {

QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (g_previousHandler) g_previousHandler(type, ctx, msg);
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const QString line = QString(35, QChar(0x2501));
        std::cerr << line.toStdString() << '\n' << msg.toStdString() << '\n' << line.toStdString() << std::endl;
        const QString where = ctx.file ? QStringLiteral("%1:%2").arg(QString::fromUtf8(ctx.file)).arg(ctx.line) : QString();
        ErrorLogService::logError(QString::fromLatin1(Startup::kToolkitSource), msg, where);
    }
}

void logUncaught(const QString& what) {
    std::cerr << "Uncaught: " << what.toStdString() << std::endl;
    ErrorLogService::logError(QStringLiteral("Uncaught"), what);
}

}  // namespace

NavoApplication::NavoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool NavoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        logUncaught(QString::fromUtf8(e.what()));
    } catch (...) {
        logUncaught(QStringLiteral("unknown exception"));
    }
    return false;
}

namespace Startup {

void installErrorHandlers() {
    g_previousHandler = qInstallMessageHandler(messageHandler);
    std::set_terminate([] {
        QString what = QStringLiteral("terminate");
        if (auto ep = std::current_exception()) {
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = QString::fromUtf8(e.what());
            } catch (...) {
            }
        }
        logUncaught(what);
        std::abort();
    });
}

struct Launch::FileCheck {
    QString path;
    QString damage;
    bool done = false;
};

Launch::Launch(Options options, QObject* parent) : QObject(parent), m_options(std::move(options)) {
    m_steps = steps();
}

Launch::~Launch() { m_stopChecks->stop(); }

QStringList Launch::stepNames() {
    QStringList out;
    for (const Step& s : Launch().steps()) out.append(QString::fromLatin1(s.name));
    return out;
}

QList<Launch::Step> Launch::steps() {
    return {
        {"sqlite", [this] {
             SqliteService::initializeFfi();
             startFileCheck();
             return true;
         }},
        {"trust", [this] {
             if (SecureHttpClient::initialize(m_options.bundlePath)) return true;
             fail(QStringLiteral("certificate bundle assets/cert/cacert.pem could not be loaded"), {});
             return false;
         }},
        // initialServices, after MyServices (the splash's language needed it first).
        {"session", [this] {
             Services::put<SessionManager>(new SessionManager(SessionManager::kDefaultTimeoutSeconds));
             if (m_window) m_window->followSessionManager();
             return true;
         }},
        {"customer display", [this] {
             auto* display = new CustomerDisplayService(m_options.displayPort);
             display->start();
             Services::put<CustomerDisplayService>(display, true);
             return true;
         }},
        {"payment", [] {
             Services::put<PaymentService>(new PaymentService, true);
             return true;
         }},
        {"server address", [] {
             AppLink::loadApiUrl();
             return true;
         }},
        {"database", [this] {
             if (m_check && !m_check->done) {
                 m_holdStep = true;
                 m_waitingForCheck = true;
                 return true;
             }
             if (m_check && !m_check->damage.isEmpty()) {
                 // Opening would write to it (the log, the additions): the
                 // file stays exactly as found, and the user is told.
                 m_damagedDatabase = m_check->path;
                 fail(QStringLiteral("damaged database file %1: %2").arg(m_check->path, m_check->damage),
                      DamagedDatabasePrompt::text(m_check->path, m_check->damage));
                 return false;
             }
             // What a stopped backup or restore left goes before the books open.
             // Books a stopped restore put in place may hold other users, as
             // after a restore that ended: the start signs in afresh.
             if (BackupManager::instance().removeLeftovers())
                 prefs().removeAll(MainLayoutActions::signOutKeys(MainLayoutActions::sessionKeys()));
             if (SqliteService::db().isValid()) return true;
             const QString why = SqliteService::lastError();
             // The first read found what the quick check could not (its
             // transaction put back whatever it had begun).
             if (QFileInfo::exists(SqliteService::databasePath()) &&
                 (why.contains(QLatin1String("malformed")) || why.contains(QLatin1String("not a database")))) {
                 m_damagedDatabase = SqliteService::databasePath();
                 fail(QStringLiteral("damaged database file %1: %2").arg(m_damagedDatabase, why),
                      DamagedDatabasePrompt::text(m_damagedDatabase, why));
                 return false;
             }
             // Without its database the program cannot run; say why on screen, not only in the log.
             fail(why, why);
             return false;
         }},
        {"e-invoicing", [] {
             ZatcaMainService* zatca = ZatcaMainService::getInstance();
             zatca->enableAutoProcessing();
             return true;
         }},
        {"window services", [this] {
             MyApp::applyWindowIcon();
             MyApp* window = m_window.get();
             Services::put<PrintOutput>(new QtPrintOutput(window), true);
             Services::put<SalesInvoicePrinter>(new PosSalesInvoicePrinter(window), true);
             // The department copies take the categories the open list has loaded.
             Services::put<OnlineSalesInvoicePrinter>(new OnlinePosSalesInvoicePrinter(window, [] {
                 const auto* list = Services::find<CategoriesViewController>();
                 return list ? list->categoriesList() : QList<CategoriesModel>();
             }), true);
             Services::put<PurchaseInvoicePrinter>(new PurchaseInvoicePrinter(window), true);
             MyApp::setLockScreenFactory(&LockScreens::create);
             if (window) new SnackbarOverlay(Services::put<SnackbarService>(new SnackbarService, true), window);
             return true;
         }},
    };
}

QString Launch::alreadyOpenText() {
    return translateDatabase("نافو مفتوح بالفعل على هذا الجهاز، وقد أُظهرت نافذته.",
                             "NAVO is already open on this computer; its window has been brought forward.");
}

void Launch::bringForward() {
    if (m_window) {
        if (m_window->isMinimized()) m_window->showNormal();
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    Q_EMIT broughtForward();
}

QString Launch::folderNotWritableText(const QString& folder) {
    return txt("7790").arg(ltrIsolate(QDir::toNativeSeparators(folder)));
}

QMessageBox* Launch::openRefusal(std::function<void()> done) const {
    if (!m_alreadyOpen && !m_folderNotWritable) return nullptr;
    auto* box = new QMessageBox(m_alreadyOpen ? QMessageBox::Information : QMessageBox::Critical, QStringLiteral("NAVO"),
                                m_alreadyOpen ? alreadyOpenText() : folderNotWritableText(AppPaths::navoDbDir()));
    box->setObjectName(m_alreadyOpen ? QStringLiteral("alreadyOpen") : QStringLiteral("dataFolderNotWritable"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setLayoutDirection(MyTranslation::currentLanguage() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    box->setStandardButtons(QMessageBox::Ok);
    QObject::connect(box, &QMessageBox::finished, box, [done](int) {
        if (done) done();
    });
    box->open();
    return box;
}

void Launch::showSplash() {
    const QString folder = AppPaths::navoDbDir();
    m_folderLock = std::make_unique<DataFolderLock>(folder);
    const DataFolderLock::Claim claim = m_folderLock->claimFolder();
    if (claim != DataFolderLock::Claim::Held) {
        // The other program owns the books and the stored cart, or no
        // program can write them here: nothing of this one starts, not even
        // its preferences' upkeep.
        m_alreadyOpen = claim == DataFolderLock::Claim::HeldByAnother;
        m_folderNotWritable = claim == DataFolderLock::Claim::NotWritable;
        MyTranslation::setCurrentLanguage(
            Preferences(AppPaths::preferencesFile()).getString(QStringLiteral("lang"), QStringLiteral("ar")));
        if (m_alreadyOpen) m_folderLock->askHolderToShow();
        m_folderLock.reset();
        return;
    }
    connect(m_folderLock.get(), &DataFolderLock::showRequested, this, &Launch::bringForward);
    // What a killed run left beside its files goes now that none other writes them.
    DurableFile::sweepLeftovers(folder);
    auto* services = Services::put<MyServices>((new MyServices)->init());
    MyTranslation::setCurrentLanguage(services->lang);
    InitialBindings::dependencies();
    m_window = std::make_unique<MyApp>(nullptr, MyApp::StyleSheet::Held);
    // The dialogs asked for while the splash shows (a stopped restore's
    // notice) wait for the first page: the splash gives way to it when the
    // steps are through, and a card shown over the splash went with it.
    auto* presenter = new WidgetDialogPresenter(nullptr);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
    connect(m_window->navigator(), &Navigator::routeChanged, presenter,
            [presenter, window = QPointer<MyApp>(m_window.get())](const QString& route) {
                if (window && !presenter->host() && route != MyApp::kSplashRoute) presenter->setHost(window);
            });
    // The splash waits for the steps before it leaves.
    StartupProgress::instance()->begin();
    m_window->showFitted();
    m_window->start(MyApp::kSplashRoute);
    QWidget* splash = m_window->pages()->findChild<SplashScreen*>();
    FirstPaint::watch(splash ? splash : static_cast<QWidget*>(m_window.get()), [this] {
        FirstPaint::reportIfAsked();
        // The folder is held since before the window; a later start's knock
        // is answered from now on.
        if (m_folderLock) m_folderLock->answerLaterStarts();
        if (m_window) m_window->applyHeldStyleSheet();
        // The splash's texts, shown next, are the first to need the fonts.
        FontWarmUp::wait();
        Q_EMIT splashPainted();
        if (m_started) return;
        m_started = true;
        QTimer::singleShot(0, this, &Launch::runNextStep);
    });
}

void Launch::startFileCheck() {
    const QString path = SqliteService::databasePath();
    // A new installation has no file to check.
    if (m_check || !QFileInfo::exists(path)) return;
    m_check = std::make_shared<FileCheck>();
    m_check->path = path;
    auto result = std::make_shared<QString>();
    WorkerThreads::start(
        [path, result] {
            bool notChecked = false;
            // Only what costs the same on any file waits before the first
            // screen; every page is read once it is up (startPageCheck).
            const QString damage = DatabaseFileCheck::damage(path, DatabaseFileCheck::Depth::Header, &notChecked);
            // A file that could not be read is the open's to report.
            if (!notChecked) *result = damage;
        },
        this,
        [this, check = m_check, result] {
            check->damage = *result;
            check->done = true;
            if (m_waitingForCheck) {
                m_waitingForCheck = false;
                runNextStep();
            }
        });
}

void Launch::startPageCheck() {
    if (!m_check || !SqliteService::isOpen()) return;
    const QString path = m_check->path;
    auto damage = std::make_shared<QString>();
    WorkerThreads::start(
        [path, damage, stop = m_stopChecks] {
            bool notChecked = false;
            const QString found = DatabaseFileCheck::damage(path, DatabaseFileCheck::Depth::Quick, &notChecked, stop.get());
            if (!notChecked) *damage = found;
        },
        this,
        [this, path, damage] {
            if (damage->isEmpty()) return;
            // From this moment nothing more goes into the file; the user is
            // told which file and offered the latest backup.
            SqliteService::stopWrites();
            m_damagedDatabase = path;
            fail(QStringLiteral("damaged database file %1: %2").arg(path, *damage),
                 DamagedDatabasePrompt::text(path, *damage, true));
        });
}

void Launch::tellStoppedRestore() {
    // A restore the last run was stopped in: the user learns whether it
    // finished and which books are in use.
    const QString notice = BackupManager::instance().takeRestoreNotice();
    DialogPresenter* d = DialogPresenter::get();
    if (notice.isEmpty() || !d) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Warning;
    r.title = translateDatabase("استعادة النسخة الاحتياطية", "Backup restore");
    r.message = notice;
    r.confirmText = translateDatabase("حسناً", "OK");
    r.id = QStringLiteral("stopped_restore");
    // Read and answered on the first page: a click beside it does not lose it.
    r.answerRequired = true;
    d->show(r);
}

void Launch::runNextStep() {
    if (m_failed || m_finished) return;
    if (m_next >= m_steps.size()) {
        m_finished = true;
        StartupProgress::instance()->finish();
        Q_EMIT finished();
        startPageCheck();
        tellStoppedRestore();
        return;
    }
    const Step& step = m_steps.at(m_next++);
    m_stepsRun.append(QString::fromLatin1(step.name));
    bool ok = false;
    try {
        ok = step.run();
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()), {});
        return;
    } catch (...) {
        fail(QStringLiteral("start-up step %1 failed").arg(QLatin1String(step.name)), {});
        return;
    }
    if (!ok) return;
    if (m_holdStep) {
        // Run again when what it waits for calls back.
        m_holdStep = false;
        --m_next;
        m_stepsRun.removeLast();
        return;
    }
    // One step per turn: the splash goes on moving between them.
    QTimer::singleShot(0, this, &Launch::runNextStep);
}

void Launch::fail(const QString& logged, const QString& shownToUser) {
    if (m_failed) return;
    m_failed = true;
    logUncaught(logged);
    Q_EMIT failed(shownToUser);
}

int run(int argc, char** argv) {
    FontWarmUp::start();
    NavoApplication app(argc, argv);
    FontWarmUp::applicationReady();
    QApplication::setApplicationName(QStringLiteral("NAVO"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    installErrorHandlers();

    Launch launch;
    QObject::connect(&launch, &Launch::failed, &app, [&launch](const QString& shownToUser) {
        // The splash gives way to the error; the root is not opened.
        QApplication::setQuitOnLastWindowClosed(false);
        if (MyApp* w = launch.window()) w->hide();
        if (!launch.damagedDatabase().isEmpty()) {
            DamagedDatabasePrompt::open(shownToUser, [](int code) { QApplication::exit(code); });
            return;
        }
        if (!shownToUser.isEmpty()) QMessageBox::critical(nullptr, QStringLiteral("NAVO"), shownToUser);
        QApplication::exit(1);
    });
    QObject::connect(&launch, &Launch::finished, &app, [] {
        // Secrets move to the desktop's secret service where one answers (the
        // sealed files keep them everywhere else). Asked once the start-up is
        // done: a desktop whose service stays silent must not hold it back.
        QTimer::singleShot(0, qApp, [] { SecretStore::instance().useDesktopKeychainIfAnswering(); });
    });
    launch.showSplash();
    if (launch.isAlreadyOpen() || launch.isFolderNotWritable()) {
        // The other program goes on with the books: this start ended well.
        const int code = launch.isAlreadyOpen() ? 0 : 1;
        QApplication::setQuitOnLastWindowClosed(false);
        launch.openRefusal([code] { QApplication::exit(code); });
        return app.exec();
    }
    const int rc = app.exec();
    FontWarmUp::wait();
    Services::reset();
    return rc;
}

}  // namespace Startup

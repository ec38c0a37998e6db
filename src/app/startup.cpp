#include "app/startup.h"

#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "core/class/dialog_presenter.h"
#include "core/class/secure_http_client.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/secret_store.h"
#include "core/services/customer_display_service.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/payment/payment_service.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/snackbar_service.h"
#include "core/services/sqlite_service.h"
#include "screen/auth/lock_screens.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/print/qt_print_output.h"
#include "helper/sales_print/pos_sales_invoice_printer.h"
#include "helper/purchases_print/purchase_invoice_printer.h"
#include "widget/snackbar/snackbar_overlay.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QTimer>

#include <QDebug>
#include <QFontDatabase>
#include <QMessageBox>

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

void initialServices() {
    auto* services = Services::put<MyServices>((new MyServices)->init());
    MyTranslation::setCurrentLanguage(services->lang);
    Services::put<SessionManager>(new SessionManager(SessionManager::kDefaultTimeoutSeconds));
    auto* display = new CustomerDisplayService;
    display->start();
    Services::put<CustomerDisplayService>(display, true);
    Services::put<PaymentService>(new PaymentService, true);
}

bool prepare() {
    SqliteService::initializeFfi();
    if (!SecureHttpClient::initialize()) {
        logUncaught(QStringLiteral("certificate bundle assets/cert/cacert.pem could not be loaded"));
        return false;
    }
    initialServices();
    AppLink::loadApiUrl();
    if (!SqliteService::db().isValid()) {
        logUncaught(SqliteService::lastError());
        return false;
    }
    auto* zatca = Services::put<ZatcaMainService>(new ZatcaMainService);
    zatca->enableAutoProcessing();
    return true;
}

int run(int argc, char** argv) {
    NavoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NAVO"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    installErrorHandlers();
    if (!prepare()) {
        // Without its database the program cannot run; say why on screen, not only in the log.
        const QString databaseError = SqliteService::lastError();
        if (!databaseError.isEmpty()) QMessageBox::critical(nullptr, QStringLiteral("NAVO"), databaseError);
        return 1;
    }

    InitialBindings::dependencies();
    MyApp window;
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(&window), true);
    Services::put<PrintOutput>(new QtPrintOutput(&window), true);
    Services::put<SalesInvoicePrinter>(new PosSalesInvoicePrinter(&window), true);
    Services::put<PurchaseInvoicePrinter>(new PurchaseInvoicePrinter(&window), true);
    LockScreens::install();
    new SnackbarOverlay(Services::put<SnackbarService>(new SnackbarService, true), &window);
    window.showFitted();
    window.start(QStringLiteral("/splash"));
    // Secrets move to the desktop's secret service where one answers (the
    // sealed files keep them everywhere else). Asked once the window shows:
    // a desktop whose service stays silent must not hold the start back.
    QTimer::singleShot(0, &app, [] { SecretStore::instance().useDesktopKeychainIfAnswering(); });
    const int rc = app.exec();
    Services::reset();
    return rc;
}

}  // namespace Startup

/*
 * Assembles the full route list: sign-in, first-run set-up, error log, favorites and e-invoice
 * pages, followed by the online and local tables. Sign-in and set-up guard each other through
 * middlewares that ask the same question, whether set-up is due, and send the user to the other
 * route when the answer does not suit them. The pages added here with BindingKind::None have no
 * controller registered by their route.
 */
#include "routes/app_routes.h"

#include "controller/auth/first_run_setup_controller.h"
#include "controller/auth/system_login_controller.h"
#include "screen/auth/first_run_setup_view.h"
#include "screen/auth/system_login_view.h"
#include "routes/favorites_routes.h"
#include "screen/error_log/error_log_view.h"
#include "screen/local_screen/zatca/zatca_certificate_view_screen_local.h"
#include "screen/local_screen/zatca/zatca_invoices_screen_local.h"
#include "screen/local_screen/zatca/zatca_onboarding_screen_local.h"
#include "screen/online_screen/zatca/zatca_invoices_screen_online.h"
#include "screen/online_screen/zatca/zatca_onboarding_screen_online.h"
#include "widget/zatca/zatca_log_viewer.h"

namespace {
// Both names serve as a route's own name and as the redirect target of the other route, so sharing
// the constants keeps the two in step. The lambdas can use them without a capture because they
// have static storage.
const QString kSystemLogin = QStringLiteral("/systemLogin");
const QString kFirstRunSetup = QStringLiteral("/firstRunSetup");
}  // namespace

// Builds a new list on each call and returns it by value, so a caller may change its copy freely.
QList<AppRoute> appRoutes() {
    QList<AppRoute> all;
    // A new installation is set up before anybody can sign in; the set-up
    // itself opens only while it is due, so it is shown once.
    all.append({kSystemLogin, QStringLiteral("SystemLoginView"), BindingKind::Single,
                {controllerOf<SystemLoginControllerImp>()}, pageOf<SystemLoginView>(),
                {[](const QString&, const QVariant&) { return FirstRunSetupController::isDue() ? kFirstRunSetup : QString(); }}});
    // None makes runBinding do nothing, so the controller list stays empty.
    all.append({QStringLiteral("/errorLog"), QStringLiteral("ErrorLogView"), BindingKind::None, {},
                pageOf<ErrorLogView>(), {}});
    // The test is the reverse of the one on sign-in, which keeps the redirects from circling.
    // While set-up is due, /systemLogin answers /firstRunSetup, and that route answers an empty
    // text and opens; once it is done, /firstRunSetup answers /systemLogin, which opens.
    all.append({kFirstRunSetup, QStringLiteral("FirstRunSetupView"), BindingKind::Single,
                {controllerOf<FirstRunSetupController>()}, pageOf<FirstRunSetupView>(),
                {[](const QString&, const QVariant&) { return FirstRunSetupController::isDue() ? QString() : kSystemLogin; }}});
    // Favorites and the e-invoice list are pages that the frames open without
    // a table route of their own; they get one here so the menus reach them.
    all.append(FavoritesRoutes::localFavorites());
    all.append(FavoritesRoutes::onlineFavorites());
    all.append({QStringLiteral("/localZatcaInvoices"), QStringLiteral("ZatcaInvoicesScreenLocal"), BindingKind::None, {},
                pageOf<ZatcaInvoicesScreenLocal>(), {}});
    all.append({QStringLiteral("/localZatcaLog"), QStringLiteral("ZatcaLogViewer"), BindingKind::None, {},
                pageOf<ZatcaLogViewer>(), {}});
    all.append({QStringLiteral("/localZatcaOnboarding"), QStringLiteral("ZatcaOnboardingScreenLocal"), BindingKind::None, {},
                pageOf<ZatcaOnboardingScreenLocal>(), {}});
    all.append({QStringLiteral("/localZatcaCredentials"), QStringLiteral("ZatcaCertificateViewScreenLocal"), BindingKind::None, {},
                pageOf<ZatcaCertificateViewScreenLocal>(), {}});
    all.append({QStringLiteral("/onlineZatcaCredentials"), QStringLiteral("ZatcaCertificateViewScreenOnline"), BindingKind::None, {},
                pageOf<ZatcaCertificateViewScreenOnline>(), {}});
    all.append({QStringLiteral("/onlineZatcaOnboarding"), QStringLiteral("ZatcaOnboardingScreenOnline"), BindingKind::None, {},
                pageOf<ZatcaOnboardingScreenOnline>(), {}});
    all.append({QStringLiteral("/onlineZatcaInvoices"), QStringLiteral("ZatcaInvoicesScreenOnline"), BindingKind::None, {},
                pageOf<ZatcaInvoicesScreenOnline>(), {}});
    // Appends copies of the entries, so the cached table behind the reference stays unchanged.
    all.append(onlineRoutes());
    all.append(localRoutes());
    return all;
}

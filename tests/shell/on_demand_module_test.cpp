// The modules the program loads on demand: found from a program outside
// bin/ (as tests and benches are), their entries resolved once and kept, and
// a missing module or entry reported rather than crashing the caller.

#include "core/excel/zip_archive.h"
#include "core/services/bluetooth/rfcomm_socket.h"
#include "core/functions/sodium_calls.h"
#include "core/services/display_server.h"
#include "core/services/email/smtp_transfer.h"
#include "core/services/keychain_secret_backend.h"
#include "documents/barcode/code_symbols.h"
#include "core/services/on_demand_module.h"
#include "widget/print/pdf_view_module.h"
#include "widget/print/module_printer.h"

#include <gtest/gtest.h>

namespace {

// The first lookup is an ASSERT because its pointer is the reference for the next check. The other
// modules use EXPECT, so one that fails to load is reported with its own error text and the rest
// are still tried.
TEST(OnDemandModule, EntriesResolveOnceAndAMissingModuleOrEntryIsReported) {
    QString error;
    const auto send = OnDemandModule::resolve<SmtpModuleSend>("smtp", kSmtpModuleSend, &error);
    ASSERT_NE(send, nullptr) << error.toStdString();
    // Asks for the same entry again, this time without the error argument: an equal pointer shows
    // that repeated lookups agree, and that callers may leave the error out.
    EXPECT_EQ(OnDemandModule::resolve<SmtpModuleSend>("smtp", kSmtpModuleSend), send);
    EXPECT_NE(OnDemandModule::resolve<PdfViewModuleCreate>("pdf_view", kPdfViewModuleCreate, &error), nullptr)
        << error.toStdString();
    EXPECT_NE(OnDemandModule::resolve<ZipModuleOpen>("zip", kZipModuleOpen, &error), nullptr) << error.toStdString();
    EXPECT_NE(OnDemandModule::resolve<BluetoothModuleOpen>("bluetooth", kBluetoothModuleOpen, &error), nullptr)
        << error.toStdString();
    EXPECT_NE(OnDemandModule::resolve<KeychainModuleRun>("keychain", kKeychainModuleRun, &error), nullptr)
        << error.toStdString();
    EXPECT_NE(OnDemandModule::resolve<SodiumModuleGet>("sodium", kSodiumModuleGet, &error), nullptr)
        << error.toStdString();
    // Goes one step past resolving and calls through the wrapper. By libsodium's convention 0
    // means initialised now, 1 already initialised and -1 failure, so a repeated initialisation
    // also passes.
    EXPECT_GE(Sodium::init(), 0);
    EXPECT_NE(OnDemandModule::resolve<PrintModuleGet>("print", kPrintModuleGet, &error), nullptr) << error.toStdString();
    EXPECT_NE(OnDemandModule::resolve<DisplayServerModuleCreate>("display_server", kDisplayServerModuleCreate, &error),
              nullptr)
        << error.toStdString();
    // One module may export several entries. They are looked up here without a function type, so
    // the plain form of resolve is covered too.
    for (const char* entry : {kCodesModuleBars, kCodesModuleQr})
        EXPECT_NE(OnDemandModule::resolve("codes", entry, &error), nullptr) << entry << error.toStdString();

    // Emptied so that the text checked below can only come from this lookup.
    error.clear();
    EXPECT_EQ(OnDemandModule::resolve("no_such_module", "entry", &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("navo_no_such_module"))) << error.toStdString();
    error.clear();
    // The module itself resolved above, so this lookup can fail only on the entry. The message
    // must still name the module.
    EXPECT_EQ(OnDemandModule::resolve("smtp", "no_such_entry", &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("navo_smtp"))) << error.toStdString();
}

}  // namespace

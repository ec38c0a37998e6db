/*
 * Gives the e-invoicing screen tests a registered service, a window opened on demand and a way to
 * write invoice rows straight into the database. SetUp registers the service before a test can
 * call openWindow, and TearDown destroys the window before the base fixture cleans up.
 */
#pragma once

#include "einvoice/einvoice_fixture.h"
#include "core/services/service_registry.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"

#include <memory>

// The e-invoicing screens in the program's window over a real database
// file, with the registered ZatcaMainService the screens find.
class EInvoiceScreensTest : public EInvoiceTest {
protected:
    void SetUp() override {
        EInvoiceTest::SetUp();
        main = Services::put<ZatcaMainService>(new ZatcaMainService());
        main->queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 0});
    }
    void TearDown() override {
        window.reset();
        EInvoiceTest::TearDown();
    }
    void openWindow() {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
    }

    // One stored invoice with the given times ("yyyy-MM-ddTHH:mm:ss.zzz").
    static void storeInvoice(const QString& id, const QString& status, double net, double vat, const QDateTime& created,
                             const std::optional<QDateTime>& sent = std::nullopt, const QString& uuid = {},
                             const std::optional<QString>& error = std::nullopt) {
        // The total is derived here: net 100 and vat 15 store 115. An empty uuid becomes "uuid-"
        // plus the id, so rows stay distinct as long as their ids do. A missing error or sent time
        // is bound as a typed null, which Qt writes as SQL NULL.
        exec(QStringLiteral("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, totalAmount, "
                            "status, errorMessage, createdAt, sentAt) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
             {id, QStringLiteral("simplified"), uuid.isEmpty() ? QStringLiteral("uuid-") + id : uuid, 1, net, vat, net + vat, status,
              error ? QVariant(*error) : QVariant(QMetaType(QMetaType::QString)), ZatcaTime::text(created),
              sent ? QVariant(ZatcaTime::text(*sent)) : QVariant(QMetaType(QMetaType::QString))});
    }

    // Handed to Services::put in SetUp; this fixture does not delete it.
    ZatcaMainService* main = nullptr;
    std::unique_ptr<AppWindow> window;
};

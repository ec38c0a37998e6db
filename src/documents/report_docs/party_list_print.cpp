/*
 * Prints a customer or supplier list: output() completes the data, builds the thermal or A4
 * document and hands it over, while print() wraps it and shows a dialog on failure.
 */
#include "documents/report_docs/party_list_print.h"

#include "core/functions/app_clock.h"

#include "documents/print/paper_choice.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/party_list_print_document.h"
#include "documents/print/print_helper.h"

#include <QDateTime>

namespace {

void showPartyPrintFailure(const QString& why) { CustomDefaultDialogs::error(txt("105"), txt("1449") + QStringLiteral(" : ") + why); }

}  // namespace

namespace PartyListPrint {

QString fileName(PartyKind kind) { return txt(kind == PartyKind::Customer ? "404" : "306"); }

void output(PartyListPrintData data, std::function<void(bool, const QString&)> done) {
    try {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        // The currency image and print time are filled in here, replacing what the caller set, and
        // must be in place before either document is built from the data.
        data.currency = QImage::fromData(loadDynamicCurrencyImage());
        data.printTime = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const Print::PrintDocument doc =
            Print::thermalChosen() ? PartyListPrintDocument::thermal(data, font) : PartyListPrintDocument::a4(data, font);
        QString name = fileName(data.kind);
        // The output step adds the extension itself.
        if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name.chop(4);
        // done is copied, not moved, because the catch below still needs it if handing over
        // throws. Exceptions from building the document end there too, as a false result with
        // their text.
        PrintHelper::output(doc, name, [done](const PrintOutcome& o) {
            if (done) done(o.ok, o.error);
        });
    } catch (const std::exception& e) {
        if (done) done(false, QString::fromUtf8(e.what()));
    }
}

void print(PartyListPrintData data, std::function<void(bool)> done) {
    output(std::move(data), [done](bool ok, const QString& error) {
        // The failure is shown before done runs, so done need not report it again.
        if (!ok) showPartyPrintFailure(error);
        if (done) done(ok);
    });
}

}  // namespace PartyListPrint

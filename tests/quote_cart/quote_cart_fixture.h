#pragma once

#include "support/sale_seed_test.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/pdf_text.h"
#include "support/recording_print_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

// The sale seed's file ("Tea" with the units box at 10 and carton at 100,
// "Cup" with the unit piece at 3) with two customers, "Lamp" whose only unit
// has no price and "Water" without units; the quotation cart made as its
// route makes it, the interface in English and prints recorded as PDFs.
class QuoteCartTest : public SaleSeedTest {
protected:
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage("en");
        printer = new RecordingPrintOutput;
        printer->dialogAnswer = PrintOutcome{};
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        rice = addCustomerNamed("Rice Trading", 0, 0);
        run("UPDATE customers SET phone = '0551234567' WHERE id = ?", {rice});
        omar = addCustomerNamed("Omar", 0, 0);
        run("UPDATE customers SET phone = '0509998887' WHERE id = ?", {omar});
        lamp = addItem("مصباح", "Lamp", "444");
        addUnit(lamp, "حبة", "piece", 0, 5);
        water = addItem("ماء", "Water", "333");
    }
    void TearDown() override {
        quote.reset();
        online.reset();
        SaleSeedTest::TearDown();
    }

    QuoteCartController& makeQuoteCart(bool keepStored = false) {
        quote.reset();
        if (!keepStored) prefs().remove(LocalQuoteCartStore::kCartKey);
        quote = std::make_unique<QuoteCartController>(std::make_unique<LocalQuoteCartStore>());
        quote->onInit();
        return *quote;
    }
    static QString money(double v) { return QString::number(v, 'f', 2); }
    // An item as the cart is handed it, named in both languages.
    static ItemsModel itemNamed(qint64 id, const QString& ar, const QString& en) {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        return m;
    }
    // The figure of a totals line that reads its caption, then the figure
    // ("Subtotal 141.93", "Total : 165.65"); -1 when no line reads so.
    static double figureAfter(const QString& page, const QString& caption) {
        const QRegularExpression after(QStringLiteral("^\\s*") + QRegularExpression::escape(caption) +
                                           QStringLiteral("\\s*:?\\s*(-?\\d+\\.\\d\\d)\\s*$"),
                                       QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = after.match(page);
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    }
    // The amounts a printed line shows, in the order the paper's text gives them.
    static QList<double> amountsOn(const QString& line) {
        static const QRegularExpression amount(QStringLiteral("(?<![\\d.])-?\\d+\\.\\d\\d(?![\\d%])"));
        QList<double> out;
        for (auto it = amount.globalMatch(line); it.hasNext();) out.append(it.next().captured().toDouble());
        return out;
    }
    QString stored(const QString& key = LocalQuoteCartStore::kCartKey) { return prefs().getString(key); }
    QStringList messages() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request.title + " | " + s.request.message);
        return out;
    }
    static QString quoteRows() {
        return QStringList{scalar("SELECT COUNT(*) FROM quote_invoices").toString(),
                           scalar("SELECT COUNT(*) FROM quote_invoice_details").toString()}
            .join("/");
    }

    RecordingPrintOutput* printer = nullptr;
    std::unique_ptr<QuoteCartController> quote;
    std::unique_ptr<QuoteCartController> online;
    qint64 rice = 0;
    qint64 omar = 0;
    qint64 lamp = 0;
    qint64 water = 0;
};

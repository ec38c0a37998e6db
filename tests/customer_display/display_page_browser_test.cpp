/*
 * Loads the customer display page in a real headless browser and checks what it shows while the
 * test plays the till. Control runs two ways: the test calls CustomerDisplayService, which pushes
 * states to the page, and reads the page back with scripts sent through WebDriver. Service and
 * test share one thread, so the service answers only while a wait or a browser call runs the event
 * loop. Each test starts the service first, then the browser, then navigates. The second test
 * leaves the display states alone and compares the page's QR encoder with libqrencode.
 */
#include "customer_display/display_test_client.h"
#include "customer_display/web_driver.h"
#include "support/navo_test.h"

#include "core/services/customer_display_service.h"
#include "data/model/cart_items_model.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonArray>

#include <qrencode.h>

#include <memory>

namespace {

class DisplayPageBrowserTest : public NavoTest {
protected:
    // A script error marks the test as failed but does not stop it. The value is then undefined,
    // which callers turn into an empty string, 0 or an empty array.
    QJsonValue run(const QString& script) {
        QString error;
        const QJsonValue v = browser.execute(script, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return v;
    }
    // Polls the state attribute on the body, one browser round trip per try. A pushed state
    // reaches the page some time after the service call returns, so texts are read only after this
    // holds.
    bool pageShows(const QString& state, int ms = 10000) {
        return waitFor([&] { return run(QStringLiteral("return document.body.getAttribute('data-state');")).toString() == state; }, ms);
    }
    // The id is pasted between single quotes in the script, so it must hold no quote. An unknown
    // id makes the script throw, which run() reports.
    QString textOf(const char* id) {
        return run(QStringLiteral("return document.getElementById('%1').textContent;").arg(QLatin1String(id))).toString();
    }
    // Returns the service whether or not it could start; isRunning() tells.
    static std::unique_ptr<CustomerDisplayService> startedDisplay(quint16 port) {
        auto display = std::make_unique<CustomerDisplayService>(port);
        display->start();
        return display;
    }

    WebDriver browser;
};

TEST_F(DisplayPageBrowserTest, ThePageFollowsTheCartAndThePaymentAndComesBackAfterADrop) {
    // The port is kept for the whole test, because the page looks for the restarted service at the
    // address it was loaded from.
    const quint16 port = freeDisplayTestPort();
    auto display = startedDisplay(port);
    ASSERT_TRUE(display->isRunning());
    QString error;
    ASSERT_TRUE(QDir().mkpath(tempPath() + QStringLiteral("/chrome")));
    ASSERT_TRUE(browser.start(tempPath() + QStringLiteral("/chrome"), &error)) << error.toStdString();
    ASSERT_TRUE(browser.navigate(QStringLiteral("http://127.0.0.1:%1/display").arg(port), &error)) << error.toStdString();
    // Loading the page and opening its socket are separate steps. The client count shows that the
    // socket is in.
    ASSERT_TRUE(waitFor([&] { return display->clientCount() == 1; }, 15000));
    ASSERT_TRUE(pageShows(QStringLiteral("idle")));
    EXPECT_EQ(textOf("idle-message-en"), QStringLiteral("Welcome"));

    // Names are typed by users: markup in them stays text.
    CartItemsModel tea;
    tea.items.itemsNameAr = QStringLiteral("<b>شاي</b> & <img src=x onerror=\"document.title='pwned'\">");
    tea.quantity = 2;
    tea.price = 5;
    // Added once per line, not per unit: 2 x 5 + 1 gives the 11.00 expected below, where a
    // per-unit addition would give 12.00.
    tea.addonsTotal = 1;
    CartItemsModel coffee;
    coffee.items.itemsNameAr = QStringLiteral("قهوة");
    coffee.quantity = 1;
    coffee.price = 7.5;
    // The amounts fit together: lines of 11 and 7.5 make 18.5, and 18.5 + 2.78 makes 21.28.
    display->updateCart(QStringLiteral("متجر <i>النور</i>"),
                        {tea.displayLine(), coffee.displayLine()}, QString(),
                        18.5, 2.78, 0, 21.28);
    ASSERT_TRUE(pageShows(QStringLiteral("cart")));
    // Reads the whole table in one script, so all cells come from the same moment.
    const QJsonArray rows = run(QStringLiteral(
        "return Array.from(document.querySelectorAll('#cart-items tr')).map(r => Array.from(r.cells).map(c => c.textContent));"))
                                .toArray();
    ASSERT_EQ(rows.size(), 2);
    // textContent gives back the tags only if they were inserted as text. Parsed as HTML, they
    // would be missing from the cell.
    EXPECT_EQ(rows.at(0).toArray(), (QJsonArray{tea.items.itemsNameAr.value(), "2", "5.00", "11.00"}));
    EXPECT_EQ(rows.at(1).toArray(), (QJsonArray{"قهوة", "1", "7.50", "7.50"}));
    EXPECT_EQ(run(QStringLiteral("return document.querySelectorAll('#cart b, #cart i, #cart-items img').length;")).toInt(), 0);
    // The image's error handler would have set this title had the name become a real element.
    EXPECT_NE(run(QStringLiteral("return document.title;")).toString(), QStringLiteral("pwned"));
    EXPECT_EQ(textOf("cart-company"), QStringLiteral("متجر <i>النور</i>"));
    EXPECT_EQ(textOf("cart-final"), QStringLiteral("21.28"));

    // 50 received less 21.28 due leaves 28.72.
    display->showPayment(21.28, 50, 28.72);
    ASSERT_TRUE(pageShows(QStringLiteral("payment")));
    EXPECT_EQ(textOf("payment-final"), QStringLiteral("21.28"));
    EXPECT_EQ(textOf("payment-received"), QStringLiteral("50.00"));
    EXPECT_EQ(textOf("change-amount"), QStringLiteral("28.72"));

    // The till restarts: the page finds the new server by itself.
    display.reset();
    // Waits until the page has noticed the drop, so that what follows tests a reconnection and not
    // the old socket.
    ASSERT_TRUE(waitFor([&] { return run(QStringLiteral("return document.body.getAttribute('data-connected');")).toString() == "0"; }));
    display = startedDisplay(port);
    ASSERT_TRUE(display->isRunning());
    ASSERT_TRUE(waitFor([&] { return display->clientCount() == 1; }, 15000));
    display->showPaymentQr(QStringLiteral("https://pay.example/i/abc"), 9.5);
    ASSERT_TRUE(pageShows(QStringLiteral("payment_qr")));
    EXPECT_EQ(textOf("qr-link"), QStringLiteral("https://pay.example/i/abc"));
    EXPECT_EQ(textOf("qr-final"), QStringLiteral("9.50"));
    EXPECT_GT(run(QStringLiteral("return document.getElementById('qr-canvas').width;")).toInt(), 100);
}

// The page draws the payment link's QR code itself. Its modules must be
// exactly those of libqrencode for one of the eight masks (the mask choice
// is free; data, error correction, placement and format bits are not).
TEST_F(DisplayPageBrowserTest, ThePagesQrCodeMatchesLibqrencode) {
    const quint16 port = freeDisplayTestPort();
    auto display = startedDisplay(port);
    QString error;
    ASSERT_TRUE(QDir().mkpath(tempPath() + QStringLiteral("/chrome")));
    ASSERT_TRUE(browser.start(tempPath() + QStringLiteral("/chrome"), &error)) << error.toStdString();
    ASSERT_TRUE(browser.navigate(QStringLiteral("http://127.0.0.1:%1/").arg(port), &error)) << error.toStdString();
    // Three kinds of input: a short ASCII link, a long one padded with 60 letters that needs a
    // larger symbol, and Arabic, whose letters take several bytes in UTF-8.
    const QStringList texts = {
        QStringLiteral("https://pay.example/i/abc"),
        QStringLiteral("https://checkout.moyasar.com/invoices/5f1c2e3a-9b7d-4c21-8e6f-0a1b2c3d4e5f?lang=ar&amount=12345&ref=INV-2025-000123&x=") +
            QString(60, QLatin1Char('z')),
        QStringLiteral("ادفع هنا — رابط الدفع 42"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray utf8 = text.toUtf8();
        // Version 0 lets the library pick the smallest symbol that fits, and the data goes in as
        // raw UTF-8 bytes. The page must choose the same size, byte form and level M to match.
        QRcode* code = QRcode_encodeData(int(utf8.size()), reinterpret_cast<const unsigned char*>(utf8.constData()), 0, QR_ECLEVEL_M);
        ASSERT_NE(code, nullptr);
        QJsonArray expected;
        for (int y = 0; y < code->width; ++y) {
            QJsonArray row;
            // Only the lowest bit of a libqrencode module says dark or light; the others describe
            // its role and would spoil the comparison.
            for (int x = 0; x < code->width; ++x) row.append(bool(code->data[y * code->width + x] & 1));
            expected.append(row);
        }
        QRcode_free(code);
        // Wrapping the text in a JSON array and cutting off the brackets leaves a quoted, escaped
        // literal: ["a"] becomes "a". Quotes or backslashes in a text therefore cannot break the
        // script.
        const QJsonArray masks = run(QStringLiteral("var t = %1; var out = []; for (var k = 0; k < 8; k++) out.push(NavoQr.encode(t, k)); return out;")
                                         .arg(QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1))))
                                     .toArray();
        ASSERT_EQ(masks.size(), 8);
        // Compares the side length on its own, so a wrong symbol size shows up apart from wrong
        // modules.
        EXPECT_EQ(masks.at(0).toArray().size(), expected.size());
        bool matched = false;
        for (const QJsonValue& m : masks) matched |= m.toArray() == expected;
        EXPECT_TRUE(matched);
    }
}

}  // namespace

#pragma once

#include "core/class/file_picker.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/barcode/label_line_printer.h"
#include "documents/print/print_document.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

// The real database file in the test's folder, with writers for the rows
// the item tests start from, and recording stand-ins for the navigator, the
// file picker, the print output and the receipt printer.
class ItemsTest : public NavoTest {
protected:
    // Remembers where controllers were sent.
    class TrailNavigator : public Navigator {
    public:
        // Only the route and its arguments are kept. The result callback is dropped, so code that
        // waits for an answer from the opened page gets none.
        void to(const QString& name, const QVariant& args = {}, ResultCallback = {}) override {
            trail.append(QStringLiteral("to ") + name);
            lastArgs = args;
        }
        void off(const QString& name, const QVariant& args = {}) override {
            trail.append(QStringLiteral("off ") + name);
            lastArgs = args;
        }
        void offAllNamed(const QString& name, const QVariant& args = {}) override {
            trail.append(QStringLiteral("offAll ") + name);
            lastArgs = args;
        }
        // A return adds "back" to the trail but leaves lastArgs as the last forward move set it.
        void back(const QVariant& = {}) override { trail.append(QStringLiteral("back")); }
        QString currentRoute() const override { return QString(); }
        QVariant arguments() const override { return lastArgs; }
        QStringList stack() const override { return {}; }
        QStringList trail;
        QVariant lastArgs;
    };

    // Answers every pick with `answer` ("" = cancelled).
    class ScriptedPicker : public FilePicker {
    public:
        // The answer must be set before the controller opens the picker, because done runs inside
        // this call.
        void pickFile(const QStringList& filters, Picked done) override {
            lastFilters = filters;
            done(answer);
        }
        QString answer;
        QStringList lastFilters;
    };

    // Reports a default PrintOutcome for every job without touching a printer. Shared files and
    // dialog prints are kept in separate lists, so a test can tell which way a document went.
    class RecordingOutput : public PrintOutput {
    public:
        void share(const QByteArray& pdf, const QString& fileName, Done done) override {
            shares.append({pdf, fileName});
            done(PrintOutcome{});
        }
        // The document is turned into PDF bytes at once, so the record does not depend on the
        // document living on after the call.
        void printWithDialog(const Print::PrintDocument& document, Done done) override {
            dialogPdfs.append(document.toPdf());
            done(PrintOutcome{});
        }
        QList<Printer> printers() override { return {}; }
        // Direct prints are answered but not recorded, so neither list shows them.
        void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }
        QList<std::pair<QByteArray, QString>> shares;
        QList<QByteArray> dialogPdfs;
    };

    // The receipt printer's calls as "size|align|text", "NL" and "CUT".
    class RecordingLines : public LabelLinePrinter {
    public:
        // The flag only feeds this query: the print calls below record and return true even when
        // it is false.
        bool isConnected() const override { return connected; }
        bool printNewLine() override { return log("NL"); }
        bool printCustom(const QString& text, int size, int align) override {
            return log(QStringLiteral("%1|%2|%3").arg(size).arg(align).arg(text));
        }
        bool paperCut() override { return log("CUT"); }
        // Returns true so that the print methods can record and report success in one expression.
        bool log(const QString& s) {
            calls.append(s);
            return true;
        }
        bool connected = true;
        QStringList calls;
    };

    // A fatal failure here makes GoogleTest skip the test body, so a closed database shows up as
    // its own error text and not as a row of failed queries.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    }

    // Runs the event loop for ms.
    static void idle(int ms) { waitFor([] { return false; }, ms); }

    // nav stays null until this runs, so a test that reads the trail must call it first.
    void useTrailNavigator() {
        nav = new TrailNavigator;
        Services::putNamed(Services::nameOf<Navigator>(), nav, true);
    }
    void useScriptedPicker() {
        picker = new ScriptedPicker;
        Services::putNamed(Services::nameOf<FilePicker>(), picker, true);
    }
    void useRecordingOutput() {
        output = new RecordingOutput;
        Services::putNamed(Services::nameOf<PrintOutput>(), output, true);
    }
    // Rights are only added, never taken back. A test that signs in several times has to remove
    // the earlier rights from the preferences itself.
    void signIn(const QString& userType, const QStringList& rights = {}) {
        prefs().setString(QStringLiteral("userType"), userType);
        for (const QString& r : rights) prefs().setBool(r, true);
    }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }
    // A table name cannot be bound as an SQL value, so it is put into the text. Pass a plain table
    // name.
    static int count(const QString& table) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // Each inner list follows the column order of the SELECT, so callers compare it with literal
    // rows. A query without results gives an empty list; add ORDER BY where the order matters.
    static QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = run(sql, values);
        QList<QVariantList> out;
        while (q.next()) {
            QVariantList r;
            for (int i = 0; i < q.record().count(); ++i) r.append(q.value(i));
            out.append(r);
        }
        return out;
    }
    static qint64 category(const QString& ar, const QString& en) {
        return run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES (?, ?)"), {ar, en})
            .lastInsertId()
            .toLongLong();
    }
    // An item with a chosen id (0: the next one).
    static qint64 item(qint64 categoryId, const QString& ar, const QString& en, const QString& barcode = "0001",
                       qint64 id = 0) {
        // A null id lets the database choose the number. The image is stored as an empty text, so
        // an item seeded here starts without a picture, and items that don't pass a barcode share
        // "0001".
        return run(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                  "categories_id, barcode) VALUES (?, ?, ?, '', '', '', ?, ?)"),
                   {id > 0 ? QVariant(id) : QVariant(), ar, en, categoryId, barcode})
            .lastInsertId()
            .toLongLong();
    }
    // The Arabic and English names are both required, while quantity may be left out and is then
    // stored as 0.
    static void unit(qint64 itemId, const QString& ar, const QString& en, double price, int quantity = 0) {
        run(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {itemId, ar, en, price, quantity});
    }
    static void addon(qint64 itemId, const QString& ar, const QString& en, double price) {
        run(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                           "VALUES (?, ?, ?, ?)"),
            {itemId, ar, en, price});
    }
    // Links the item to a purchase order through product_id. The order number is built from the
    // item, so item 12 gives "PO-12" and a second call for the same item would repeat that number.
    static void orderLine(qint64 itemId) {
        const qint64 order = run(QStringLiteral("INSERT INTO purchase_orders (order_number, order_date) "
                                                "VALUES (?, '2026-01-01')"),
                                 {QStringLiteral("PO-%1").arg(itemId)})
                                 .lastInsertId()
                                 .toLongLong();
        run(QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name) VALUES (?, ?, 'x')"),
            {order, itemId});
    }
    // A real PNG file in the test's folder.
    QString pngFile(const QString& name = QStringLiteral("pick.png")) const {
        // The format is given to save() by name, so the content is PNG whatever the file's
        // extension is. That lets a test vary the extension alone.
        QImage img(24, 16, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        const QString path = QDir(tempPath()).filePath(name);
        // EXPECT_ and not ASSERT_, because the function returns a value.
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }

    // Each pointer is null until its use...() helper has run.
    TrailNavigator* nav = nullptr;
    ScriptedPicker* picker = nullptr;
    RecordingOutput* output = nullptr;
};

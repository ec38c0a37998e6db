#pragma once

#include "core/class/file_picker.h"
#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/image_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/route_binding.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

// Remembers where controllers navigate, without pages.
class CompanyRecordingNavigator : public Navigator {
    Q_OBJECT
public:
    struct Call {
        QString how;  // "to", "off", "offAll", "back"
        QString route;
        QVariant args;
    };
    void to(const QString& name, const QVariant& args = {}, ResultCallback = {}) override { push("to", name, args); }
    void off(const QString& name, const QVariant& args = {}) override { push("off", name, args); }
    // The view left alone has its route's controllers registered, as the navigator's opening does.
    void offAllNamed(const QString& name, const QVariant& args = {}) override {
        push("offAll", name, args);
        bindAsRoute(name);
    }
    void back(const QVariant& = {}) override { calls.append({"back", {}, {}}); }
    QString currentRoute() const override { return m_current; }
    QVariant arguments() const override { return m_args; }
    QStringList stack() const override { return {m_current}; }
    void setArguments(const QVariant& args) { m_args = args; }
    QStringList trail() const {
        QStringList out;
        for (const Call& c : calls) out << (c.how + (c.route.isEmpty() ? QString() : " " + c.route));
        return out;
    }

    QList<Call> calls;

private:
    void push(const QString& how, const QString& route, const QVariant& args) {
        calls.append({how, route, args});
        m_current = route;
        m_args = args;
    }
    QString m_current;
    QVariant m_args;
};

// Answers the image picker as the test says: a path, or empty for a cancel.
class ScriptedLogoPicker : public FilePicker {
    Q_OBJECT
public:
    void pickFile(const QStringList&, Picked done) override {
        ++asked;
        done(next);
    }
    QString next;
    int asked = 0;
};

// The real database file in the test's folder, a recording navigator and
// picker, and helpers to look at what was written.
class CompanyInfoTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen());
        nav = new CompanyRecordingNavigator;
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        picker = new ScriptedLogoPicker;
        Services::replaceNamed(Services::nameOf<FilePicker>(), picker, true);
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    // A row written straight into the table, as an older installation or
    // another screen left it; its id.
    QString insertRow(const QVariantMap& values) {
        QVariantMap row = {{"name_ar", "شركة"}, {"name_en", "Company"}, {"address", ""}, {"phone", "0500000000"},
                           {"return_date", ""}, {"tax_number", ""}, {"email", ""}, {"gmail_email", ""},
                           {"email_password", ""}, {"logo", ""}};
        for (auto it = values.cbegin(); it != values.cend(); ++it) row.insert(it.key(), it.value());
        QStringList marks;
        for (int i = 0; i < row.size(); ++i) marks << "?";
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO company_info (%1) VALUES (%2)").arg(row.keys().join(", "), marks.join(", ")));
        for (const QVariant& v : row) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q.lastInsertId().toString();
    }
    QVariantMap row(const QString& id) const {
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("SELECT * FROM company_info WHERE id = ?"));
        q.addBindValue(id);
        EXPECT_TRUE(q.exec());
        QVariantMap out;
        if (!q.next()) return out;
        for (int i = 0; i < q.record().count(); ++i) out.insert(q.record().fieldName(i), q.value(i));
        return out;
    }
    int scalarInt(const QString& sql) const {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
    int rowCount() const { return scalarInt(QStringLiteral("SELECT COUNT(*) FROM company_info")); }
    // The connection's count of written rows: unchanged means nothing was written.
    int totalChanges() const { return scalarInt(QStringLiteral("SELECT total_changes()")); }
    void exec(const QString& sql) const {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // A real picture file in the test's folder; format "JPG" or "PNG".
    QString pictureFile(const QString& name, const char* format = "PNG") const {
        QImage img(40, 24, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        const QString path = QDir(tempPath()).filePath(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The images folder made unusable: a plain file stands where it would be.
    void blockImagesFolder() const {
        const QString dir = ImageService::imagesDir();
        QDir().mkpath(QFileInfo(dir).path());
        QFile f(dir);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    // Every write to company_info refused by the database itself.
    void refuseCompanyWrites() const {
        exec("CREATE TRIGGER company_refuse_insert BEFORE INSERT ON company_info BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
        exec("CREATE TRIGGER company_refuse_update BEFORE UPDATE ON company_info BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    }

    FakeCompanyServer* startServer() {
        EXPECT_TRUE(startCompanyServer(server, prefs(), 1500));
        return server.get();
    }

    QString lastTitle() const { return dialogs->lastRequest().title; }
    QString lastMessage() const { return dialogs->lastRequest().message; }

    CompanyRecordingNavigator* nav = nullptr;
    ScriptedLogoPicker* picker = nullptr;
    std::unique_ptr<FakeCompanyServer> server;
};

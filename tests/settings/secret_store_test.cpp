/*
 * Tests where secrets live and how the payment service uses them. SecretStore is one shared
 * instance: the fixture points it at sealed files, and a test may switch it to another backend,
 * which takes the sealed secrets along. The file checks read raw bytes from disk, so they do not
 * depend on the store's own reading. The payment cases set the enabled flag and the key, then
 * count which calls get as far as the link request.
 */
#include "core/services/my_services.h"
#include "data/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "support/navo_test.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QFileInfo>
#include <QTest>

namespace {

class SecretStoreTest : public NavoTest {
protected:
    // The store outlives each test, and one test leaves it on a backend over its own local map.
    // Choosing the sealed files here, before any secret is used, gives every test the same start.
    void SetUp() override {
        NavoTest::SetUp();
        SecretStore::instance().useSealedFiles();
    }
    // A file that cannot be opened gives empty bytes, which pass any check that text is absent.
    // For the sealed files, the ReadOwner check shows that they exist.
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SecretStoreTest, ReadsBackExactlyWhatWasWrittenAndKeepsNothingInClear) {
    SecretStore& s = SecretStore::instance();
    // Accented Latin, Arabic and a space in one key show that the text survives its trip through
    // bytes unchanged.
    const QString key = QStringLiteral("sk_live_ÄrabicمفتاحX9z 7");
    ASSERT_TRUE(s.write("moyasar_secret_key", key));
    // A null string is stored as an empty secret. contains() keeps it apart from
    // stripe_secret_key, which was never written, although read() alone would not show the
    // difference.
    ASSERT_TRUE(s.write("stripe_pub_key", QString()));
    EXPECT_EQ(s.read("moyasar_secret_key"), key);
    EXPECT_TRUE(s.contains("stripe_pub_key"));
    EXPECT_EQ(s.read("stripe_pub_key"), "");
    EXPECT_FALSE(s.contains("stripe_secret_key"));

    for (const QString& path : {SecretStore::sealedDataFile(), SecretStore::sealedKeyFile()}) {
        SCOPED_TRACE(qPrintable(path));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        // None of the six group and other bits may be set: mode 0600 passes, 0640 fails.
        EXPECT_FALSE(QFileInfo(path).permissions() & others);
        EXPECT_TRUE(QFileInfo(path).permissions() & QFile::ReadOwner);
        EXPECT_FALSE(fileBytes(path).contains(key.toUtf8()));
        EXPECT_FALSE(fileBytes(path).contains("sk_live"));
    }
    EXPECT_FALSE(fileBytes(prefs().filePath()).contains("sk_live"));
    EXPECT_EQ(fileBytes(SecretStore::sealedKeyFile()).size(), 32);

    // Overwriting and removing reach the file too.
    ASSERT_TRUE(s.write("moyasar_secret_key", "second"));
    EXPECT_EQ(s.read("moyasar_secret_key"), "second");
    ASSERT_TRUE(s.remove("moyasar_secret_key"));
    EXPECT_FALSE(s.contains("moyasar_secret_key"));
}

TEST_F(SecretStoreTest, ASealedValueThatWasTamperedWithOrWhoseKeyIsLostReadsAsNothing) {
    SecretStore& s = SecretStore::instance();
    ASSERT_TRUE(s.write("moyasar_secret_key", "sk_test_abc"));
    QByteArray data = fileBytes(SecretStore::sealedDataFile());
    // The searched text is 22 characters long, so adding 30 lands on the ninth character of the
    // stored value, past its opening quote.
    const int at = data.indexOf("\"moyasar_secret_key\":\"") + 30;
    // The replacement always differs from the old character and is a plain letter, so the file
    // keeps its length and quoting and only the value is damaged.
    data[at] = data[at] == 'A' ? 'B' : 'A';
    {
        QFile f(SecretStore::sealedDataFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    EXPECT_EQ(s.read("moyasar_secret_key"), "");

    // Writing still works with a damaged entry in the file. This second secret is intact, so its
    // empty reading below comes from the lost key file alone.
    ASSERT_TRUE(s.write("stripe_secret_key", "sk_test_def"));
    ASSERT_TRUE(QFile::remove(SecretStore::sealedKeyFile()));
    EXPECT_EQ(s.read("stripe_secret_key"), "");
}

// An older installation kept the gateway keys in the preferences in clear.
TEST_F(SecretStoreTest, KeysLeftInClearInThePreferencesMoveIntoTheStoreOnce) {
    prefs().setString("moyasar_secret_key", "sk_old_in_clear");
    prefs().setString("stripe_pub_key", "pk_old_in_clear");
    // This key is in both places with different text. The one already in the store has to win, as
    // the newer entry.
    ASSERT_TRUE(SecretStore::instance().write("stripe_pub_key", "pk_typed_later"));

    SecretStore::instance().adoptFromPreferences(prefs(), {"moyasar_secret_key", "stripe_pub_key"});

    EXPECT_EQ(SecretStore::instance().read("moyasar_secret_key"), "sk_old_in_clear");
    EXPECT_EQ(SecretStore::instance().read("stripe_pub_key"), "pk_typed_later");
    const QByteArray onDisk = fileBytes(prefs().filePath());
    // Both old values end in the same words, so one search covers the adopted key and the one that
    // lost to the stored value.
    EXPECT_FALSE(onDisk.contains("in_clear")) << onDisk.constData();
    EXPECT_FALSE(prefs().contains("moyasar_secret_key"));
}

// Records what reaches the request, which stays a stub until the point of sale.
// A backend that keeps secrets in memory and can refuse writes, standing in
// for a desktop secret service.
class MemoryBackend : public SecretStore::Backend {
public:
    // The map belongs to the test and must outlive the use of the backend. The store takes
    // ownership of the backend, so the map is how the test still sees what was written.
    explicit MemoryBackend(QHash<QString, QString>* held, bool refuseWrites = false)
        : m_held(held), m_refuse(refuseWrites) {}
    std::optional<QString> read(const QString& name) const override {
        // No value means the name is unknown; a name held with empty text returns an empty string
        // instead.
        if (!m_held->contains(name)) return std::nullopt;
        return m_held->value(name);
    }
    bool write(const QString& name, const QString& text) override {
        // Refusing before the insert leaves the map empty, so a later successful read cannot have
        // come from this backend.
        if (m_refuse) return false;
        m_held->insert(name, text);
        return true;
    }
    bool remove(const QString& name) override {
        m_held->remove(name);
        return true;
    }

private:
    QHash<QString, QString>* m_held;
    bool m_refuse;
};

TEST_F(SecretStoreTest, MovingToAnotherHomeCarriesEverySealedSecretOrNone) {
    SecretStore& s = SecretStore::instance();
    ASSERT_TRUE(s.write("moyasar_secret_key", QStringLiteral("sk_1")));
    ASSERT_TRUE(s.write("email_password", QStringLiteral("app pass")));
    const QStringList sealed = SecretStore::sealedNames();
    // Compared as sets, because the order of the names is not part of what is checked.
    EXPECT_EQ(QSet<QString>(sealed.begin(), sealed.end()),
              (QSet<QString>{QStringLiteral("moyasar_secret_key"), QStringLiteral("email_password")}));

    // A home that refuses a write: everything stays sealed and readable.
    QHash<QString, QString> refused;
    s.switchTo(std::make_unique<MemoryBackend>(&refused, true), SecretStore::sealedNames());
    EXPECT_EQ(s.read("email_password"), QStringLiteral("app pass"));
    EXPECT_EQ(SecretStore::sealedNames().size(), 2);

    // A home that takes them: the sealed files let go of every one.
    QHash<QString, QString> held;
    // The names are asked for again, since the refused move must have left both in the sealed
    // files.
    s.switchTo(std::make_unique<MemoryBackend>(&held), SecretStore::sealedNames());
    EXPECT_EQ(held.value(QStringLiteral("moyasar_secret_key")), QStringLiteral("sk_1"));
    // The sealed files are empty by now, as the next check shows, so this value comes through the
    // new backend.
    EXPECT_EQ(s.read("email_password"), QStringLiteral("app pass"));
    EXPECT_TRUE(SecretStore::sealedNames().isEmpty());
}

TEST_F(SecretStoreTest, WithoutADesktopSecretServiceTheSealedFilesStayTheHome) {
    // No session bus: nothing can answer for the desktop.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    SecretStore& s = SecretStore::instance();
    ASSERT_TRUE(s.write("moyasar_secret_key", QStringLiteral("sk_2")));
    // The probe waits at most its time limit: it returns.
    s.useDesktopKeychainIfAnswering();
    EXPECT_EQ(SecretStore::sealedNames(), QStringList{QStringLiteral("moyasar_secret_key")});
    EXPECT_EQ(s.read("moyasar_secret_key"), QStringLiteral("sk_2"));
    // qgetenv() gives empty bytes for an unset variable, so a machine without a session bus keeps
    // it unset instead of getting an empty one.
    if (!bus.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

// Replaces only the request step and answers at once with success. createMoyasarLink() still runs
// its real checks, so the counter rises only for calls that passed them.
class RecordingPaymentService : public PaymentService {
public:
    int requests = 0;
    QString keySent;

protected:
    void requestMoyasarLink(const QString& key, const QString&, const QString&, double, LinkCallback done) override {
        ++requests;
        keySent = key;
        if (done) done(PaymentLinkResult{.success = true, .paymentId = QStringLiteral("p1"), .url = {}, .message = {}});
    }
};

TEST_F(SecretStoreTest, PaymentServiceRefusesALinkUnlessMoyasarIsOnWithAStoredKey) {
    // An empty optional leaves that setting absent, while a present but empty storedKey writes a
    // cleared key. Both have to be refused.
    struct Case {
        const char* name;
        std::optional<bool> enabled;
        std::optional<QString> storedKey;
        std::optional<QString> clearKeyInPrefs;
        bool refused;
    };
    const QList<Case> cases{
        {"unset store", std::nullopt, std::nullopt, std::nullopt, true},
        {"on without key", true, std::nullopt, std::nullopt, true},
        {"on with cleared key", true, QString(), std::nullopt, true},
        {"off with key", false, QStringLiteral("sk_live_1"), std::nullopt, true},
        {"on with key", true, QStringLiteral("sk_live_1"), std::nullopt, false},
        {"on with key of an older installation", true, std::nullopt, QStringLiteral("sk_live_1"), false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // All cases share one store, so each starts by clearing the last one's traces. Otherwise
        // the key from "on with key" would still be stored and the older installation case would
        // pass without reading the preferences.
        prefs().remove("moyasar_enabled");
        prefs().remove("moyasar_secret_key");
        SecretStore::instance().remove("moyasar_secret_key");
        if (tc.enabled) prefs().setBool("moyasar_enabled", *tc.enabled);
        if (tc.storedKey) {
            ASSERT_TRUE(SecretStore::instance().write("moyasar_secret_key", *tc.storedKey));
        }
        if (tc.clearKeyInPrefs) prefs().setString("moyasar_secret_key", *tc.clearKeyInPrefs);

        RecordingPaymentService service;
        std::optional<PaymentLinkResult> result;
        // The callback fills result by reference, so result has to live until the wait below has
        // seen the answer.
        service.createMoyasarLink("Invoice 1", "1", 12.5, [&](const PaymentLinkResult& r) { result = r; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        if (tc.refused) {
            EXPECT_FALSE(result->success);
            EXPECT_EQ(result->message.value_or(QString()), QStringLiteral("Moyasar غير مفعَّل أو المفتاح غير موجود"));
            EXPECT_EQ(service.requests, 0);
        } else {
            EXPECT_TRUE(result->success);
            EXPECT_EQ(service.requests, 1);
            EXPECT_EQ(service.keySent, "sk_live_1");
            // In the older installation case the key started in the preferences, so asking for a
            // link also has to move it out of there.
            EXPECT_FALSE(prefs().contains("moyasar_secret_key"));
        }
    }
}

}  // namespace

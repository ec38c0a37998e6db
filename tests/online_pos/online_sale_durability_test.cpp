// What a sale writes is readable the moment it is written, before any flush
// to the disk: a program killed then keeps the sale's mark and its emptied
// cart; the flushes follow in the background and at the latest when the
// program ends.
#include "online_pos/online_pos_fixture.h"
#include "support/sales_carts.h"

#include "core/services/durable_file.h"
#include "core/services/preferences.h"
#include "core/services/preferences_ini.h"
#include "support/kill_harness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <chrono>
#include <future>

namespace {

KillRun runChild(const QString& point) {
    // The test's server answers on this thread while the child runs.
    auto child = std::async(std::launch::async, [point] {
        return KillHarness::run(QStringLiteral("online_sale"), point, QJsonObject{{"hold_flushes", true}});
    });
    while (child.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return child.get();
}

}  // namespace

// Values and keys QSettings' own writer would escape: the file the
// preferences write themselves reads back the same through QSettings and
// through another Preferences.
TEST_F(OnlinePosTest, PreferencesFileReadsBackTheSameThroughQSettings) {
    const QList<std::pair<QString, QString>> cases{
        {"plain", "true"},
        {"empty", ""},
        {"commas", "a, b,c;d=e"},
        {"quotes and slashes", "say \"hi\" \\ C:\\path\\"},
        {"lines", "one\ntwo\r\n\tthree"},
        {"blanks", "  padded  "},
        {"at sign", "@Invalid()"},
        {"control then digit", QString(QChar(0x01)) + "7f"},
        {"arabic", "شركة الواحة – ١٢٣"},
        {"json", R"({"items":[{"name":"شاي","price":2.5}],"note":"a,b"})"},
        {"group/key", "in a group"},
        {"مفتاح عربي", "value"},
        {"percent%20key", "%U0041"},
    };
    const QString path = QDir(tempPath()).filePath("round_trip.ini");
    {
        Preferences written(path);
        for (const auto& [key, value] : cases) written.setString(key, value);
    }
    const QSettings qt(path, QSettings::IniFormat);
    const Preferences again(path);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(qt.value(key).toString(), value);
        EXPECT_EQ(again.getString(key), value);
    }
    EXPECT_EQ(qt.allKeys().size(), cases.size());
    EXPECT_EQ(again.keys().size(), cases.size());
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions())
        << "owner-only, as before";
}

// A long value (a stored cart of many lines) changed in one place, at its
// start, in its middle or at its end, longer or shorter, and with the
// characters the file escapes near the change: every version reads back
// whole through QSettings and another Preferences, as do the values beside it.
TEST_F(OnlinePosTest, LongValuesChangedInPlaceReadBackWhole) {
    const auto cart = [](int lines, const QString& changed, int at) {
        QString text = "[";
        for (int i = 0; i < lines; ++i) {
            if (i) text += ",";
            text += i == at ? changed
                            : QString(R"({"items_id":"%1","items_name_ar":"تمر %1","quantity":1,"price":2.5})").arg(i);
        }
        return text + "]";
    };
    const QString plain = R"({"items_id":"x","quantity":2})";
    const QList<std::pair<const char*, QString>> versions{
        {"first", cart(300, plain, -1)},
        {"middle line longer", cart(300, R"({"items_id":"x","quantity":2.75,"note":"a longer note"})", 150)},
        {"middle line shorter", cart(300, plain, 150)},
        {"one digit in the middle", cart(300, R"({"items_id":"x","quantity":3})", 150)},
        {"one digit near the end", cart(300, R"({"items_id":"x","quantity":3})", 290)},
        {"first line changed", cart(300, plain, 0)},
        {"last line changed", cart(300, plain, 299)},
        {"escapes in a line",
         cart(300, QString(R"({"note":"say \"hi\" \\ ; = )") + QChar(0x01) + "7f\tend 🗑\"}", 120)},
        {"a line gone", cart(299, plain, 120)},
        {"a line more", cart(301, plain, 120)},
        {"no braces", QString(9000, 'a') + ";" + QString(9000, 'b')},
        {"at sign and blanks", "@ " + cart(300, plain, 10) + " "},
        {"short again", "[]"},
        {"long again", cart(300, plain, 5)},
    };
    const QString path = QDir(tempPath()).filePath("long_values.ini");
    Preferences written(path);
    written.setString("before", "a, b");
    written.setString("zafter", "z");
    for (const auto& [name, value] : versions) {
        SCOPED_TRACE(name);
        written.setString("cart", value);
        const QSettings qt(path, QSettings::IniFormat);
        EXPECT_EQ(qt.value("cart").toString(), value);
        EXPECT_EQ(qt.value("before").toString(), "a, b");
        EXPECT_EQ(qt.value("zafter").toString(), "z");
        EXPECT_EQ(Preferences(path).getString("cart"), value);
    }
}

// Two writers of one file (a second Preferences, another program) lose
// nothing of each other: a change is put on top of the file as it is now.
TEST_F(OnlinePosTest, TwoWritersOfOnePreferencesFileKeepEachOthersKeys) {
    const QString path = QDir(tempPath()).filePath("two_writers.ini");
    Preferences first(path);
    Preferences second(path);
    first.setString("lang", "en");
    second.setString("sales_cart_items", "[]");
    first.remove("missing");
    second.setString("lang", "ar");
    first.setBool("auto_print", true);
    const Preferences reader(path);
    EXPECT_EQ(reader.getString("lang"), "ar");
    EXPECT_EQ(reader.getString("sales_cart_items"), "[]");
    EXPECT_TRUE(reader.getBool("auto_print", false));
    EXPECT_EQ(first.getString("lang"), "ar") << "read again before its own change";
}

// With every flush held back, a write is already what any reader finds; the
// held flushes are all done when asked (as at the program's end).
TEST_F(OnlinePosTest, AWriteIsReadableBeforeItsFlushAndEveryFlushIsDoneWhenAsked) {
    DurableFile::holdFlushesForTesting(true);
    struct Release {
        ~Release() { DurableFile::holdFlushesForTesting(false); }
    } release;
    DurableFile::flushPending();  // the fixture's own writes
    const qint64 doneBefore = DurableFile::flushesDone();
    SalesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    OnlineSaleGuard::Mark mark;
    mark.finalAmount = 115;
    SalesCarts::guard(c).setPending(mark);

    const Preferences reader(prefs().filePath());
    EXPECT_TRUE(reader.getString(SalesCartController::kCartKey).contains("Tea"));
    ASSERT_TRUE(SalesCarts::guard(c).pending().has_value());
    EXPECT_DOUBLE_EQ(SalesCarts::guard(c).pending()->finalAmount, 115);
    EXPECT_GT(DurableFile::pendingFlushes(), 0);
    EXPECT_EQ(DurableFile::flushesDone(), doneBefore);

    DurableFile::flushPending();
    EXPECT_EQ(DurableFile::pendingFlushes(), 0);
    EXPECT_GT(DurableFile::flushesDone(), doneBefore);
}

// A file rewritten, created and removed reads whole at every step and stays
// owner-only; once its flushes are done nothing of its former versions is
// left beside it but one empty spare (the next version's), however often it
// was written; what an earlier run left set aside beside it goes at its first
// write, unless it was written in the last minute (another program may be
// about to swap it in).
TEST_F(OnlinePosTest, RewritesAndRemovalsLeaveOnlyAnEmptySpareBesideTheFile) {
    const QDir folder(tempPath());
    const QString path = folder.filePath("state.json");
    const QString stale = path + ".replaced-stale";
    const QString recent = path + ".replaced-recent";
    for (const QString& aside : {stale, recent}) {
        QFile f(aside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left by a stopped run");
    }
    {
        QFile f(stale);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const auto besides = [&folder] {
        QStringList names = folder.entryList({"state.json*"}, QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll("state.json");
        names.removeAll("state.json.replaced-recent");
        return names;
    };
    const auto ownerOnly = [](const QString& file) {
        return (QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)) ==
               QFileDevice::Permissions();
    };
    const QList<QByteArray> versions{"{\"n\":1}", "{\"n\":2,\"longer\":\"" + QByteArray(5000, 'x') + "\"}", "{}", "",
                                     "{\"n\":5}"};
    for (int round = 0; round < 3; ++round) {
        for (const QByteArray& bytes : versions) {
            SCOPED_TRACE(bytes.left(20).toStdString());
            QString error;
            ASSERT_TRUE(DurableFile::write(path, bytes, &error)) << error.toStdString();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), bytes);
            EXPECT_TRUE(ownerOnly(path));
        }
        DurableFile::flushPending();
        const QStringList spare = besides();
        ASSERT_EQ(spare.size(), 1) << spare.join(", ").toStdString();
        EXPECT_EQ(QFileInfo(folder.filePath(spare.first())).size(), 0);
        EXPECT_TRUE(ownerOnly(folder.filePath(spare.first())));
    }
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(recent));

    ASSERT_TRUE(DurableFile::remove(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(DurableFile::remove(path)) << "already gone";
    DurableFile::flushPending();
    EXPECT_EQ(besides().size(), 1);
    ASSERT_TRUE(DurableFile::write(path, "again"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "again");
    DurableFile::flushPending();
    EXPECT_EQ(besides(), QStringList()) << "the spare became the file";
}

// A child saves the stored cart with every flush held back: killed after the
// server's answer it leaves the cart and the mark; killed right after the
// cart was emptied it leaves neither, though nothing reached the disk yet;
// ending normally, it flushes the preferences and the mark's folder on its
// way out.
TEST_F(OnlinePosTest, AKilledSaleLeavesWhatItWroteAndAnEndedOneFlushesOnItsWayOut) {
    struct Case {
        QString point;
        bool killed;
        bool cartKept;
    };
    const QList<Case> cases{{"sale_answered", true, true}, {"sale_cleared", true, false}, {"", false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.point.toStdString());
        {
            SalesCartController& c = makeCart();
            SalesCarts::guard(c).clearPending();
            c.clearCart();
            c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
            cart.reset();
        }
        const int salesBefore = sales();
        const KillRun r = runChild(k.point);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        ASSERT_EQ(r.killed, k.killed) << r.output.toStdString();
        EXPECT_EQ(sales(), salesBefore + 1);
        prefs().sync();
        SalesCartController& c = makeCart();
        EXPECT_EQ(c.cartItems.size(), k.cartKept ? 1 : 0);
        EXPECT_EQ(SalesCarts::guard(c).pending().has_value(), k.cartKept);
        if (k.killed) {
            EXPECT_FALSE(r.output.contains("flushed")) << r.output.toStdString();
        } else {
            const qsizetype reply = r.output.indexOf("\"status\":\"success\"");
            ASSERT_GE(reply, 0) << r.output.toStdString();
            EXPECT_GT(r.output.indexOf("flushed navo_preferences.ini"), reply) << r.output.toStdString();
            EXPECT_GT(r.output.indexOf("flushed NavoDB"), reply) << "the mark's removal" << r.output.toStdString();
        }
    }
}

#include "core/class/crud.h"
#include "data/data_source/remote/auth/direct_form_post.h"
#include "network/trickle_server.h"
#include "support/navo_test.h"

#include <QElapsedTimer>
#include <QFile>

#include <optional>

namespace {

// The server sends a byte every 50 ms, far inside the 300 ms idle limit, so
// only the overall limit can end a request.
constexpr int kTrickleMs = 50;
constexpr int kIdleMs = 300;
constexpr int kOverallMs = 900;
// A request without the limit would go on as long as the server trickles;
// the error names the limit that ended it.

class TimeLimitTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(server.listen());
        crud.setTimeoutMs(kIdleMs);
        crud.setOverallLimitMs(kOverallMs);
    }

    // Runs start, waits for its result, and returns how long it took.
    template <typename Result>
    qint64 timed(std::optional<Result>& out, const std::function<void()>& start) {
        QElapsedTimer clock;
        clock.start();
        start();
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }, 8000)) << "the request was never ended";
        return clock.elapsed();
    }

    TrickleServer server{kTrickleMs};
    Crud crud;
    QObject receiver;
};

}  // namespace

TEST_F(TimeLimitTest, ATricklingServerCannotHoldAFormPostPastTheOverallLimit) {
    std::optional<CrudResult> out;
    const qint64 ms = timed(out, [&] {
        crud.postData(server.url(QStringLiteral("/items/viewitems.php")), {}, &receiver,
                      [&](const CrudResult& r) { out = r; });
    });
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(statusRequestText(out->status), statusRequestText(StatusRequest::serverException));
    // The connectivity check spends a few ms of the limit, so the transport
    // reports what was left of it.
    EXPECT_TRUE(out->error.startsWith(QStringLiteral("not finished within "))) << out->error.toStdString();
    EXPECT_GE(ms, kOverallMs - 50);
    // Bytes kept coming the whole time: the idle limit alone never fires.
    EXPECT_GE(server.bytesSent(), (kOverallMs / kTrickleMs) / 2);
}

TEST_F(TimeLimitTest, AnUploadGetsTheFormLimitPlusItsSizeAtTheMinimalRate) {
    // 2000 bytes at 2000 B/s: one second more than a form post.
    crud.setUploadMinBytesPerSecond(2000);
    const int expectedMs = kOverallMs + 1000;
    EXPECT_EQ(crud.uploadLimitMs(2000), expectedMs);
    EXPECT_EQ(Crud().uploadLimitMs(10 * 1024 * 1024), 120000 + 640000);  // 10 MiB at 16 KiB/s
    const QString file = tempPath() + QStringLiteral("/photo.jpg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2000, 'x'));
    f.close();

    std::optional<CrudResult> out;
    const qint64 ms = timed(out, [&] {
        crud.addRequestWithImageOne(server.url(QStringLiteral("/items/additems.php")), {}, file, &receiver,
                                    [&](const CrudResult& r) { out = r; });
    });
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(statusRequestText(out->status), statusRequestText(StatusRequest::serverException));
    EXPECT_TRUE(out->error.startsWith(QStringLiteral("not finished within "))) << out->error.toStdString();
    EXPECT_GE(ms, expectedMs - 50);
}

TEST_F(TimeLimitTest, DirectFormPostsShareTheOverallLimit) {
    std::optional<DirectPostResult> out;
    const qint64 ms = timed(out, [&] {
        DirectFormPost::post(server.url(QStringLiteral("/vendor/login.php")), {}, kIdleMs, &receiver,
                             [&](const DirectPostResult& r) { out = r; }, kOverallMs);
    });
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(int(out->outcome), int(DirectPostResult::Outcome::Timeout));
    EXPECT_TRUE(out->error.contains(QStringLiteral("not finished within %1 ms").arg(kOverallMs))) << out->error.toStdString();
    EXPECT_GE(ms, kOverallMs - 50);
    EXPECT_EQ(server.requestCount(), 1);
}

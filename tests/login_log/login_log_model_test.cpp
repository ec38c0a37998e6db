/*
 * Checks how a login log record is read from loosely typed data: texts are read leniently,
 * identifying numbers are not, and the date gets a short display form.
 */
#include "login_log_fixture.h"

#include "core/functions/json_read.h"
#include "data/model/login_log_model.h"

namespace {

TEST(LoginLogModelTest, ReadsTextsTolerantlyAndIdsStrictly) {
    const LoginLogModel m = LoginLogModel::fromJson(
        {{"id", 5}, {"user_id", 2}, {"username", "ali"}, {"login_status", "success"}, {"ip_address", 10},
         {"session_id", "sess_1"}, {"login_date", "2024-03-04T05:06:07.123"}});
    EXPECT_EQ(m.id, 5);
    EXPECT_EQ(m.ip_address, QString("10"));
    EXPECT_FALSE(m.failure_reason.has_value());
    const LoginLogModel bare = LoginLogModel::fromJson({});
    EXPECT_EQ(bare.username, "");
    EXPECT_EQ(bare.login_status, "");
    EXPECT_FALSE(bare.id.has_value());
    // Text is refused even when it holds a whole number, and 5.5 is not cut down to 5.
    for (const QVariantMap& bad : QList<QVariantMap>{{{"id", "5"}}, {{"id", 5.5}}, {{"user_id", "2"}}})
        EXPECT_THROW(LoginLogModel::fromJson(bad), JsonRead::RecordReadError);
}

TEST(LoginLogModelTest, FormattedDate) {
    struct Case {
        QVariant date;
        QString shown;
    };
    // Both separators, T and a space, are understood. Seconds are dropped, not rounded, so
    // 23:59:59 shows as 23:59, and a text that is no date comes back unchanged.
    for (const Case& c : QList<Case>{{QVariant(), "—"},
                                     {"2024-03-04T05:06:07.123", "2024/03/04  05:06"},
                                     {"2024-12-31 23:59:59", "2024/12/31  23:59"},
                                     {"not a date", "not a date"}}) {
        QVariantMap json;
        // Leaves the key out altogether instead of storing a null.
        if (c.date.isValid()) json.insert("login_date", c.date);
        EXPECT_EQ(LoginLogModel::fromJson(json).formattedDate(), c.shown);
    }
}

}  // namespace

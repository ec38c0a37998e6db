/*
 * Exercises OnlineItemsData directly, below any controller, to pin down how an item is posted and
 * how replies come back as a CrudResult. Calls are asynchronous: each passes a callback that
 * stores into the shared result member, and the test waits until it holds a value. That member
 * must be emptied between calls, or the next wait would end at once on the old answer.
 */
#include "online_items_fixture.h"

#include "core/class/crud.h"
#include "data/data_source/remote/items_data/online_items_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

class OnlineItemsDataTest : public OnlineItemsTest {
protected:
    // Returns a fresh map on each call, so a test can alter its own copy and still use a second
    // one as the expected form.
    QVariantMap nineFields() const {
        return {{"namear", "شاي"}, {"nameen", "Tea"}, {"descriptionar", ""}, {"descriptionen", "Hot"},
                {"categoriesid", "4"}, {"branch_id", "3"}, {"barcode", "6281000000017"},
                {"units", R"([{"unit_name_ar":"كوب","unit_name_en":"Cup","unit_price":12.5}])"}, {"addons", "[]"}};
    }
    std::optional<CrudResult> result;
    // The registered Crud exists only once SetUp has run.
    static OnlineItemsData data() { return OnlineItemsData(Crud::get()); }
};

TEST_F(OnlineItemsDataTest, AddGoesAsAFormWithoutAnImageAndAsOneMultipartRequestWithIt) {
    QTemporaryDir dir;
    const QString png = dir.filePath("tea.png");
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is the eight-byte PNG signature plus 64 filler bytes, 72 in all. The explicit
    // length 8 fixes how much of the literal is taken.
    f.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x'));
    // Closing flushes the buffered bytes to disk before the upload reads the file by its path.
    f.close();
    server->replyJson("/items/additems.php", {{"status", "success"}});

    QVariantMap fields = nineFields();
    fields["descriptionar"] = QVariant();  // absent: must reach the server empty
    data().addData(fields, QString(), &*server, [&](const CrudResult& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    ASSERT_TRUE(result->isSuccess());
    result.reset();
    data().addData(nineFields(), png, &*server, [&](const CrudResult& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    ASSERT_TRUE(result->isSuccess()) << result->error.toStdString();

    const auto sent = requestsTo("/items/additems.php");
    ASSERT_EQ(sent.size(), 2);
    QMap<QString, QString> expected;
    const QVariantMap typed = nineFields();
    // A form carries text only, so the expected values are converted to strings. The same map
    // serves both requests: an absent descriptionar and an empty one must look alike to the
    // server.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) expected.insert(it.key(), it.value().toString());
    EXPECT_EQ(sent[0].form, expected);
    EXPECT_TRUE(sent[0].parts.isEmpty());
    EXPECT_EQ(sent[1].form, expected);
    const auto file = std::find_if(sent[1].parts.cbegin(), sent[1].parts.cend(),
                                   [](const FakeCompanyServer::Part& p) { return p.name == "files"; });
    // The end iterator must be ruled out before file is dereferenced below.
    ASSERT_NE(file, sent[1].parts.cend());
    EXPECT_EQ(file->fileName, QString("tea.png"));
    EXPECT_EQ(file->contentType, QString("application/octet-stream"));
    EXPECT_TRUE(file->data.startsWith("\x89PNG"));
}

TEST_F(OnlineItemsDataTest, EveryRequestHandsBackTheReplyOrTheTransportFailure) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        // Tells only whether a usable reply arrived. A server that answers "failure" still gives
        // StatusRequest::success here, and its own verdict is compared through replyStatus.
        StatusRequest status;
        QString replyStatus;
    };
    const QList<Case> cases{
        {"success", [](FakeCompanyServer& s) { s.replyJson("/items/viewitems.php", {{"status", "success"}, {"data", QJsonArray{}}}); },
         StatusRequest::success, "success"},
        {"empty is no failure", [](FakeCompanyServer& s) { s.replyJson("/items/viewitems.php", {{"status", "empty"}}); },
         StatusRequest::success, "empty"},
        {"text before the JSON", [](FakeCompanyServer& s) {
             // The last argument puts a line of plain text in front of the JSON; the reply must
             // still be parsed and yield "failure".
             s.replyJson("/items/viewitems.php", {{"status", "failure"}, {"message", "no"}}, "Warning: x\n"); },
         StatusRequest::success, "failure"},
        {"201 counts as 200", [](FakeCompanyServer& s) { s.replyRaw("/items/viewitems.php", R"({"status":"success"})", 201); },
         StatusRequest::success, "success"},
        {"HTTP 500", [](FakeCompanyServer& s) { s.replyStatus("/items/viewitems.php", 500); },
         StatusRequest::serverFailure, ""},
        {"no reply", [](FakeCompanyServer& s) { s.replyNever("/items/viewitems.php"); },
         StatusRequest::serverException, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(*server);
        result.reset();
        data().getData({{"user_type", "admin"}}, &*server, [&](const CrudResult& r) { result = r; });
        // The longer limit leaves room for the case without a reply, which ends only when the
        // client gives up.
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 5000));
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->data.value("status").toString(), c.replyStatus);
    }
}

}  // namespace

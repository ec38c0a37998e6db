/*
 * Checks small helpers that forms rely on: saving a picture, picking one, giving the first focus
 * and telling the interface language. Files go under the fixture's temporary folder, and the
 * picker is replaced by one with a preset answer. Picking and focusing finish on a later turn of
 * the event loop, so those tests poll for the result instead of reading it right after the call.
 */
#include "core/functions/app_clock.h"
#include "core/class/file_picker.h"
#include "core/class/focus_node_mixin.h"
#include "core/functions/file_upload_gallery.h"
#include "core/localization/locale_controller.h"
#include "core/services/app_paths.h"
#include "core/services/image_service.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"
#include "support/quiet_wait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Replies with `answer` on a later turn of the event loop, so callers cannot come to depend on a
// result that arrives inside pickFile().
class ScriptedPicker : public FilePicker {
public:
    QString answer;
    QStringList lastFilters;
    void pickFile(const QStringList& filters, Picked done) override {
        lastFilters = filters;
        // Copied at the time of the request, so a test may change `answer` afterwards without
        // altering a reply already on its way. The timer is tied to the picker and is dropped if
        // the picker is destroyed first.
        const QString a = answer;
        QTimer::singleShot(0, this, [done, a] { done(a); });
    }
};

// Uses EXPECT_TRUE because the ASSERT macros need a function returning void. The file is flushed
// and closed when `f` goes out of scope, so the path is ready to read on return.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

}  // namespace

TEST_F(NavoTest, SavingAPictureCopiesItIntoNavoImagesAsAPngNamedByTheTime) {
    // The length is given explicitly: 4 escaped bytes and the 10 characters of "jpeg-bytes" make
    // 14.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0jpeg-bytes", 14);
    const QString source = writeFile(tempPath() + QStringLiteral("/holiday.JPEG"), jpeg);
    ImageService service;
    // Taken on both sides of the saves, to bound the time that is read back from the file name.
    const qint64 before = AppClock::nowMSecs();
    const QString first = service.saveImageToLocal(source);
    const QString second = service.saveImageToLocal(source);
    const qint64 after = AppClock::nowMSecs();

    ASSERT_FALSE(first.isEmpty());
    const QString folder = QDir(AppPaths::documentsDir()).filePath(QStringLiteral("NavoImages"));
    EXPECT_TRUE(folder.startsWith(tempPath()));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(folder).absoluteFilePath());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^img_(\\d+)\\.png$")).match(QFileInfo(first).fileName());
    ASSERT_TRUE(m.hasMatch()) << first.toStdString();
    EXPECT_GE(m.captured(1).toLongLong(), before);
    EXPECT_LE(m.captured(1).toLongLong(), after + 1);
    QFile copy(first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Only the name becomes .png; the bytes are copied as they are and not converted.
    EXPECT_EQ(copy.readAll(), jpeg);
    // Two saves within one millisecond do not overwrite or lose a picture.
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFile::exists(second));

    // A failed save is reported by an empty path, with the reason in the optional second argument
    // that the calls above leave out.
    QString why;
    EXPECT_TRUE(service.saveImageToLocal(tempPath() + QStringLiteral("/missing.png"), &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(NavoTest, FileUploadGalleryAsksThePickerForOnePictureAndReportsACancel) {
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // path. A cancel is thus an outer value holding nullopt, distinct from no reply yet.
    std::optional<std::optional<QString>> got;
    QObject receiver;
    fileUploadGallery(&receiver, [&](std::optional<QString> p) { got = p; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 2000));
    EXPECT_EQ(*got, std::nullopt);  // no picker registered

    auto* picker = new ScriptedPicker;
    Services::put<FilePicker>(picker, true);
    picker->answer = tempPath() + QStringLiteral("/logo.png");
    // Without this the wait below would succeed at once on the previous reply.
    got.reset();
    fileUploadGallery(&receiver, [&](std::optional<QString> p) { got = p; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 2000));
    EXPECT_EQ(*got, picker->answer);
    // Each extension is listed in lower and upper case, and the order is part of the comparison.
    EXPECT_EQ(picker->lastFilters, (QStringList{QStringLiteral("*.png"), QStringLiteral("*.PNG"), QStringLiteral("*.jpg"),
                                                QStringLiteral("*.JPG"), QStringLiteral("*.jpeg"), QStringLiteral("*.JPEG")}));
    // An empty path from the picker stands for a cancel and must reach the caller as nullopt, not
    // as an empty string.
    picker->answer.clear();
    got.reset();
    fileUploadGallery(&receiver, [&](std::optional<QString> p) { got = p; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 2000));
    EXPECT_EQ(*got, std::nullopt);
}

TEST_F(NavoTest, InitialFocusIsGivenOnceAfterTheFormIsDrawn) {
    FocusNodeMixin form;
    EXPECT_EQ(form.focus1(), nullptr);
    form.initializeFocusNodes();
    // Nodes are numbered from 1, not 0. A number past the last, such as 25 below, gives nullptr
    // instead of failing.
    for (int i = 1; i <= FocusNodeMixin::kNodeCount; ++i) ASSERT_NE(form.focusNode(i), nullptr);
    EXPECT_EQ(form.focus24(), form.focusNode(24));
    EXPECT_EQ(form.focusNode(25), nullptr);
    QObject field1, field2;
    form.focus1()->attach(&field1);
    form.focus2()->attach(&field2);
    QSignalSpy first(form.focus1(), &FocusNode::focusRequested);
    QSignalSpy second(form.focus2(), &FocusNode::focusRequested);

    // Two requests before the first frame: both run.
    form.requestInitialFocus(form.focus1());
    form.requestInitialFocus(form.focus2());
    // Nothing is focused during the request itself; both signals come later, when the event loop
    // runs.
    EXPECT_EQ(first.count(), 0);
    EXPECT_FALSE(form.initialFocusGiven());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.initialFocusGiven(); }));
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);

    form.requestInitialFocus(form.focus1());
    // Gives a wrongly queued third request the chance to run, so the unchanged count shows that it
    // was dropped and not merely late.
    runQueuedWork();
    EXPECT_EQ(first.count(), 1);

    form.disposeFocusNodes();
    // After disposal the getters return nullptr, just as they did before initializeFocusNodes().
    EXPECT_EQ(form.focus1(), nullptr);
}

// Relies on the fixture starting in Arabic, and so also checks that a language switch takes effect
// at once.
TEST_F(NavoTest, IsArFollowsTheInterfaceLanguage) {
    EXPECT_TRUE(isArabicUi());
    setLanguage(QStringLiteral("en"));
    EXPECT_FALSE(isArabicUi());
}

/*
 * Drives the picture dialog against the fixture's server: one test opens the same picture twice
 * and counts the requests, the other feeds a 404 and an empty name and expects the note instead.
 * Both wait for isLoading() to turn false before they look at the result, because it arrives
 * through the event loop.
 */
#include "online_item_forms_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/online_items/online_item_image_dialog.h"
#include "widget/online_items/online_item_image_loader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLabel>

namespace {

class OnlineItemImageTest : public OnlineItemFormsTest {
protected:
    static QByteArray pngBytes() {
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(QColor(0xC0, 0x30, 0x30));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    }
};

TEST_F(OnlineItemImageTest, AStoredPictureShowsAndComesFromTheCacheTheSecondTime) {
    server->replyRaw("/upload/items/tea_1.png", pngBytes(), 200, "image/png");
    {
        // The inner scope destroys this dialog before the next one opens, so the second cannot
        // borrow the picture from a living widget.
        OnlineItemImageDialog first(txt("372"), "tea_1.png");
        ASSERT_TRUE(waitFor([&] { return !first.isLoading(); }));
        EXPECT_TRUE(first.showsPicture());
        const auto* picture = first.findChild<QLabel*>("itemImagePicture");
        ASSERT_NE(picture, nullptr);
        // The size drawn in pngBytes(), so the label must hold the picture unscaled.
        EXPECT_EQ(picture->pixmap().size(), QSize(30, 20));
    }
    OnlineItemImageDialog again(txt("372"), "tea_1.png");
    ASSERT_TRUE(waitFor([&] { return !again.isLoading(); }));
    EXPECT_TRUE(again.showsPicture());
    // Two dialogs but one request: a count of 2 would mean the second went to the server again.
    EXPECT_EQ(server->count("/upload/items/tea_1.png"), 1);
    EXPECT_EQ(server->last().method, QString("GET"));
    const QFileInfo cache(OnlineItemImageLoader::cacheFolder());
    EXPECT_TRUE(cache.absoluteFilePath().startsWith(qEnvironmentVariable("LOCALAPPDATA")));
    // The mask keeps just the group and other read bits, and neither may be set; owner bits are
    // ignored.
    EXPECT_EQ(cache.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(OnlineItemImageTest, AMissingOrUnnamedPictureShowsThePlaceholder) {
    server->replyStatus("/upload/items/gone.png", 404);
    for (const QString& name : {QString("gone.png"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        OnlineItemImageDialog d(txt("372"), name);
        ASSERT_TRUE(waitFor([&] { return !d.isLoading(); }));
        EXPECT_FALSE(d.showsPicture());
        const auto* note = d.findChild<QLabel*>("itemImageNote");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), txt("374"));
    }
    EXPECT_EQ(server->count("/upload/items/gone.png"), 1);
}

}  // namespace

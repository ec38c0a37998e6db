#include "one_look_screens/one_look_screens_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

// A picture character (an emoji or a dingbat) in a text: the kit draws icons.
bool hasPictureCharacter(const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : char32_t(text.at(i).unicode());
        if ((c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F300 && c <= 0x1FAFF) || c == 0x2139) return true;
    }
    return false;
}

// Import Backup and New Backup stay whole inside the window at either size,
// and the page's words carry no emoji beside the kit's icons.
TEST_F(OneLookEveryPaper, TheBackupPagesButtonsStayInViewAndItsWordsCarryNoEmoji) {
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QString::number(size.width())).toStdString());
            openAt(lang, QStringLiteral("/localBackup"), size);
            shot(QStringLiteral("backup_%1_%2").arg(lang).arg(size.width()));
            const QRect shownArea = window->app()->rect();
            for (const QString& name : {QStringLiteral("backupImport"), QStringLiteral("backupCreate")}) {
                auto* b = window->page()->findChild<QPushButton*>(name);
                ASSERT_TRUE(b) << name.toStdString();
                EXPECT_TRUE(b->isVisible());
                EXPECT_TRUE(shownArea.contains(window->inWindow(b)))
                    << name.toStdString() << " at " << window->inWindow(b).bottom() << " of " << shownArea.bottom();
                // Not cut by the page's card either.
                EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect()) << name.toStdString();
            }
            for (QLabel* l : window->page()->findChildren<QLabel*>())
                if (l->isVisible()) { EXPECT_FALSE(hasPictureCharacter(l->text())) << l->text().toStdString(); }
            for (QAbstractButton* b : window->page()->findChildren<QAbstractButton*>())
                if (b->isVisible()) { EXPECT_FALSE(hasPictureCharacter(b->text())) << b->text().toStdString(); }
        }
    }
}

}  // namespace

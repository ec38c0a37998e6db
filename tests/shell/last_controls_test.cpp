// What a start that cannot begin tells the user, in the window it shows
// before anything else.

#include "app/startup.h"
#include "core/localization/my_translation.h"
#include "core/services/durable_file.h"
#include "core/services/preferences.h"
#include "core/services/sqlite_service.h"
#include "support/navo_test.h"
#include "support/program_start.h"
#include "support/unchangeable_folder.h"
#include "support/window_input.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace {

class LastControls : public NavoTest {};

// A data folder that cannot be written (a read-only medium, another user's
// folder, one made unchangeable), whether an earlier run left its lock file
// there or not: the start says that the folder cannot be written, names it
// and says what to do, in the interface's language; it does not say that
// another program holds it, opens no window and runs no step.
TEST_F(LastControls, AStartOnADataFolderThatCannotBeWrittenSaysSoNamesItAndEnds) {
    struct Case {
        const char* lang;
        bool lockFileLeft;
        const char* words;
        const char* whatToDo;
    };
    const Case cases[] = {
        {"en", false, "The data folder cannot be written", "then start NAVO again"},
        {"en", true, "The data folder cannot be written", "then start NAVO again"},
        {"ar", false, "لا يمكن الكتابة في مجلد البيانات", "ثم شغّل نافو من جديد"},
        {"ar", true, "لا يمكن الكتابة في مجلد البيانات", "ثم شغّل نافو من جديد"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + (c.lockFileLeft ? ", lock file left" : ", no lock file"));
        SqliteService::close();
        const QString folder = navoDbDir();
        prefs().setString("lang", QString::fromLatin1(c.lang));
        DurableFile::flushPending();
        const QString lock = QDir(folder).filePath("navo.lock");
        if (c.lockFileLeft) {
            QFile f(lock);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(lock);
        }
        MyTranslation::setCurrentLanguage(QStringLiteral("ar") == QLatin1String(c.lang) ? "en" : "ar");

        int closed = 0;
        {
            UnchangeableFolder unchangeable(folder);
            if (!unchangeable.isSet()) GTEST_SKIP() << "the file system here gives no folder an unchangeable mark";
            ProgramStart start;
            Startup::Launch& launch = start.begin();
            EXPECT_TRUE(launch.isFolderNotWritable());
            EXPECT_FALSE(launch.isAlreadyOpen());
            EXPECT_EQ(launch.window(), nullptr);
            EXPECT_TRUE(launch.stepsRun().isEmpty());

            QMessageBox* box = launch.openRefusal([&] { ++closed; });
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(WindowInput::ready(box));
            const QString said = box->text();
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.words))) << said.toStdString();
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder))) << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.whatToDo))) << said.toStdString();
            EXPECT_FALSE(said.contains(Startup::Launch::alreadyOpenText())) << said.toStdString();
            EXPECT_EQ(box->layoutDirection(), QStringLiteral("ar") == QLatin1String(c.lang) ? Qt::RightToLeft : Qt::LeftToRight);
            WindowInput::click(box->button(QMessageBox::Ok));
            ASSERT_TRUE(waitFor([&] { return closed == 1; }));
        }
        // Writable again, the folder starts as any other.
        ProgramStart again;
        Startup::Launch& next = again.begin();
        EXPECT_FALSE(next.isFolderNotWritable());
        EXPECT_FALSE(next.isAlreadyOpen());
        EXPECT_NE(next.window(), nullptr);
    }
}

}  // namespace

// Starts of the program: one program per data folder, and what a killed run
// left beside its files gone at the next start.

#include "app/my_app.h"
#include "core/services/app_paths.h"
#include "core/services/durable_file.h"
#include "shop_meets_robust/shop_meets_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

TEST_F(WhatTheShopMeets, ASecondStartOnTheSameDataFolderSaysNavoIsOpenAndBringsTheFirstForward) {
    Startup::Launch& first = start();
    ASSERT_FALSE(first.isAlreadyOpen());
    ASSERT_TRUE(waitFor([&] { return first.isFinished(); }, 8000)) << first.stepsRun().join(',').toStdString();
    QSignalSpy forward(&first, &Startup::Launch::broughtForward);
    first.window()->showMinimized();

    Startup::Launch& second = start();
    EXPECT_TRUE(second.isAlreadyOpen());
    // Nothing of the second program opens: no window, no step, no database.
    EXPECT_EQ(second.window(), nullptr);
    EXPECT_TRUE(second.stepsRun().isEmpty());
    EXPECT_EQ(Startup::Launch::alreadyOpenText(),
              QStringLiteral("نافو مفتوح بالفعل على هذا الجهاز، وقد أُظهرت نافذته."));
    ASSERT_TRUE(waitFor([&] { return forward.count() == 1; }, 3000));
    EXPECT_TRUE(first.window()->isVisible());
    EXPECT_FALSE(first.window()->isMinimized());

    // Once the first program has ended, the folder is free again.
    launches.clear();
    StartupProgress::instance()->finish();
    SqliteService::close();
    Startup::Launch& third = start();
    EXPECT_FALSE(third.isAlreadyOpen());
    EXPECT_NE(third.window(), nullptr);
}

TEST_F(WhatTheShopMeets, TheNextStartRemovesWhatAKilledPreferencesWriteLeft) {
    const QDir folder(AppPaths::navoDbDir());
    const QString prefsFile = AppPaths::preferencesFile();
    // A kill in the middle of a write leaves the set-aside former version
    // (emptied or not yet), fresh from a moment ago.
    const QStringList leftovers = {prefsFile + ".replaced-3k9x1", prefsFile + ".replaced-q0a7"};
    for (int i = 0; i < leftovers.size(); ++i) {
        QFile f(leftovers[i]);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(i == 0 ? 307 : 0, 'x'));
    }
    Startup::Launch& l = start();
    ASSERT_FALSE(l.isAlreadyOpen());
    // Gone at the start, before any write of this run.
    for (const QString& aside : leftovers) EXPECT_FALSE(QFile::exists(aside)) << aside.toStdString();
    // Writes of this run leave at most the file's one spare.
    for (int i = 0; i < 5; ++i) prefs().setInt("round", i);
    DurableFile::flushPending();
    EXPECT_LE(folder.entryList({"navo_preferences.ini.replaced-*"}, QDir::Files | QDir::Hidden).size(), 1);
}

#pragma once

#include "shop_meets_robust/shop_meets_fixture.h"

#include "core/services/backup/backup_manager.h"

#include <QObject>

// A shop in its second week: what the shop meets at the edges (a store
// ready to sell, the window in either language, starts of the program as
// main() makes them), with its backups.
class SecondWeek : public WhatTheShopMeets {
protected:
    void SetUp() override {
        WhatTheShopMeets::SetUp();
        // A backup an earlier test made in this process would hold this
        // one's back as too soon after it.
        BackupManager::instance().resetForTesting();
    }
    void TearDown() override {
        endStarts();
        BackupManager::instance().resetForTesting();
        WhatTheShopMeets::TearDown();
    }
    // The programs started end, as at their exit.
    void endStarts() {
        launches.clear();
        StartupProgress::instance()->finish();
        SqliteService::close();
    }
    // The administrator signed in on the local system, in English, as the
    // next start finds it.
    void signIn();
    // A compressed backup of the books as they are now; empty on failure.
    QString makeBackup();
    MyApp* app() const { return launches.empty() ? nullptr : launches.back()->window(); }
    // Waits for the presenter's card `id`, checks a user sees its button
    // `button` and presses it through the window; the card then goes.
    ::testing::AssertionResult answer(const QString& id, const char* button);

    QObject receiver;
};

// The backup page's list and details driven through the window.
#include "backup_fixture.h"

#include "core/localization/my_translation.h"
#include "core/services/app_paths.h"
#include "core/services/my_services.h"
#include "routes/app_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/backup/backup_details_sheet.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

class ControlsThroughTheWindow : public BackupTest {
protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w)) d->close();
        screens.reset();
        BackupTest::TearDown();
    }
    template <class W> static W* shown(const QString& name) {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible())
                if (auto* typed = qobject_cast<W*>(w)) return typed;
        return nullptr;
    }
    // The sheet's rows: each label with its value.
    static QList<std::pair<QString, QString>> rowsOf(BackupDetailsSheet* sheet) {
        QList<std::pair<QString, QString>> out;
        for (QWidget* row : sheet->findChildren<QWidget*>("backupDetailRow"))
            out.append({row->findChild<QLabel*>("backupDetailLabel")->text(),
                        row->findChild<QLabel*>("backupDetailValue")->text()});
        return out;
    }
    std::unique_ptr<RealScreens> screens;
};

// A tap on a backup's row opens its details sheet with the sidecar's rows,
// what it holds and its path; Export there closes the sheet and offers the
// documents folder.
TEST_F(ControlsThroughTheWindow, BackupRowTapOpensItsDetailsSheet) {
    auto* p = openLocalBackup(screens);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WindowInput::ready(p));
    dialogs->setAutoAnswer(true);
    WindowInput::click(shown<QPushButton>("backupCreate"));
    ASSERT_TRUE(waitFor([p] { return p->controller()->backups().size() == 1 && !p->controller()->isBusy(); }, 20000));
    RealScreens::settle();
    auto* table = shown<CustomDataTable>("backupList");
    ASSERT_NE(table, nullptr);
    const int before = dialogs->count();
    WindowInput::clickInView(table, table->visualRect(table->model()->index(0, 0)).center());
    RealScreens::settle();
    BackupDetailsSheet* sheet = nullptr;
    ASSERT_TRUE(waitFor([&] { return (sheet = shown<BackupDetailsSheet>("backupDetailsSheet")) != nullptr; }, 2000))
        << "a tap on the row opens nothing";
    EXPECT_EQ(dialogs->count(), before) << "no plain message instead";

    QMap<QString, QString> rows;
    QStringList labels;
    for (const auto& [label, value] : rowsOf(sheet)) {
        rows.insert(label, value);
        labels.append(label);
    }
    const BackupInfo backup = p->controller()->backups().first();
    EXPECT_EQ(rows.value(txt("1736")), backup.fileName);
    EXPECT_EQ(rows.value(txt("1796")), "No");
    EXPECT_EQ(rows.value(txt("1797")), "Yes");
    EXPECT_TRUE(rows.contains(txt("1803")));
    ASSERT_TRUE(rows.contains("🔒 Hash"));
    EXPECT_EQ(rows.value("🔒 Hash").size(), 19);
    EXPECT_TRUE(rows.value("🔒 Hash").endsWith("..."));
    EXPECT_EQ(labels.last(), txt("1742")) << "the path comes last";
    EXPECT_TRUE(rows.value(txt("1742")).contains(backup.filePath));
    ASSERT_NE(sheet->restoreButton(), nullptr);
    EXPECT_EQ(sheet->restoreButton()->text(), txt("1743"));

    WindowInput::click(sheet->exportButton());
    RealScreens::settle();
    EXPECT_EQ(shown<BackupDetailsSheet>("backupDetailsSheet"), nullptr);
    QFileDialog* save = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) save = d;
        return save != nullptr;
    }, 3000));
    EXPECT_EQ(QDir(save->directory()).canonicalPath(), QDir(AppPaths::documentsDir()).canonicalPath());
    save->close();
}

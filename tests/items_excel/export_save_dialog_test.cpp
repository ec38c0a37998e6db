/*
 * Opens the real save dialog of the export and checks where it starts, which file name it offers
 * and which path it hands back when accepted. The suggested name goes into pickSaveFile, the
 * answer comes back later through a callback, and the test finds the open dialog among the
 * application's windows to press Return in it.
 */
#include "items_excel_fixture.h"

#include "controller/items_excel/items_category_exporter.h"
#include "core/services/app_paths.h"
#include "widget/items_excel/widget_excel_export_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace {

class ExportSaveDialogTest : public ItemsExcelTest {};

// Returns the first visible file dialog, or null, so it can be polled until the dialog appears.
QFileDialog* openFileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

TEST_F(ExportSaveDialogTest, SaveDialogStartsInTheDocumentsFolderWithTheCategorysFileName) {
    const QString documents = AppPaths::documentsDir();
    ASSERT_FALSE(QDir(documents).exists());  // a fresh home: the folder is made
    CategoriesModel drinks;
    drinks.nameAr = QStringLiteral("مشروبات/باردة");
    const QString suggested = ItemsCategoryExporter::suggestedFileName(drinks);
    // The slash in the category name becomes an underscore, since it would otherwise split the
    // file name into a folder and a file.
    EXPECT_EQ(suggested, QStringLiteral("مشروبات_باردة.xlsx"));

    WidgetExcelExportDialogs dialogs(nullptr);
    std::optional<QString> picked;
    // The callback writes to a local of this test, which stays empty until the dialog is answered.
    dialogs.pickSaveFile(QStringLiteral("Save export file"), suggested, [&](const QString& path) { picked = path; });
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = openFileDialog()) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Canonical paths resolve symbolic links, so two spellings of the same folder compare equal.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(documents).canonicalPath());
    // The object name Qt gives the name field of its own, non-native file dialog.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), suggested);

    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return picked.has_value(); }));
    EXPECT_EQ(QFileInfo(*picked).fileName(), suggested);
    EXPECT_EQ(QFileInfo(*picked).absoluteDir().canonicalPath(), QDir(documents).canonicalPath());
}

}  // namespace

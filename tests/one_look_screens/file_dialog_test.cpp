/*
 * Opens a QFileDialog, prepared by KitFileDialog, over the items page in each language and window
 * size, and measures its buttons and columns against the room their texts need. A sample file
 * written beforehand gives the list a row to measure. The dialog has to be open and its folder
 * listed before any width means something, and each pass closes its dialog before the next one
 * opens the page again.
 */
#include "one_look_screens/one_look_screens_fixture.h"

#include "core/services/service_registry.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/general/widget_file_picker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

namespace {

// Qt's own file dialog in either language: every button shows its whole
// label and the size, type and date columns their whole heading and values.
TEST_F(OneLookEveryPaper, TheFileDialogShowsWholeButtonsAndColumns) {
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Documents"));
    // The extension matches the filter set below, so the row stays listed, and the 123456 bytes
    // give the size column a value of several digits. Closing the file flushes it before the
    // dialog reads the folder.
    QFile sample(QDir::homePath() + QStringLiteral("/Documents/مشروبات الصيف.xlsx"));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.write(QByteArray(123456, 'x'));
    sample.close();
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QString::number(size.width())).toStdString());
            openAt(lang, QStringLiteral("/localItemsView"), size);
            auto* dialog = new QFileDialog(window->app());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            KitFileDialog::prepare(dialog);
            dialog->setDirectory(QDir::homePath() + QStringLiteral("/Documents"));
            KitFileDialog::setFilters(dialog, {KitFileDialog::filterFor({QStringLiteral("*.xlsx")})});
            // The dialog deletes itself on closing; a QPointer then turns null instead of
            // dangling.
            QPointer<QFileDialog> files = dialog;
            // open() returns at once, where exec() would block the test until somebody closed the
            // dialog.
            dialog->open();
            RealWindow::settle();
            auto* tree = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_TRUE(tree);
            // Qt's file system model reads a folder in the background, so the rows arrive some
            // time after the dialog shows. Measured too early, the columns would be checked
            // against their headings alone.
            ASSERT_TRUE(waitFor([&] { return tree->model() && tree->model()->rowCount(tree->rootIndex()) > 0; }));
            RealWindow::settle();
            if (qEnvironmentVariable("NAVO_SHOTS") == QLatin1String("1"))
                files->grab().save(QStringLiteral("/tmp/one_look_screens/file_dialog_%1_%2.png").arg(lang).arg(size.width()));
            auto* box = files->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(box);
            for (QAbstractButton* b : box->buttons()) {
                if (!b->isVisible()) continue;
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
            // Qt's "ألغِ" read as a word cut short: Cancel says the interface's word.
            ASSERT_TRUE(box->button(QDialogButtonBox::Cancel));
            EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(),
                      lang == QLatin1String("ar") ? QStringLiteral("إلغاء") : QStringLiteral("Cancel"));
            QHeaderView* header = tree->header();
            // Column 0, the file name, is left out: only the size, type and date columns are held
            // to their full width.
            for (int column = 1; column < header->count(); ++column) {
                if (header->isSectionHidden(column)) continue;
                int needed = header->sectionSizeHint(column);
                const QModelIndex root = tree->rootIndex();
                for (int row = 0; row < tree->model()->rowCount(root); ++row) {
                    const QString value = tree->model()->index(row, column, root).data().toString();
                    // The widest text of the column decides, heading or value, with 4 pixels added
                    // to each value's text width.
                    needed = std::max(needed, tree->fontMetrics().horizontalAdvance(value) + 4);
                }
                EXPECT_GE(header->sectionSize(column), needed)
                    << "column " << column << " " << tree->model()->headerData(column, Qt::Horizontal).toString().toStdString();
            }
            files->reject();
            // Lets the closing and the deferred deletion run before the next pass.
            RealWindow::settle();
        }
    }
}

}  // namespace

/*
 * Shows the export's pickers without blocking and gives each answer to a callback. The save and
 * folder pickers configure a QFileDialog and share openExportFileDialog(), which wires up the
 * answer and opens it; the category picker is a dialog of its own. A cancelled file dialog reaches
 * the callback as an empty path.
 */
#include "widget/items_excel/widget_excel_export_dialogs.h"

#include "core/services/app_paths.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/items_excel/export_category_picker_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include <memory>

namespace {

// Answers once: a selection is followed by finished(), a cancel only by it.
void openExportFileDialog(QFileDialog* dialog, QObject* context, ExcelExportDialogs::Path done) {
    // The dialog deletes itself when closed, so the callers keep no pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    KitFileDialog::prepare(dialog);
    // Shared by both lambdas and kept alive by them, since open() returns before there is an
    // answer. Choosing a file sets it and passes the path on; the finished() that follows finds it
    // true and does nothing.
    auto answered = std::make_shared<bool>(false);
    // Both connections end with the context object, so the callback is not run after that object
    // is destroyed.
    QObject::connect(dialog, &QFileDialog::fileSelected, context, [done, answered](const QString& path) {
        if (*answered) return;
        *answered = true;
        done(path);
    });
    QObject::connect(dialog, &QFileDialog::finished, context, [done, answered](int) {
        if (*answered) return;
        *answered = true;
        done(QString());
    });
    dialog->open();
}

}  // namespace

WidgetExcelExportDialogs::WidgetExcelExportDialogs(QWidget* host, QObject* parent)
    : ExcelExportDialogs(parent), m_host(host) {}

// The QPointer is null when no host was given or the host has been destroyed; the active window
// then stands in, read afresh for each picker.
QWidget* WidgetExcelExportDialogs::host() const { return m_host ? m_host.data() : QApplication::activeWindow(); }

void WidgetExcelExportDialogs::pickCategory(const QList<CategoriesModel>& categories, Choice done) {
    ExportCategoryPickerDialog::showFor(categories, std::move(done), host());
}

void WidgetExcelExportDialogs::pickSaveFile(const QString& title, const QString& suggestedName, Path done) {
    // The documents folder, made when missing: a folder that does not exist
    // would send the dialog to the program's working folder.
    const QString folder = AppPaths::documentsDir();
    if (!folder.isEmpty()) QDir().mkpath(folder);
    auto* dialog = new QFileDialog(host(), title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    KitFileDialog::prepare(dialog);
    KitFileDialog::setFilters(dialog, {KitFileDialog::filterFor({QStringLiteral("*.xlsx")})});
    // Added to a name typed without an extension: "items" is returned as "items.xlsx".
    dialog->setDefaultSuffix(QStringLiteral("xlsx"));
    if (!folder.isEmpty()) dialog->setDirectory(folder);
    // After the filter: choosing a filter rewrites the name's extension.
    dialog->selectFile(suggestedName);
    openExportFileDialog(dialog, this, std::move(done));
}

void WidgetExcelExportDialogs::pickFolder(const QString& title, Path done) {
    auto* dialog = new QFileDialog(host(), title, AppPaths::documentsDir());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    openExportFileDialog(dialog, this, std::move(done));
}

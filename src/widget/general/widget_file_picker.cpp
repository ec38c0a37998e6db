/*
 * Asks the user for one existing file without blocking the caller: pickFile() opens a dialog and
 * returns at once, and the chosen path, or an empty string on a cancel, comes later through the
 * callback.
 */
#include "widget/general/widget_file_picker.h"

#include "widget/general/kit_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

#include <memory>

WidgetFilePicker::WidgetFilePicker(QWidget* host, QObject* parent) : FilePicker(parent), m_host(host) {}

void WidgetFilePicker::pickFile(const QStringList& nameFilters, Picked done) {
    // The host is held through a QPointer, so one already destroyed reads as null here and the
    // active window becomes the parent instead.
    QWidget* parent = m_host ? m_host.data() : QApplication::activeWindow();
    auto* dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    KitFileDialog::prepare(dialog);
    KitFileDialog::setFilters(dialog, {KitFileDialog::filterFor(nameFilters)});
    // Answer once: a selection is followed by finished(), a cancel only by it.
    auto answered = std::make_shared<bool>(false);
    connect(dialog, &QFileDialog::fileSelected, this, [done, answered](const QString& path) {
        if (*answered) return;
        *answered = true;
        if (done) done(path);
    });
    connect(dialog, &QFileDialog::finished, this, [done, answered](int) {
        if (*answered) return;
        *answered = true;
        if (done) done(QString());
    });
    dialog->open();
}

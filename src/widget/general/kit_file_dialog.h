#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QFileDialog;

// Qt's own dialogs (file picker, print dialog) as the rest of the program
// looks: Qt's dialog on every desktop, in the interface's language (Qt's
// translations are loaded by LocaleController) and reading direction.
namespace KitFileDialog {

// A type filter: "الصور" with *.png *.jpg *.jpeg.
struct Filter {
    QString name;
    QStringList patterns;
};

// The interface's direction; a file dialog also becomes Qt's own dialog.
void prepare(QDialog* dialog);

// "name (*.a *.b)": the filter text Qt parses. Patterns that differ only in
// case are given once (Qt's file dialog matches without case).
QString filterText(const Filter& filter);

// Sets the filters and shows each in the type list with its patterns kept
// left to right inside Arabic text ("الصور (*.png *.jpg *.jpeg)").
void setFilters(QFileDialog* dialog, const QList<Filter>& filters);

// The text the type list shows for a filter.
QString shownFilterText(const Filter& filter);

// The filter of a bare pattern list: named "الصور"/"Images" for pictures,
// "ملفات Excel"/"Excel files" for workbooks, unnamed otherwise.
Filter filterFor(const QStringList& patterns);

}  // namespace KitFileDialog

#include "widget/general/kit_file_dialog.h"

#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>

namespace KitFileDialog {

namespace {
QStringList distinctPatterns(const QStringList& patterns) {
    QStringList out;
    for (const QString& p : patterns) {
        const QString lower = p.trimmed().toLower();
        if (!lower.isEmpty() && !out.contains(lower)) out << lower;
    }
    return out;
}

bool isPicture(const QString& pattern) {
    static const QStringList kImages = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                        QStringLiteral("*.gif"), QStringLiteral("*.bmp"), QStringLiteral("*.webp")};
    return kImages.contains(pattern);
}

bool allPictures(const QStringList& distinct) {
    return !distinct.isEmpty() && std::all_of(distinct.begin(), distinct.end(), isPicture);
}

// A picker left where Qt starts it would open in the program's own folder
// (the working one); it opens in the user's folder for what it picks. A
// folder the caller chose is kept.
void startIn(QFileDialog* dialog, QStandardPaths::StandardLocation where) {
    const QString at = QDir(dialog->directory()).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (at != QDir::currentPath() && at != QDir(documents).absolutePath()) return;
    for (const QString& folder : {QStandardPaths::writableLocation(where), documents, QDir::homePath()}) {
        if (!folder.isEmpty() && QDir(folder).exists()) {
            dialog->setDirectory(folder);
            return;
        }
    }
}
// Qt sizes its file dialog for short English words: in the interface's face
// its size, type and date columns cut their headings and values ("Exc…eet",
// "KiB…120"), and Arabic's "ألغِ" for Cancel reads as a cut word. The columns
// follow their contents, the name takes what is left, the dialog is wide
// enough for all four, and Cancel says the interface's own word.
void fitToItsTexts(QFileDialog* files) {
    if (auto* tree = files->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < 4; ++column) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (auto* box = files->findChild<QDialogButtonBox*>())
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) cancel->setText(translateDatabase("إلغاء", "Cancel"));
    files->resize(std::max(files->width(), 860), std::max(files->height(), 520));
}
}  // namespace

void prepare(QDialog* dialog) {
    if (!dialog) return;
    dialog->setLayoutDirection(isArabicUi() ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        files->setOption(QFileDialog::DontUseNativeDialog, true);
        startIn(files, QStandardPaths::DocumentsLocation);
        fitToItsTexts(files);
    }
}

QString filterText(const Filter& filter) {
    const QString patterns = QLatin1Char('(') + distinctPatterns(filter.patterns).join(QLatin1Char(' ')) + QLatin1Char(')');
    return filter.name.isEmpty() ? patterns : filter.name + QLatin1Char(' ') + patterns;
}

void setFilters(QFileDialog* dialog, const QList<Filter>& filters) {
    if (!dialog) return;
    QStringList texts;
    for (const Filter& f : filters) texts << filterText(f);
    dialog->setNameFilters(texts);
    if (!filters.isEmpty() && std::all_of(filters.begin(), filters.end(),
                                          [](const Filter& f) { return allPictures(distinctPatterns(f.patterns)); }))
        startIn(dialog, QStandardPaths::PicturesLocation);
    // The type list shows the same filters in reading order: its box draws
    // its text left to right whatever the dialog's direction, so an Arabic
    // name comes out on the wrong side and "(*.png *.jpg)" is reordered into
    // "png *.jpg).*(". The text is embedded in the interface's direction with
    // the patterns embedded left to right. The dialog reads the filters by
    // position, never by the shown text.
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!combo) return;
    for (int i = 0; i < filters.size() && i < combo->count(); ++i) combo->setItemText(i, shownFilterText(filters[i]));
}

QString shownFilterText(const Filter& filter) {
    const QChar lre(0x202A), rle(0x202B), pdf(0x202C);
    const QString patterns =
        lre + QLatin1Char('(') + distinctPatterns(filter.patterns).join(QLatin1Char(' ')) + QLatin1Char(')') + pdf;
    const QString text = filter.name.isEmpty() ? patterns : filter.name + QLatin1Char(' ') + patterns;
    return isArabicUi() ? rle + text + pdf : text;
}

Filter filterFor(const QStringList& patterns) {
    static const QStringList kWorkbooks = {QStringLiteral("*.xlsx"), QStringLiteral("*.xls")};
    const QStringList distinct = distinctPatterns(patterns);
    auto allIn = [&distinct](const QStringList& set) {
        if (distinct.isEmpty()) return false;
        for (const QString& p : distinct)
            if (!set.contains(p)) return false;
        return true;
    };
    if (allPictures(distinct)) return {translateDatabase("الصور", "Images"), distinct};
    if (allIn(kWorkbooks)) return {translateDatabase("ملفات Excel", "Excel files"), distinct};
    if (distinct == QStringList{QStringLiteral("*.pdf")}) return {QStringLiteral("PDF"), distinct};
    const bool picturesOrPdf = std::all_of(distinct.begin(), distinct.end(), [](const QString& p) {
        return isPicture(p) || p == QLatin1String("*.pdf");
    });
    if (!distinct.isEmpty() && picturesOrPdf)
        return {translateDatabase("الصور وملفات PDF", "Images and PDF files"), distinct};
    return {QString(), distinct};
}

}  // namespace KitFileDialog

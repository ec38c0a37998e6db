/*
 * Takes a workbook from the file picker to the closing summary and reports how an export ended,
 * with the busy flag and progress line held in this object. An import moves in steps: pickWorkbook
 * yields a path, readWorkbook turns a path into content, and startWriting writes content through a
 * sink, the first two handing their result to a callback. Timers between the steps give the event
 * loop time to repaint the progress. The import flag stays on across the steps and goes off in
 * stopImport, on a cancelled picker or in endImport, and importEnded follows each of these.
 */
#include "controller/items_excel/items_excel_controller_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_request.h"
#include "core/class/file_picker.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/excel/items_excel_texts.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include <QTimer>

namespace {

QString excelBaseUnreadableText() {
    return ItemsExcelTexts::pick(
        "تعذّر قراءة ملف Excel. أعِد حفظه بصيغة .xlsx بسيطة (بدون تنسيقات/ألوان/خلايا مدمجة) ثم حاول مجدداً.",
        "Could not read the Excel file. Re-save it as a simple .xlsx (no styles/colors/merged cells) and try again.");
}

// Both names go in through one arg call, so a sheet name that itself contains %2 is not
// substituted a second time.
QString excelBaseMissingKeyText(const QString& sheet, const QString& key) {
    return ItemsExcelTexts::pick("الصف 3 من الورقة '%1' لا يحوي العمود '%2'؛ لم يُستورد شيء.",
                                 "Row 3 of sheet '%1' has no column '%2'; nothing was imported.")
        .arg(sheet, key);
}

}  // namespace

// The running check comes first, so a second import is refused even to a user who holds the flag.
// The flag is on from the moment the picker opens, not only while rows are written.
bool ItemsExcelControllerBase::canImport() const {
    return !m_importing && PermissionService::can(QStringLiteral("can_add_items"));
}

// Fields are stored before the mirror and the signal, so whoever reads them in response sees the
// new state. An unchanged pair returns early and signals nothing.
void ItemsExcelControllerBase::setImport(bool on, const QString& progress) {
    if (m_importing == on && m_importProgress == progress) return;
    m_importing = on;
    m_importProgress = progress;
    mirrorImportState(on, progress);
    Q_EMIT importStateChanged();
}

void ItemsExcelControllerBase::setExport(bool on, const QString& progress) {
    if (m_exporting == on && m_exportProgress == progress) return;
    m_exporting = on;
    m_exportProgress = progress;
    mirrorExportState(on, progress);
    Q_EMIT exportStateChanged();
}

// ---- export -------------------------------------------------------------

bool ItemsExcelControllerBase::warnedNoCategories(const QList<CategoriesModel>& categories) {
    // True means the notice was shown and the caller has to stop; false lets the export go on.
    if (!categories.isEmpty()) return false;
    CustomDefaultDialogs::warning(ItemsExcelTexts::pick("تنبيه", "Notice"),
                                  ItemsExcelTexts::pick("لا توجد فئات للتصدير", "No categories to export"));
    return true;
}

// The export state is cleared before the dialog opens, so the button is free again while the
// message is on screen.
void ItemsExcelControllerBase::exportFailed(const QString& why) {
    setExport(false, QString());
    CustomDefaultDialogs::error(txt("105"), txt("1965") + QLatin1Char('\n') + why);
}

void ItemsExcelControllerBase::saveExport(const QList<CategoriesModel>& categories, const QString& choice,
                                          const QList<ItemsModel>& items) {
    // The outcome may arrive after this controller is gone, so the callback checks the guarded
    // pointer before touching it.
    QPointer<ItemsExcelControllerBase> self(this);
    ItemsCategoryExporter::buildAndSave(categories, choice, items, [self](const ItemsCategoryExporter::Outcome& o) {
        if (!self) return;
        if (!o.error.isEmpty()) return self->exportFailed(o.error);
        self->setExport(false, QString());
        // An outcome with neither an error nor a saved path ends without a dialog. The path is
        // isolated left to right so that it keeps its order inside Arabic text.
        if (o.saved)
            CustomDefaultDialogs::success(txt("1960"), QStringLiteral("📁 ") + txt("1964") + QLatin1Char('\n') + ltrIsolate(*o.saved));
    });
}

// ---- import -------------------------------------------------------------

void ItemsExcelControllerBase::stopImport(const QString& message) {
    // State first, then the dialog, then the signal: listeners of importEnded find the import
    // already off.
    setImport(false, QString());
    CustomDefaultDialogs::error(txt("105"), message);
    Q_EMIT importEnded();
}

void ItemsExcelControllerBase::pickWorkbook(std::function<void(const QString& path)> read) {
    // The lock is taken before the picker opens, so canImport is false while the user is still
    // choosing a file.
    setImport(true, txt("1933"));
    FilePicker* picker = FilePicker::get();
    if (!picker) return stopImport(txt("1941") + QStringLiteral("\nno file dialog"));
    QPointer<ItemsExcelControllerBase> self(this);
    picker->pickFile({QStringLiteral("*.xlsx"), QStringLiteral("*.xls")}, [self, read](const QString& path) {
        if (!self) return;
        if (path.isEmpty()) {
            // Only the flag changes here; the last progress text stays. No dialog is shown, as the
            // user gave up the import.
            self->setImport(false, self->m_importProgress);
            Q_EMIT self->importEnded();
            return;
        }
        self->setImport(true, txt("1934"));
        // The controller is the timer's context, so if it is destroyed during the pause, read is
        // never called.
        QTimer::singleShot(self->m_readingPauseMs, self, [read, path] { read(path); });
    });
}

// An empty text means "go on" to readWorkbook, so each new Stop value needs its own case here: one
// that fell through to the last return would be taken as success.
QString ItemsExcelControllerBase::readingStopText(const ItemsWorkbookImport& reading, ItemsWorkbookImport::Stop stop) {
    switch (stop) {
    case ItemsWorkbookImport::Stop::None: return QString();
    case ItemsWorkbookImport::Stop::NotAWorkbook: return excelBaseUnreadableText();
    case ItemsWorkbookImport::Stop::NoItemsSheet: return txt("1938");
    case ItemsWorkbookImport::Stop::NoUnitsSheet: return txt("1940");
    case ItemsWorkbookImport::Stop::MissingKey: return excelBaseMissingKeyText(reading.missingSheet(), reading.detail());
    case ItemsWorkbookImport::Stop::Failed: return txt("1941") + QLatin1Char('\n') + reading.detail();
    }
    return QString();
}

void ItemsExcelControllerBase::readWorkbook(const QString& path, ItemsExcelReader::BarcodeSource newBarcode,
                                            ContentRead read) {
    // Shared ownership keeps the reader alive between stages: each timer's lambda holds a copy,
    // and the last one to go frees it.
    auto reading = std::make_shared<ItemsWorkbookImport>(std::move(newBarcode));
    // Each stage stops the import with its message, or goes on after a pause
    // that lets the progress line show.
    const auto stopped = [this, reading](ItemsWorkbookImport::Stop stop) {
        const QString message = readingStopText(*reading, stop);
        if (!message.isEmpty()) stopImport(message);
        return !message.isEmpty();
    };
    // The order is fixed: open, then items, then units. A stage that stops has already shown its
    // message and ended the import, so the later ones are never scheduled.
    if (stopped(reading->open(path))) return;
    setImport(true, txt("1937"));
    QTimer::singleShot(m_readingPauseMs, this, [this, reading, stopped, read] {
        if (stopped(reading->readItems())) return;
        setImport(true, txt("1939"));
        QTimer::singleShot(m_readingPauseMs, this, [reading, stopped, read] {
            if (stopped(reading->readUnits())) return;
            // The content is moved out, so the reader must not be asked for it again. The import
            // flag is still on here, and what read does next has to end it, through startWriting
            // or stopImport.
            read(std::move(reading->content()));
        });
    });
}

void ItemsExcelControllerBase::startWriting(ItemsExcelContent content, std::unique_ptr<ItemsImportSink> sink) {
    // Counted before content is moved into the run below; afterwards the list could no longer be
    // relied on.
    const int total = int(content.items.size());
    // With 3 of 120 items added, the line ends in " (3/120)".
    const auto progressText = [](int added, int all) {
        return txt("1943") + QStringLiteral(" (%1/%2)").arg(added).arg(all);
    };
    setImport(true, progressText(0, total));
    auto* run = new ItemsImportRun(std::move(content), std::move(sink), this);
    m_run = run;
    // Both signals are connected before start, so a run that reports or finishes at once is still
    // heard.
    connect(run, &ItemsImportRun::progress, this,
            [this, progressText](int added, int all) { setImport(true, progressText(added, all)); });
    connect(run, &ItemsImportRun::finished, this, [this, run](const ItemsImportRun::Summary& summary) {
        // The run is the sender of this signal and still on the call stack, so it is deleted
        // later, from the event loop, and not here.
        run->deleteLater();
        endImport(summary);
    });
    run->start();
}

void ItemsExcelControllerBase::endImport(const ItemsImportRun::Summary& summary) {
    // A run that failed shows its reason and skips the success path below, including the list
    // reload.
    if (!summary.failure.isEmpty()) return stopImport(txt("1949") + QLatin1Char('\n') + summary.failure);
    setImport(true, txt("1944"));
    // The lambda keeps its own copy of the summary, as the run it came from is due for deletion
    // before the pause is over.
    QTimer::singleShot(m_completePauseMs, this, [this, summary] {
        setImport(false, QString());
        // Every row skipped or changed, however many, in the dialog's
        // scrolled list under the counts: the dialog stays on the screen.
        if (DialogPresenter* presenter = DialogPresenter::get()) {
            // A sheet of which nothing went in is a failure, not "Imported".
            const bool nothingAdded = summary.added == 0 && summary.total > 0;
            // Adding 0 of 12 items opens an error dialog; a sheet with no items, 0 of 0, still
            // counts as a success because total must be above zero.
            DialogPresenter::Request r = dialogRequest(
                nothingAdded ? DialogPresenter::Kind::Error : DialogPresenter::Kind::Success,
                nothingAdded ? ItemsExcelTexts::pick("لم يُستورد أي صنف", "Nothing was imported") : txt("1929"),
                summaryText(summary), translateDatabase(QStringLiteral("حسناً"), QStringLiteral("OK")));
            r.listed = summaryRows(summary);
            presenter->show(r);
        }
        // The reload is asked for before importEnded, so listeners of that signal run after it.
        Q_EMIT changed();
        reloadItemsList();
        Q_EMIT importEnded();
    });
}

QString ItemsExcelControllerBase::summaryText(const ItemsImportRun::Summary& s) {
    QString text = txt("1930") + QStringLiteral("\n• ") + QString::number(s.added) + QLatin1Char(' ') + txt("1946") +
                   QLatin1Char(' ') + QString::number(s.total);
    if (s.skipped > 0)
        text += QStringLiteral("\n⚠️ ") + txt("1947") + QLatin1Char(' ') + QString::number(s.skipped) + QLatin1Char(' ') +
                txt("1948");
    // Notes are counted apart from the skipped items, since a row that was changed but still
    // written also leaves a note.
    if (s.notes.isEmpty()) return text;
    return text + QStringLiteral("\n\n") + ItemsExcelTexts::pick("صفوف تُخطّيت أو تغيّرت: ", "Rows skipped or changed: ") +
           QString::number(s.notes.size());
}

QStringList ItemsExcelControllerBase::summaryRows(const ItemsImportRun::Summary& s) {
    const QString rowWord = ItemsExcelTexts::pick("الصف", "row");
    QStringList out;
    out.reserve(s.notes.size());
    for (const ItemsExcelNote& n : s.notes) {
        // A note on sheet "Items", row 5, column "price" becomes "Items, row 5, price: reason";
        // without a column that part and its comma are left out.
        const QString place = QStringLiteral("%1, %2 %3").arg(n.sheet, rowWord).arg(n.sheetRow);
        out.append((n.column.isEmpty() ? place : place + QStringLiteral(", ") + n.column) + QStringLiteral(": ") + n.reason);
    }
    return out;
}

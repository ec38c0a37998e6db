#include "controller/local_controller/items_excel/local_items_excel_controller.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/items/local_view_items_controller.h"
#include "controller/local_controller/items_excel/local_items_import_sink.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/file_picker.h"
#include "core/excel/items_category_exporter.h"
#include "core/excel/items_excel_format.h"
#include "core/excel/items_workbook_import.h"
#include "core/excel/items_excel_texts.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/items/local_items_data.h"

#include <QTimer>

#include <memory>

namespace {

constexpr int kListedNotes = 50;

QString notReadableWorkbookText() {
    return ItemsExcelTexts::pick(
        "تعذّر قراءة ملف Excel. أعِد حفظه بصيغة .xlsx بسيطة (بدون تنسيقات/ألوان/خلايا مدمجة) ثم حاول مجدداً.",
        "Could not read the Excel file. Re-save it as a simple .xlsx (no styles/colors/merged cells) and try again.");
}

QString missingKeyText(const QString& sheet, const QString& key) {
    return ItemsExcelTexts::pick("الصف 3 من الورقة '%1' لا يحوي العمود '%2'؛ لم يُستورد شيء.",
                                 "Row 3 of sheet '%1' has no column '%2'; nothing was imported.")
        .arg(sheet, key);
}


}  // namespace

LocalItemsExcelControllerImp* LocalItemsExcelControllerImp::ownedBy(QObject* owner) {
    if (!owner) return nullptr;
    if (auto* existing = owner->findChild<LocalItemsExcelControllerImp*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new LocalItemsExcelControllerImp(owner);
}

bool LocalItemsExcelControllerImp::canImport() const {
    return !m_importing && PermissionService::can(QStringLiteral("can_add_items"));
}

void LocalItemsExcelControllerImp::setImport(bool on, const QString& progress) {
    if (m_importing == on && m_importProgress == progress) return;
    m_importing = on;
    m_importProgress = progress;
    // The item add controller carries the same state for whoever watches it.
    if (auto* add = Services::find<LocalAddItemsControllerImp>()) add->setImportState(on, progress);
    Q_EMIT importStateChanged();
}

void LocalItemsExcelControllerImp::setExport(bool on, const QString& progress) {
    if (m_exporting == on && m_exportProgress == progress) return;
    m_exporting = on;
    m_exportProgress = progress;
    if (auto* add = Services::find<LocalAddItemsControllerImp>()) add->setExportState(on, progress);
    Q_EMIT exportStateChanged();
}

QList<CategoriesModel> LocalItemsExcelControllerImp::fetchAllCategories() const {
    QList<CategoriesModel> out;
    try {
        for (const QVariant& row : LocalCategoriesData().getData()) out.append(CategoriesModel::fromJson(row.toMap()));
    } catch (const SqlRunner::Error&) {
        return {};
    }
    return out;
}

// ---- export -------------------------------------------------------------

void LocalItemsExcelControllerImp::exportItemsToExcel() {
    if (m_exporting) return;
    const auto failed = [this](const QString& why) {
        setExport(false, QString());
        CustomDefaultDialogs::error(txt("105"), txt("1965") + QLatin1Char('\n') + why);
    };
    QList<CategoriesModel> categories;
    try {
        for (const QVariant& row : LocalCategoriesData().getData()) categories.append(CategoriesModel::fromJson(row.toMap()));
    } catch (const SqlRunner::Error& e) {
        return failed(e.message());
    }
    if (categories.isEmpty()) {
        CustomDefaultDialogs::warning(ItemsExcelTexts::pick("تنبيه", "Notice"),
                                      ItemsExcelTexts::pick("لا توجد فئات للتصدير", "No categories to export"));
        return;
    }
    QPointer<LocalItemsExcelControllerImp> self(this);
    ItemsCategoryExporter::pickCategory(categories, [self, categories, failed](const std::optional<QString>& choice) {
        if (!self || !choice || self->m_exporting) return;
        self->setExport(true, ItemsExcelTexts::pick("جاري التصدير...", "Exporting..."));
        QList<ItemsModel> items;
        try {
            items = LocalItemsData().getItems();
        } catch (const SqlRunner::Error& e) {
            return failed(e.message());
        }
        ItemsCategoryExporter::buildAndSave(categories, *choice, items, [self, failed](const ItemsCategoryExporter::Outcome& o) {
            if (!self) return;
            if (!o.error.isEmpty()) return failed(o.error);
            self->setExport(false, QString());
            if (o.saved)
                CustomDefaultDialogs::success(txt("1960"), QStringLiteral("📁 ") + txt("1964") + QLatin1Char('\n') + *o.saved);
        });
    });
}

// ---- import -------------------------------------------------------------

void LocalItemsExcelControllerImp::stopImport(const QString& title, const QString& message) {
    setImport(false, QString());
    CustomDefaultDialogs::error(title, message);
    Q_EMIT importEnded();
}

void LocalItemsExcelControllerImp::importItemsFromExcel(const QString& categoryId) {
    if (m_importing) return;
    setImport(true, txt("1933"));
    FilePicker* picker = FilePicker::get();
    if (!picker) return stopImport(txt("105"), txt("1941") + QStringLiteral("\nno file dialog"));
    QPointer<LocalItemsExcelControllerImp> self(this);
    picker->pickFile({QStringLiteral("*.xlsx"), QStringLiteral("*.xls")}, [self, categoryId](const QString& path) {
        if (!self) return;
        if (path.isEmpty()) {
            self->setImport(false, self->m_importProgress);
            Q_EMIT self->importEnded();
            return;
        }
        self->setImport(true, txt("1934"));
        QTimer::singleShot(self->m_readingPauseMs, self, [self, path, categoryId] { self->readWorkbook(path, categoryId); });
    });
}

// The message of a reading stage that stopped, or empty when it went on.
QString LocalItemsExcelControllerImp::readingStopText(const ItemsWorkbookImport& reading, ItemsWorkbookImport::Stop stop) {
    switch (stop) {
    case ItemsWorkbookImport::Stop::None: return QString();
    case ItemsWorkbookImport::Stop::NotAWorkbook: return notReadableWorkbookText();
    case ItemsWorkbookImport::Stop::NoItemsSheet: return txt("1938");
    case ItemsWorkbookImport::Stop::NoUnitsSheet: return txt("1940");
    case ItemsWorkbookImport::Stop::MissingKey: return missingKeyText(reading.missingSheet(), reading.detail());
    case ItemsWorkbookImport::Stop::Failed: return txt("1941") + QLatin1Char('\n') + reading.detail();
    }
    return QString();
}

void LocalItemsExcelControllerImp::readWorkbook(const QString& path, const QString& categoryId) {
    auto reading = std::make_shared<ItemsWorkbookImport>(&LocalAddItemsControllerImp::generateRandomBarcode);
    // Each stage stops the import with its message, or goes on after a pause
    // that lets the progress line show.
    const auto stopped = [this, reading](ItemsWorkbookImport::Stop stop) {
        const QString message = readingStopText(*reading, stop);
        if (!message.isEmpty()) stopImport(txt("105"), message);
        return !message.isEmpty();
    };
    if (stopped(reading->open(path))) return;
    setImport(true, txt("1937"));
    QTimer::singleShot(m_readingPauseMs, this, [this, reading, stopped, categoryId] {
        if (stopped(reading->readItems())) return;
        setImport(true, txt("1939"));
        QTimer::singleShot(m_readingPauseMs, this, [this, reading, stopped, categoryId] {
            if (stopped(reading->readUnits())) return;
            startWriting(std::move(reading->content()), categoryId);
        });
    });
}

void LocalItemsExcelControllerImp::startWriting(ItemsExcelContent content, const QString& categoryId) {
    const int total = int(content.items.size());
    const auto progressText = [](int added, int all) {
        return txt("1943") + QStringLiteral(" (%1/%2)").arg(added).arg(all);
    };
    setImport(true, progressText(0, total));
    auto* run = new ItemsImportRun(std::move(content), std::make_unique<LocalItemsImportSink>(categoryId), this);
    m_run = run;
    connect(run, &ItemsImportRun::progress, this,
            [this, progressText](int added, int all) { setImport(true, progressText(added, all)); });
    connect(run, &ItemsImportRun::finished, this, [this, run](const ItemsImportRun::Summary& summary) {
        run->deleteLater();
        endImport(summary);
    });
    run->start();
}

void LocalItemsExcelControllerImp::endImport(const ItemsImportRun::Summary& summary) {
    if (!summary.failure.isEmpty()) return stopImport(txt("105"), txt("1949") + QLatin1Char('\n') + summary.failure);
    setImport(true, txt("1944"));
    QTimer::singleShot(m_completePauseMs, this, [this, summary] {
        setImport(false, QString());
        CustomDefaultDialogs::success(txt("1929"), summaryText(summary));
        Q_EMIT changed();
        if (auto* list = Services::find<LocalViewItemsControllerImp>()) list->getData();
        Q_EMIT importEnded();
    });
}

QString LocalItemsExcelControllerImp::summaryText(const ItemsImportRun::Summary& s) const {
    QString text = txt("1930") + QStringLiteral("\n• ") + QString::number(s.added) + QLatin1Char(' ') + txt("1946") +
                   QLatin1Char(' ') + QString::number(s.total);
    if (s.skipped > 0)
        text += QStringLiteral("\n⚠️ ") + txt("1947") + QLatin1Char(' ') + QString::number(s.skipped) + QLatin1Char(' ') +
                txt("1948");
    if (s.notes.isEmpty()) return text;
    text += QStringLiteral("\n\n") + ItemsExcelTexts::pick("صفوف تُخطّيت أو تغيّرت: ", "Rows skipped or changed: ") +
            QString::number(s.notes.size());
    const QString rowWord = ItemsExcelTexts::pick("الصف", "row");
    for (int i = 0; i < s.notes.size() && i < kListedNotes; ++i) {
        const ItemsExcelNote& n = s.notes[i];
        text += QStringLiteral("\n• %1, %2 %3: %4").arg(n.sheet, rowWord).arg(n.sheetRow).arg(n.reason);
    }
    if (s.notes.size() > kListedNotes) text += QStringLiteral("\n… +%1").arg(s.notes.size() - kListedNotes);
    return text;
}

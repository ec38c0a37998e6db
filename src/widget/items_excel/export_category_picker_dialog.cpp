#include "widget/items_excel/export_category_picker_dialog.h"

#include "core/excel/items_excel_texts.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The interface language's name, else the other one, else a dash.
QString pickerCategoryName(const CategoriesModel& c) {
    const QString ar = c.nameAr.value_or(QString()).trimmed();
    const QString en = c.nameEn.value_or(QString()).trimmed();
    const QString first = ItemsExcelTexts::arabic() ? ar : en;
    const QString second = ItemsExcelTexts::arabic() ? en : ar;
    if (!first.isEmpty()) return first;
    return second.isEmpty() ? QStringLiteral("—") : second;
}

}  // namespace

ExportCategoryPickerDialog::ExportCategoryPickerDialog(const QList<CategoriesModel>& categories,
                                                       ExcelExportDialogs::Choice done, QWidget* parent)
    : QDialog(parent), m_done(std::move(done)) {
    setObjectName(QStringLiteral("ExportCategoryPickerDialog"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("exportPickerPanel"));
    panel->setStyleSheet(QStringLiteral("QWidget#exportPickerPanel { background: white; border-radius: 14px; }"));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(18, 16, 18, 16);

    auto* title = new QLabel(ItemsExcelTexts::pick("تصدير الأصناف", "Export Items"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    col->addWidget(title);

    auto* content = new QWidget;
    content->setFixedSize(340, 380);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    m_all = new QPushButton(AppIcons::icon(AppIcon::Layers, Qt::white),
                            ItemsExcelTexts::pick("تصدير الكل (ملف لكل فئة)", "Export all (a file per category)"));
    m_all->setObjectName(QStringLiteral("exportAllCategories"));
    m_all->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                             .arg(KitPalette::css(KitPalette::navy)));
    inner->addWidget(m_all);
    auto* caption = new QLabel(ItemsExcelTexts::pick("أو اختر فئة:", "Or pick a category:"));
    caption->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    inner->addWidget(caption);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("exportCategoryList"));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QIcon folder = AppIcons::icon(AppIcon::Category, KitPalette::gold);
    for (const CategoriesModel& c : categories) {
        auto* entry = new QListWidgetItem(folder, pickerCategoryName(c));
        entry->setData(Qt::UserRole, c.id.value_or(QString()));
        m_list->addItem(entry);
    }
    inner->addWidget(m_list, 1);
    col->addWidget(content);

    m_cancel = new QPushButton(ItemsExcelTexts::pick("إلغاء", "Cancel"));
    m_cancel->setObjectName(QStringLiteral("exportPickerCancel"));
    col->addWidget(m_cancel, 0, Qt::AlignTrailing);

    connect(m_all, &QPushButton::clicked, this,
            [this] { answer(QString::fromLatin1(ExcelExportDialogs::kAllCategories)); });
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { answer(item->data(Qt::UserRole).toString()); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { answer(std::nullopt); });
    connect(this, &QDialog::rejected, this, [this] { answer(std::nullopt); });
}

ExportCategoryPickerDialog::~ExportCategoryPickerDialog() {
    // Any other way of leaving the dialog answers "cancelled".
    if (m_done) {
        auto done = std::move(m_done);
        m_done = nullptr;
        done(std::nullopt);
    }
}

void ExportCategoryPickerDialog::answer(const std::optional<QString>& choice) {
    if (!m_done) return;
    auto done = std::move(m_done);
    m_done = nullptr;
    close();
    done(choice);
}

ExportCategoryPickerDialog* ExportCategoryPickerDialog::showFor(const QList<CategoriesModel>& categories,
                                                               ExcelExportDialogs::Choice done, QWidget* from) {
    auto* dialog = new ExportCategoryPickerDialog(categories, std::move(done));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    embedInWindow(dialog, from);
    dimBehind(dialog);
    dialog->open();
    return dialog;
}

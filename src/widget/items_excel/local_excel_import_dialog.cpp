#include "widget/items_excel/local_excel_import_dialog.h"

#include "controller/local_controller/items_excel/local_items_excel_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString importCategoryName(const CategoriesModel& c) {
    const QString ar = c.nameAr.value_or(QString());
    const QString en = c.nameEn.value_or(QString());
    if (MyTranslation::currentLanguage() == QLatin1String("ar")) return ar;
    return en.isEmpty() ? ar : en;
}

}  // namespace

LocalExcelImportDialog::LocalExcelImportDialog(LocalItemsExcelControllerImp* controller, QWidget* parent)
    : QDialog(parent), m_controller(controller) {
    setObjectName(QStringLiteral("LocalExcelImportDialog"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("excelImportPanel"));
    m_panel->setFixedWidth(500);
    m_panel->setStyleSheet(QStringLiteral("QWidget#excelImportPanel { background: white; border-radius: 14px; }"));
    outer->addWidget(m_panel, 0, Qt::AlignCenter);
    auto* col = new QVBoxLayout(m_panel);
    col->setContentsMargins(20, 18, 20, 18);
    col->setSpacing(12);

    auto* title = new QLabel(txt("7031"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    col->addWidget(title);

    auto* label = new QLabel(txt("7032") + QStringLiteral(" *"));
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(label);
    m_categories = new QComboBox;
    m_categories->setObjectName(QStringLiteral("importCategory"));
    m_categories->setPlaceholderText(txt("7034"));
    m_categories->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_categories->setMinimumContentsLength(20);
    col->addWidget(m_categories);
    connect(m_categories, &QComboBox::activated, this, [this](int index) {
        m_chosen = m_categories->itemData(index).toString();
        refresh();
    });

    auto* note = new QWidget;
    note->setObjectName(QStringLiteral("importStatusNote"));
    auto* noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(10, 8, 10, 8);
    m_statusIcon = new QLabel;
    m_status = new QLabel;
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    noteRow->addWidget(m_statusIcon);
    noteRow->addWidget(m_status, 1);
    col->addWidget(note);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(txt("7040"));
    m_cancel->setObjectName(QStringLiteral("importCancel"));
    m_start = new QPushButton(txt("7039"));
    m_start->setObjectName(QStringLiteral("importStart"));
    m_start->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }"
                                          "QPushButton:disabled { background: %2; }")
                               .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_start);
    col->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_start, &QPushButton::clicked, this, &LocalExcelImportDialog::start);

    refresh();
    // Loaded once the dialog is up, so it opens at once with its hourglass.
    QTimer::singleShot(0, this, &LocalExcelImportDialog::loadCategories);
}

QString LocalExcelImportDialog::statusText() const { return m_status->text(); }

void LocalExcelImportDialog::loadCategories() {
    m_categoryList = m_controller ? m_controller->fetchAllCategories() : QList<CategoriesModel>();
    m_loading = false;
    m_categories->clear();
    for (const CategoriesModel& c : m_categoryList) {
        if (!c.id || c.id->isEmpty()) continue;
        m_categories->addItem(importCategoryName(c), *c.id);
    }
    // The previous choice stays only while a category still has it.
    const int kept = m_chosen ? m_categories->findData(*m_chosen) : -1;
    if (kept < 0) m_chosen.reset();
    m_categories->setCurrentIndex(kept);
    refresh();
}

void LocalExcelImportDialog::refresh() {
    QColor colour = KitPalette::navy;
    AppIcon icon = AppIcon::Info;
    if (m_loading) {
        icon = AppIcon::Clock;
        m_status->setText(txt("7049"));
    } else if (m_categories->count() == 0) {
        icon = AppIcon::Cancel;
        colour = KitPalette::red;
        m_status->setText(txt("7048"));
    } else {
        m_status->setText(txt("7051"));
    }
    m_statusIcon->setPixmap(AppIcons::pixmap(icon, colour, 20));
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(colour)));
    m_start->setEnabled(m_chosen.has_value());
}

void LocalExcelImportDialog::start() {
    if (!m_chosen) return;
    const QString categoryId = *m_chosen;
    QPointer<LocalItemsExcelControllerImp> controller = m_controller;
    accept();
    // Started after the dialog has gone; the dialog does not wait for it.
    if (controller)
        QTimer::singleShot(0, controller, [controller, categoryId] { controller->importItemsFromExcel(categoryId); });
}

LocalExcelImportDialog* LocalExcelImportDialog::showFor(LocalItemsExcelControllerImp* controller, QWidget* from) {
    auto* dialog = new LocalExcelImportDialog(controller);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    embedInWindow(dialog, from);
    dialog->open();
    return dialog;
}

/*
 * Lets the user choose one category and hands its id to the controller's Excel import. The
 * constructor builds the widgets and shows a waiting note; a zero timer then loads the categories
 * once control is back in the event loop. Loading and choosing both end in refresh(), which works
 * out the note and the start button from m_loading, the rows in the box and m_chosen. Starting
 * closes the dialog first and queues the import on the controller.
 */
#include "widget/items_excel/local_excel_import_dialog.h"

#include "controller/items_excel/items_excel_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/items_excel/excel_import_dialog_kit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

LocalExcelImportDialog::LocalExcelImportDialog(ItemsExcelController* controller, QWidget* parent)
    : QDialog(parent), m_controller(controller) {
    setObjectName(QStringLiteral("LocalExcelImportDialog"));
    setModal(true);
    QVBoxLayout* col = ExcelImportDialogKit::panelColumn(this, QStringLiteral("excelImportPanel"));
    col->addWidget(ExcelImportDialogKit::fieldLabel(txt("7032"), true));
    m_categories = ExcelImportDialogKit::categoryBox();
    m_categories->setPlaceholderText(txt("7034"));
    col->addWidget(m_categories);
    // activated comes only from a user's choice, so the setCurrentIndex() in loadCategories() does
    // not pass through here and has to keep m_chosen right itself.
    connect(m_categories, &QComboBox::activated, this, [this](int index) {
        m_chosen = m_categories->itemData(index).toString();
        refresh();
    });
    m_note = ExcelImportDialogKit::addStatusNote(col);
    const ExcelImportDialogKit::Buttons buttons = ExcelImportDialogKit::addButtons(col, this);
    m_cancel = buttons.cancel;
    m_start = buttons.start;
    connect(m_start, &QPushButton::clicked, this, &LocalExcelImportDialog::start);

    refresh();
    // Loaded once the dialog is up, so it opens at once with its hourglass.
    QTimer::singleShot(0, this, &LocalExcelImportDialog::loadCategories);
}

QString LocalExcelImportDialog::statusText() const { return m_note.text->text(); }

void LocalExcelImportDialog::loadCategories() {
    // A controller that is already gone gives an empty list, which ends in the same note as having
    // no categories.
    m_categoryList = m_controller ? m_controller->fetchAllCategories() : QList<CategoriesModel>();
    // Cleared before the refresh() below, which would otherwise keep showing the waiting note.
    m_loading = false;
    m_categories->clear();
    for (const CategoriesModel& c : m_categoryList) {
        // The id becomes the row's data and later m_chosen, so a category without one could not be
        // imported into.
        if (!c.id || c.id->isEmpty()) continue;
        m_categories->addItem(ExcelImportDialogKit::displayName(c.nameAr, c.nameEn), *c.id);
    }
    // The previous choice stays only while a category still has it.
    const int kept = m_chosen ? m_categories->findData(*m_chosen) : -1;
    // With kept at -1 no row is selected, and the cleared choice makes refresh() disable the start
    // button.
    if (kept < 0) m_chosen.reset();
    m_categories->setCurrentIndex(kept);
    refresh();
}

void LocalExcelImportDialog::refresh() {
    if (m_loading)
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Clock, KitPalette::navy, txt("7049"));
    else if (m_categories->count() == 0)
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Cancel, KitPalette::red, txt("7048"));
    else
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Info, KitPalette::navy, txt("7051"));
    m_start->setEnabled(m_chosen.has_value());
}

void LocalExcelImportDialog::start() {
    if (!m_chosen) return;
    // Copied to locals because the queued call runs after accept() and must not reach into the
    // dialog. The controller is also the timer's context, so the call is dropped if it is
    // destroyed first.
    const QString categoryId = *m_chosen;
    QPointer<ItemsExcelController> controller = m_controller;
    accept();
    // Started after the dialog has gone; the dialog does not wait for it.
    if (controller)
        QTimer::singleShot(0, controller, [controller, categoryId] { controller->importItemsFromExcel(categoryId); });
}

LocalExcelImportDialog* LocalExcelImportDialog::showFor(ItemsExcelController* controller, QWidget* from) {
    auto* dialog = new LocalExcelImportDialog(controller);
    ExcelImportDialogKit::openOver(dialog, from);
    return dialog;
}

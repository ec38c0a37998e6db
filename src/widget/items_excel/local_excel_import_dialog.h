#pragma once

#include "data/model/categories_model.h"
#include "widget/items_excel/excel_import_dialog_kit.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <optional>

class ItemsExcelController;
class QComboBox;
class QPushButton;

// The local items import dialog: the category every imported item goes
// into, then "Choose Excel file and start". It loads the categories after it
// opens; a click outside does not close it.
class LocalExcelImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit LocalExcelImportDialog(ItemsExcelController* controller, QWidget* parent = nullptr);

    // Opens the dialog over the window `from` belongs to and returns at once.
    static LocalExcelImportDialog* showFor(ItemsExcelController* controller, QWidget* from);

    QComboBox* categoryBox() const { return m_categories; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }
    QString statusText() const;
    bool loadingCategories() const { return m_loading; }
    const std::optional<QString>& chosenCategoryId() const { return m_chosen; }

private:
    void loadCategories();
    void refresh();
    void start();

    QPointer<ItemsExcelController> m_controller;
    QComboBox* m_categories = nullptr;
    ExcelImportDialogKit::StatusNote m_note;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QList<CategoriesModel> m_categoryList;
    std::optional<QString> m_chosen;
    bool m_loading = true;
};

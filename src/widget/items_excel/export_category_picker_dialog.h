#pragma once

#include "controller/items_excel/excel_export_dialogs.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// "Export Items": every category at once (a file each) or one category.
// Answers once: a category id, the all-categories marker, or nothing.
class ExportCategoryPickerDialog : public QDialog {
    Q_OBJECT
public:
    ExportCategoryPickerDialog(const QList<CategoriesModel>& categories, ExcelExportDialogs::Choice done,
                               QWidget* parent = nullptr);
    ~ExportCategoryPickerDialog() override;

    static ExportCategoryPickerDialog* showFor(const QList<CategoriesModel>& categories, ExcelExportDialogs::Choice done,
                                               QWidget* from);

    QListWidget* list() const { return m_list; }
    QPushButton* allButton() const { return m_all; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    void answer(const std::optional<QString>& choice);

    ExcelExportDialogs::Choice m_done;
    QListWidget* m_list = nullptr;
    QPushButton* m_all = nullptr;
    QPushButton* m_cancel = nullptr;
};

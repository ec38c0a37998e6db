#pragma once

#include "controller/items_excel/items_excel_controller.h"

#include "data/model/categories_model.h"
#include "widget/items_excel/excel_import_dialog_kit.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// The online items import dialog: the branch (a drop-down for an
// administrator, otherwise the user's own branch, read-only) and the
// category of that branch every imported item goes into, then "Choose Excel
// file and start". A click outside does not close it; category lists that
// arrive after it closed are dropped.
class OnlineExcelImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit OnlineExcelImportDialog(ItemsExcelController* controller, QWidget* parent = nullptr);

    // Opens the dialog over the window `from` belongs to and returns at once.
    static OnlineExcelImportDialog* showFor(ItemsExcelController* controller, QWidget* from);

    QComboBox* branchBox() const { return m_branchBox; }
    QLabel* branchReadOnly() const { return m_branchName; }
    QComboBox* categoryBox() const { return m_categories; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }
    QString statusText() const;
    bool loadingCategories() const { return m_loading; }
    const std::optional<QString>& chosenBranchId() const { return m_branchId; }
    const std::optional<QString>& chosenCategoryId() const { return m_categoryId; }

    void _onBranchChanged(const QString& branchId);
    QString _currentBranchName() const;

private:
    void refresh();
    void start();

    QPointer<ItemsExcelController> m_controller;
    bool m_canPickBranch = false;
    QComboBox* m_branchBox = nullptr;
    QLabel* m_branchName = nullptr;
    QComboBox* m_categories = nullptr;
    ExcelImportDialogKit::StatusNote m_note;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    std::optional<QString> m_branchId;
    std::optional<QString> m_categoryId;
    bool m_loading = false;
    int m_request = 0;  // only the newest branch's categories are taken
};

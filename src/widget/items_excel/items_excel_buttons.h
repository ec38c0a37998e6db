#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ItemsExcelControllerBase;
class ItemsExcelController;
class QPushButton;
class QTimer;

// The items list's "Import Items" and "Export to Excel" toolbar buttons, in
// both systems. They follow the Excel controller's state at once: while an
// import (export) runs its button is disabled and shows a spinner and the
// progress line.
class ItemsExcelButtons : public QWidget {
    Q_OBJECT
public:
    // Opens the system's import dialog over the window `from` belongs to.
    using ImportDialogOpener = std::function<void(QWidget* from)>;

    ItemsExcelButtons(ItemsExcelControllerBase* controller, ImportDialogOpener openImportDialog,
                      QWidget* parent = nullptr);
    // The local list's buttons, with the local import dialog.
    explicit ItemsExcelButtons(ItemsExcelController* controller, QWidget* parent = nullptr);

    QPushButton* importButton() const { return m_import; }
    QPushButton* exportButton() const { return m_export; }
    // Opens the import dialog over this page's window.
    void _showImportDialog();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();
    void spin();

    QPointer<ItemsExcelControllerBase> m_controller;
    ImportDialogOpener m_openImportDialog;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QTimer* m_spinner = nullptr;
    int m_angle = 0;
};

#pragma once

#include <QPointer>
#include <QWidget>

class LocalItemsExcelControllerImp;
class QPushButton;
class QTimer;

// The items list's "Import Items" and "Export to Excel" toolbar buttons.
// They follow the Excel controller's state at once: while an import (export)
// runs its button is disabled and shows a spinner and the progress line.
class ItemsExcelButtons : public QWidget {
    Q_OBJECT
public:
    explicit ItemsExcelButtons(LocalItemsExcelControllerImp* controller, QWidget* parent = nullptr);

    QPushButton* importButton() const { return m_import; }
    QPushButton* exportButton() const { return m_export; }
    // Opens the import dialog over this page's window.
    void _showImportDialog();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();
    void spin();

    QPointer<LocalItemsExcelControllerImp> m_controller;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QTimer* m_spinner = nullptr;
    int m_angle = 0;
};

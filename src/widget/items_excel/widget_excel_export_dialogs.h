#pragma once

#include "controller/items_excel/excel_export_dialogs.h"

#include <QPointer>

class QWidget;

// The export's real dialogs: the category picker over the window, and the
// system's save and folder dialogs opened with open().
class WidgetExcelExportDialogs : public ExcelExportDialogs {
    Q_OBJECT
public:
    explicit WidgetExcelExportDialogs(QWidget* host = nullptr, QObject* parent = nullptr);

    void pickCategory(const QList<CategoriesModel>& categories, Choice done) override;
    void pickSaveFile(const QString& title, const QString& suggestedName, Path done) override;
    void pickFolder(const QString& title, Path done) override;

private:
    QWidget* host() const;
    QPointer<QWidget> m_host;
};

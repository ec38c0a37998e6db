#pragma once

#include "core/class/file_picker.h"

#include <QPointer>

class QWidget;

// The system's open-file dialog, opened with open() over the active window.
class WidgetFilePicker : public FilePicker {
    Q_OBJECT
public:
    explicit WidgetFilePicker(QWidget* host = nullptr, QObject* parent = nullptr);
    void pickFile(const QStringList& nameFilters, Picked done) override;

private:
    QPointer<QWidget> m_host;
};

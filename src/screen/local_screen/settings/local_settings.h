/*
 * Declares the settings page, which exposes the SettingsView it keeps.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class PrintingSettingsController;
class SettingsView;

// The local system's settings screen ("/localSettings").
class LocalSettings : public QWidget {
    Q_OBJECT
public:
    explicit LocalSettings(QWidget* parent = nullptr);
    SettingsView* view() const { return m_view; }

private:
    // Guarded pointer: it turns null if the controller is destroyed first.
    QPointer<PrintingSettingsController> m_printing;
    SettingsView* m_view = nullptr;
};

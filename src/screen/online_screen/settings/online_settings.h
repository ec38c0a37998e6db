#pragma once

#include <QPointer>
#include <QWidget>

class PrintingSettingsController;
class SettingsView;

// The online system's settings screen ("/onlineSettings").
class OnlineSettings : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSettings(QWidget* parent = nullptr);
    SettingsView* view() const { return m_view; }

private:
    QPointer<PrintingSettingsController> m_printing;
    SettingsView* m_view = nullptr;
};

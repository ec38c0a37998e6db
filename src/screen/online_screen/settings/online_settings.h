#pragma once

#include <QPointer>
#include <QWidget>

class OnlinePrintingSettingsController;
class SettingsView;

// The online system's settings screen ("/onlineSettings").
class OnlineSettings : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSettings(QWidget* parent = nullptr);
    SettingsView* view() const { return m_view; }

private:
    QPointer<OnlinePrintingSettingsController> m_printing;
    SettingsView* m_view = nullptr;
};

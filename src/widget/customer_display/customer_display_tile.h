#pragma once

#include <QPointer>
#include <QWidget>

class CustomerDisplayService;
class QLabel;
class QVBoxLayout;

// The customer display's card in the General settings panel: its state and
// address, a switch to stop and start it, the address as a QR code with a
// copy button, and how to connect a device. It opens closed.
class CustomerDisplayTile : public QWidget {
    Q_OBJECT
public:
    // Without a service the registered one is used; without either, the
    // tile shows a stopped display and its switch only redraws.
    explicit CustomerDisplayTile(CustomerDisplayService* service = nullptr, QWidget* parent = nullptr);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    void toggleOpen() { setOpen(!m_open); }
    // Draws the tile again from the service's state.
    void refresh();

private:
    void _buildCustomerDisplayTile();
    QWidget* buildRunningPanel(const QString& url);
    static QWidget* _buildConnectionGuide();
    void setRunning(bool on);
    void copyUrl(const QString& url);

    QPointer<CustomerDisplayService> m_service;
    bool m_open = false;
    QLabel* m_status = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_chevron = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
};

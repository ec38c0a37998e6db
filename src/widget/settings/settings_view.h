#pragma once

#include "core/constant/app_icon.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BluetoothConnectingDialog;
class GeneralSettingsController;
class InventoryAccountingSettingsController;
class PrintingSettingsController;
class ZatcaPanelController;
class QAbstractButton;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class SettingsScreenState;

// The body of both settings screens: the sidebar of the five panels beside
// the selected panel under a header with the Save button. Its width decides
// the sidebar: icons with tooltips below 900, labels from there on.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    enum class Width { Compact, Medium, Wide };
    static constexpr int kCompactBelow = 900;
    static constexpr int kWideFrom = 1100;

    SettingsView(PrintingSettingsController* printing, GeneralSettingsController* general, SettingsScreenState* state,
                 QWidget* parent = nullptr);

    static Width widthModeFor(int width);
    Width widthMode() const { return m_mode; }
    int selectedPanel() const;
    void selectPanel(int index);
    // The Save button's action: the printing values, then "107" / "341".
    void _doSave();
    // Draws the sidebar and the selected panel again from the stored values.
    void rebuild();

    // The system behind the screen, told by its printing controller.
    bool isOnline() const;
    InventoryAccountingSettingsController* stockController() const { return m_stock; }
    ZatcaPanelController* zatcaController() const { return m_zatca; }

    QAbstractButton* saveButton() const { return m_save; }
    QList<QAbstractButton*> sidebarItems() const { return m_sidebarItems; }
    QWidget* panel() const { return m_panel; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Entry {
        AppIcon icon;
        QString label;
    };
    static QList<Entry> entries();
    void _buildSidebar();
    QWidget* _buildMainContent();
    QWidget* buildPanel(int index);
    void requestAppRebuild();
    // One redraw after the current event, however many changes asked.
    void rebuildSoon();
    void followConnecting();

    QPointer<PrintingSettingsController> m_printing;
    QPointer<GeneralSettingsController> m_general;
    QPointer<SettingsScreenState> m_state;
    Width m_mode = Width::Wide;
    QHBoxLayout* m_row = nullptr;
    QFrame* m_sidebar = nullptr;
    QWidget* m_main = nullptr;
    QWidget* m_panel = nullptr;
    // The panel's scroll area and which panel it shows: a redraw of the same
    // panel keeps its scroll place.
    QPointer<QScrollArea> m_scroll;
    int m_scrollPanel = -1;
    QAbstractButton* m_save = nullptr;
    QList<QAbstractButton*> m_sidebarItems;
    InventoryAccountingSettingsController* m_stock = nullptr;
    ZatcaPanelController* m_zatca = nullptr;
    QPointer<BluetoothConnectingDialog> m_connecting;
    bool m_rebuildPending = false;
};

#pragma once

#include "core/services/bluetooth/bluetooth_device.h"
#include "core/services/bluetooth/local_bluetooth_printer_service.h"
#include "data/model/categories_model.h"
#include "widget/items/item_panel_dialog.h"

#include <QList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The department printer settings of one category: printing on or off, the
// printer's name, and how it is reached (a network address, or a paired
// Bluetooth printer found by "Search"). "Save Settings" hands the new record
// to onSave and closes at once; the list reports the outcome. Nothing is
// validated, and the hidden fields are saved as they stand.
class CategoryPrinterSitting : public ItemPanelDialog {
    Q_OBJECT
public:
    using OnSave = std::function<void(const CategoriesModel& record)>;

    CategoryPrinterSitting(const CategoriesModel& category, OnSave onSave,
                           LocalBluetoothPrinterService bluetoothService = LocalBluetoothPrinterService(),
                           QWidget* parent = nullptr);

    // Opens the dialog for the category over `from`'s window; returns at once.
    static CategoryPrinterSitting* showFor(const CategoriesModel& category, OnSave onSave, QWidget* from);

    // The record "Save Settings" hands on, from the dialog as it stands.
    CategoriesModel record() const;
    void save();
    void scanBluetoothDevices();

    QCheckBox* enableSwitch() const { return m_enable; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* ipField() const { return m_ip; }
    QRadioButton* networkChoice() const { return m_network; }
    QRadioButton* bluetoothChoice() const { return m_bluetooth; }
    QPushButton* searchButton() const { return m_search; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    const QList<BluetoothDevice>& devices() const { return m_devices; }
    // The radio rows of the device list, in order.
    QList<QRadioButton*> deviceRows() const;
    bool isScanning() const { return m_isScanning; }
    const QString& printerType() const { return m_printerType; }

private:
    void refresh();
    void fillDevices();

    CategoriesModel m_category;
    OnSave m_onSave;
    LocalBluetoothPrinterService m_bluetoothService;
    bool m_enablePrinting = false;
    QString m_printerType;
    std::optional<QString> m_selectedMacAddress;
    QList<BluetoothDevice> m_devices;
    bool m_isScanning = false;

    QCheckBox* m_enable = nullptr;
    QLabel* m_switchIcon = nullptr;
    QWidget* m_details = nullptr;
    QLineEdit* m_name = nullptr;
    QRadioButton* m_network = nullptr;
    QRadioButton* m_bluetooth = nullptr;
    QWidget* m_networkBox = nullptr;
    QLineEdit* m_ip = nullptr;
    QWidget* m_bluetoothBox = nullptr;
    QPushButton* m_search = nullptr;
    QLabel* m_noDevices = nullptr;
    QVBoxLayout* m_deviceList = nullptr;
    QButtonGroup* m_deviceGroup = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Each system's dialog: the same one, with that system's Bluetooth service.
using LocalCategoryPrinterSitting = CategoryPrinterSitting;
using OnlineCategoryPrinterSitting = CategoryPrinterSitting;

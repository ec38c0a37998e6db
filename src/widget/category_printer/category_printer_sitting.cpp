/*
 * Builds a printer settings dialog once and then drives it from a few state members. The switch,
 * the type choices and the scan write m_enablePrinting, m_printerType, m_isScanning and m_devices,
 * then call refresh(), which sets what is shown from them. A scan that succeeds also rebuilds the
 * device rows through fillDevices(), and checking a row stores its address in
 * m_selectedMacAddress. Saving collects the text fields and these members in record(), closes the
 * dialog and hands the result to the callback.
 */
#include "widget/category_printer/category_printer_sitting.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/padded_box.h"
#include "widget/general/rounded_button_sheet.h"
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kPrinterDialogWidth = 550;

QLabel* printerFieldLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    return l;
}

QLineEdit* printerLineEdit(const QString& objectName, const QString& hint, const QString& text) {
    auto* e = new QLineEdit(text);
    e->setObjectName(objectName);
    e->setPlaceholderText(hint);
    e->setMinimumHeight(38);
    e->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return e;
}

QFrame* printerBox(const QString& objectName) {
    auto* box = new QFrame;
    box->setObjectName(objectName);
    // The rule names the object because QLabel is itself a QFrame: a bare QFrame selector would
    // draw the border around the labels inside the box too.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; }")
                           .arg(objectName, KitPalette::css(KitPalette::line)));
    return box;
}

}  // namespace

// An absent or empty printer type starts as "network". The stored type is dereferenced only when
// its text is not empty, which implies that the optional holds a value.
CategoryPrinterSitting::CategoryPrinterSitting(const CategoriesModel& category, OnSave onSave,
                                               LocalBluetoothPrinterService bluetoothService, QWidget* parent)
    : ItemPanelDialog(AppIcon::Print, txt("1504"), kPrinterDialogWidth, parent),
      m_category(category),
      m_onSave(std::move(onSave)),
      m_bluetoothService(bluetoothService),
      m_enablePrinting(category.enablePrinting.value_or(false)),
      m_printerType(category.printerType.value_or(QString()).isEmpty() ? QStringLiteral("network") : *category.printerType),
      m_selectedMacAddress(category.printerMacAddress) {
    setObjectName(QStringLiteral("CategoryPrinterSitting"));
    setModal(true);
    panel()->setFixedWidth(kPrinterDialogWidth);

    auto* subtitle = new QLabel(translateDatabase(category.nameAr.value_or(QString()), category.nameEn.value_or(QString())));
    subtitle->setObjectName(QStringLiteral("printerCategoryName"));
    subtitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    subtitle->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    body()->addWidget(subtitle);

    // The card grows with its fields, up to the window: only what does not
    // fit scrolls.
    auto* scroll = new FittingScrollArea;
    scroll->setObjectName(QStringLiteral("printerSittingScroll"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("printerSittingBody"));
    scroll->viewport()->setObjectName(QStringLiteral("printerSittingViewport"));
    scroll->setStyleSheet(
        QStringLiteral("QWidget#printerSittingViewport, QWidget#printerSittingBody { background: white; }"));
    auto* col = paddedColumn(content, 0, 10);
    scroll->setWidget(content);
    body()->addWidget(scroll, 1);

    auto* switchRow = new QHBoxLayout;
    m_switchIcon = new QLabel;
    m_enable = new QCheckBox(txt("1505"));
    m_enable->setObjectName(QStringLiteral("enablePrinting"));
    // Set before toggled is connected: otherwise a category with printing on would run refresh()
    // here, while m_details and the two connection boxes are still null.
    m_enable->setChecked(m_enablePrinting);
    switchRow->addWidget(m_switchIcon);
    switchRow->addWidget(m_enable, 1);
    col->addLayout(switchRow);
    connect(m_enable, &QCheckBox::toggled, this, [this](bool on) {
        m_enablePrinting = on;
        refresh();
    });

    m_details = new QWidget;
    auto* details = paddedColumn(m_details, 0, 8);
    details->addWidget(printerFieldLabel(txt("1507")));
    m_name = printerLineEdit(QStringLiteral("printerName"), txt("1508"), category.printerName.value_or(QString()));
    details->addWidget(m_name);

    auto* typeBox = printerBox(QStringLiteral("printerTypeBox"));
    auto* typeCol = new QVBoxLayout(typeBox);
    typeCol->addWidget(printerFieldLabel(txt("1518")));
    auto* typeRow = new QHBoxLayout;
    m_network = new QRadioButton(txt("442"));
    m_network->setObjectName(QStringLiteral("printerTypeNetwork"));
    m_network->setIcon(AppIcons::icon(AppIcon::Waves, KitPalette::navy));
    m_bluetooth = new QRadioButton(txt("1519"));
    m_bluetooth->setObjectName(QStringLiteral("printerTypeBluetooth"));
    m_bluetooth->setIcon(AppIcons::icon(AppIcon::Devices, KitPalette::navy));
    auto* typeGroup = new QButtonGroup(this);
    typeGroup->addButton(m_network);
    typeGroup->addButton(m_bluetooth);
    // Also set before the signals are connected, since refresh() needs boxes created further down.
    // A stored type other than "bluetooth" checks the network choice, but m_printerType keeps the
    // stored text until a choice is toggled.
    m_network->setChecked(m_printerType != QLatin1String("bluetooth"));
    m_bluetooth->setChecked(m_printerType == QLatin1String("bluetooth"));
    typeRow->addWidget(m_network);
    typeRow->addWidget(m_bluetooth);
    typeCol->addLayout(typeRow);
    details->addWidget(typeBox);
    // A switch emits toggled on both buttons; the one being turned off returns early, so the type
    // is written once, by the one turned on.
    connect(m_network, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        m_printerType = QStringLiteral("network");
        refresh();
    });
    connect(m_bluetooth, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        m_printerType = QStringLiteral("bluetooth");
        refresh();
    });

    m_networkBox = new QWidget;
    auto* networkCol = new QVBoxLayout(m_networkBox);
    networkCol->setContentsMargins(0, 0, 0, 0);
    networkCol->addWidget(printerFieldLabel(txt("1509")));
    m_ip = printerLineEdit(QStringLiteral("printerIp"), txt("1510"), category.printerIp.value_or(QString()));
    // This is a hint for on-screen keyboards and sets no validator; record() takes the text as
    // typed, apart from trimming.
    m_ip->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    networkCol->addWidget(m_ip);
    auto* ipNote = new QLabel(txt("1520"));
    ipNote->setWordWrap(true);
    ipNote->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    ipNote->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    networkCol->addWidget(ipNote);
    details->addWidget(m_networkBox);

    m_bluetoothBox = printerBox(QStringLiteral("pairedPrintersBox"));
    auto* btCol = new QVBoxLayout(m_bluetoothBox);
    auto* btHead = new QHBoxLayout;
    btHead->addWidget(printerFieldLabel(txt("1521")), 1);
    m_search = new QPushButton(AppIcons::icon(AppIcon::Refresh, KitPalette::navy), txt("553"));
    m_search->setObjectName(QStringLiteral("searchDevices"));
    m_search->setCursor(Qt::PointingHandCursor);
    btHead->addWidget(m_search);
    btCol->addLayout(btHead);
    m_noDevices = new QLabel(txt("1522"));
    m_noDevices->setWordWrap(true);
    m_noDevices->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    btCol->addWidget(m_noDevices);
    m_deviceList = new QVBoxLayout;
    btCol->addLayout(m_deviceList);
    // Keeps the device rows exclusive and doubles as the list of them that deviceRows() and
    // fillDevices() walk. The group does not own the rows.
    m_deviceGroup = new QButtonGroup(this);
    details->addWidget(m_bluetoothBox);
    connect(m_search, &QPushButton::clicked, this, &CategoryPrinterSitting::scanBluetoothDevices);
    col->addWidget(m_details);
    col->addStretch(1);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("printerCancel"));
    m_cancel->setMinimumHeight(40);
    m_cancel->setStyleSheet(RoundedButtonSheet::outlined(KitPalette::navy, QStringLiteral("8px 16px")));
    m_save = new QPushButton(AppIcons::icon(AppIcon::Save, Qt::white), txt("340"));
    m_save->setObjectName(QStringLiteral("printerSave"));
    m_save->setMinimumHeight(40);
    m_save->setStyleSheet(RoundedButtonSheet::filled(KitPalette::navy, QStringLiteral("8px 16px")));
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_save, 1);
    body()->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &CategoryPrinterSitting::save);
    // Comes last because refresh() dereferences widgets created throughout the constructor.
    refresh();
}

QList<QRadioButton*> CategoryPrinterSitting::deviceRows() const {
    QList<QRadioButton*> out;
    for (QAbstractButton* b : m_deviceGroup->buttons())
        if (auto* r = qobject_cast<QRadioButton*>(b)) out.append(r);
    return out;
}

void CategoryPrinterSitting::refresh() {
    m_switchIcon->setPixmap(AppIcons::pixmap(m_enablePrinting ? AppIcon::Print : AppIcon::Cancel,
                                             m_enablePrinting ? KitPalette::green : KitPalette::grey, 22));
    // The details and both boxes must already sit in a layout here: setVisible(true) on a widget
    // without a parent would open it as a window of its own.
    m_details->setVisible(m_enablePrinting);
    const bool bluetooth = m_printerType == QLatin1String("bluetooth");
    m_networkBox->setVisible(!bluetooth);
    m_bluetoothBox->setVisible(bluetooth);
    m_search->setEnabled(!m_isScanning);
    m_search->setText(m_isScanning ? QStringLiteral("… ") + txt("553") : txt("553"));
    // Follows the last successful scan, so the note also shows before the first search, even when
    // the category has a stored Bluetooth address.
    m_noDevices->setVisible(m_devices.isEmpty());
}

void CategoryPrinterSitting::fillDevices() {
    // buttons() returns a copy, so removing while looping is fine. Taking a row out of the group
    // at once keeps it out of deviceRows(), although deleteLater() destroys it only when control
    // is back in the event loop.
    for (QAbstractButton* b : m_deviceGroup->buttons()) {
        m_deviceGroup->removeButton(b);
        b->deleteLater();
    }
    for (const BluetoothDevice& d : std::as_const(m_devices)) {
        auto* row = new QRadioButton((d.name.isEmpty() ? txt("457") : d.name) + QLatin1Char('\n') + d.address);
        row->setProperty("address", d.address);
        // Restores the earlier choice by address. If the scan did not find that device, no row is
        // checked, yet m_selectedMacAddress keeps its value and can still be saved.
        row->setChecked(m_selectedMacAddress && *m_selectedMacAddress == d.address);
        m_deviceGroup->addButton(row);
        m_deviceList->addWidget(row);
        // Copied for the lambda because d refers into m_devices, which the next scan replaces.
        const QString address = d.address;
        connect(row, &QRadioButton::toggled, this, [this, address](bool on) {
            if (on) m_selectedMacAddress = address;
        });
    }
}

void CategoryPrinterSitting::scanBluetoothDevices() {
    if (m_isScanning) return;
    // The flag is set before the service is called, so even a callback that runs at once ends with
    // it cleared. It also blocks a second scan while one is running.
    m_isScanning = true;
    refresh();
    // Becomes null when the dialog is destroyed, so a late scan result is dropped instead of
    // touching a dead object.
    QPointer<CategoryPrinterSitting> self(this);
    m_bluetoothService.getAvailableDevices([self](const QList<BluetoothDevice>& devices, const QString& error) {
        if (!self) return;
        self->m_isScanning = false;
        if (!error.isEmpty()) {
            // Enables the search button again before the error is shown. A failed scan leaves
            // m_devices and its rows from the previous search in place.
            self->refresh();
            CustomDefaultDialogs::error(txt("105"), txt("1517") + QStringLiteral(" : ") + error);
            return;
        }
        self->m_devices = devices;
        self->fillDevices();
        self->refresh();
    });
}

// Starts from a new record, not a copy of m_category, so other category fields are not carried
// over. A blank name leaves printerName unassigned, while a blank IP is stored as empty text for a
// printer that is not Bluetooth. Just one address is assigned: after a switch from network to
// "bluetooth", printerIp is left out even if its hidden field has text, and printerMacAddress
// takes the row checked last or else the stored address.
CategoriesModel CategoryPrinterSitting::record() const {
    CategoriesModel r;
    r.id = m_category.id;
    r.nameAr = m_category.nameAr;
    r.nameEn = m_category.nameEn;
    const QString name = m_name->text().trimmed();
    if (!name.isEmpty()) r.printerName = name;
    const bool bluetooth = m_printerType == QLatin1String("bluetooth");
    if (!bluetooth) r.printerIp = m_ip->text().trimmed();
    if (bluetooth) r.printerMacAddress = m_selectedMacAddress;
    r.printerType = m_printerType;
    r.enablePrinting = m_enablePrinting;
    return r;
}

void CategoryPrinterSitting::save() {
    // The record and the callback are copied to locals before accept(), so nothing after it reads
    // the dialog's members, even if closing were to destroy the dialog. An empty callback is
    // allowed.
    const CategoriesModel saved = record();
    OnSave onSave = m_onSave;
    accept();
    if (onSave) onSave(saved);
}

CategoryPrinterSitting* CategoryPrinterSitting::showFor(const CategoriesModel& category, OnSave onSave, QWidget* from) {
    auto* dialog = new CategoryPrinterSitting(category, std::move(onSave));
    dialog->openOver(from);
    return dialog;
}

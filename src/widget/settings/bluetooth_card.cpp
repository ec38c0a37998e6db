/*
 * Draws one card from a single reading of the controller: a status row, a row of buttons and, when
 * the controller holds devices, a list of them. The widgets do not listen for changes, so a new
 * connection or scan state shows only once the card is built again. Clicks travel the other way,
 * back to the controller, through a pointer that is checked at the time of the click.
 */
#include "widget/settings/bluetooth_card.h"

#include "controller/settings/printing_settings_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The separate disabled rule is needed because a plain QPushButton rule colours the button in
// every state; without it a disabled button would keep its navy fill and look ready to press.
QPushButton* bluetoothCardButton(AppIcon icon, const QString& text, const QString& name) {
    auto* b = new QPushButton(AppIcons::icon(icon, Qt::white, 16), text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(36);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 6px 12px; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    return b;
}

}  // namespace

namespace BluetoothCard {

// The controller must not be null, since it is read directly during the build; the QPointer copy
// is for the lambdas that run later. The card comes back without a parent, so the caller has to
// place it in a layout or own it.
QWidget* build(PrintingSettingsController* c) {
    QPointer<PrintingSettingsController> p(c);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("bluetoothCard"));
    // The selector names this one object because QLabel is also a QFrame: a bare QFrame rule would
    // give the labels inside the card the same fill and margin.
    card->setStyleSheet(QStringLiteral("QFrame#bluetoothCard { background: %1; border-radius: 10px; margin: 6px 14px; }")
                            .arg(KitPalette::css(KitPalette::cream)));
    auto* col = paddedColumn(card, 12, 10);

    auto* head = new QLabel(txt("1535"));
    head->setStyleSheet(QStringLiteral("font-weight: bold;"));
    col->addWidget(head, 0, Qt::AlignLeading);

    auto* status = new QWidget;
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    // Read once, so that the icon, the text, the colour and the connected-only buttons agree
    // within one drawing.
    const bool connected = c->isBluetoothConnected();
    statusRow->addWidget(AppIcons::label(connected ? AppIcon::CheckCircle : AppIcon::Cancel,
                                     connected ? KitPalette::green : KitPalette::grey, 20));
    auto* texts = new QVBoxLayout;
    auto* state = new QLabel(connected ? txt("1536") : txt("1537"));
    state->setObjectName(QStringLiteral("bluetoothStatus"));
    state->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;")
                             .arg(KitPalette::css(connected ? KitPalette::green : KitPalette::grey)));
    texts->addWidget(state, 0, Qt::AlignLeading);
    // The name line is left out when there is no name, rather than adding an empty label under the
    // status.
    if (connected && !c->bluetoothPrinterName().isEmpty()) {
        auto* name = new QLabel(c->bluetoothPrinterName());
        name->setObjectName(QStringLiteral("bluetoothPrinterName"));
        name->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(KitPalette::css(KitPalette::grey)));
        texts->addWidget(name, 0, Qt::AlignLeading);
    }
    statusRow->addLayout(texts, 1);
    if (connected) {
        auto* cut = new QToolButton;
        cut->setObjectName(QStringLiteral("bluetoothDisconnect"));
        cut->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::red, 18));
        cut->setToolTip(txt("1538"));
        cut->setAutoRaise(true);
        QObject::connect(cut, &QToolButton::clicked, cut, [p] {
            if (p) p->disconnectBluetoothPrinter();
        });
        statusRow->addWidget(cut);
    }
    col->addWidget(status);

    auto* buttons = new QHBoxLayout;
    QPushButton* search = bluetoothCardButton(AppIcon::Search, c->isScanning() ? txt("1539") : txt("553"),
                                              QStringLiteral("bluetoothSearch"));
    // During a scan the button is grey, carries another text and takes no click, so a second scan
    // cannot be started from here.
    search->setEnabled(!c->isScanning());
    QObject::connect(search, &QPushButton::clicked, search, [p] {
        if (p) p->scanBluetoothDevices();
    });
    buttons->addWidget(search, 1);
    if (connected) {
        QPushButton* test = bluetoothCardButton(AppIcon::Print, txt("1540"), QStringLiteral("bluetoothTest"));
        QObject::connect(test, &QPushButton::clicked, test, [p] {
            if (p) p->testBluetoothPrint();
        });
        buttons->addWidget(test, 1);
    }
    col->addLayout(buttons);

    if (!c->bluetoothDevices().isEmpty()) {
        col->addWidget(new QLabel(txt("1541") + QLatin1Char(':')), 0, Qt::AlignLeading);
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("bluetoothDevices"));
        list->setMaximumHeight(200);
        list->setIconSize(QSize(18, 18));
        const QString chosen = c->bluetoothPrinterAddress();
        for (const BluetoothDevice& d : c->bluetoothDevices()) {
            // The empty check comes first: with no chosen printer, a device whose own address is
            // empty would otherwise match and be marked.
            const bool isChosen = !chosen.isEmpty() && d.address == chosen;
            // Each item has two lines, name over address; a device without a name shows text 457
            // on the first line, so the address stays on the second.
            auto* item = new QListWidgetItem(
                AppIcons::icon(isChosen ? AppIcon::CheckCircle : AppIcon::Devices, isChosen ? KitPalette::green : KitPalette::navy, 18),
                (d.name.isEmpty() ? txt("457") : d.name) + QLatin1Char('\n') + d.address);
            if (isChosen) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setForeground(KitPalette::green);
            }
            list->addItem(item);
        }
        // The click handler keeps its own copy of the list, so a row still means the device drawn
        // there if the controller's list changes later: a click on row 2 connects devices.at(2) of
        // this copy.
        const QList<BluetoothDevice> devices = c->bluetoothDevices();
        QObject::connect(list, &QListWidget::itemClicked, list, [p, list, devices, chosen](QListWidgetItem* item) {
            const int row = list->row(item);
            if (!p || row < 0 || row >= devices.size()) return;
            // The chosen printer's row does nothing, connected or not.
            if (!chosen.isEmpty() && devices.at(row).address == chosen) return;
            p->connectToBluetoothPrinter(devices.at(row));
        });
        col->addWidget(list);
    }
    return card;
}

}  // namespace BluetoothCard

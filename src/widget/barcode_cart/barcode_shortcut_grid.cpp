#include "widget/barcode_cart/barcode_shortcut_grid.h"

#include "controller/sales/payment_options.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>

namespace BarcodeShortcutGrid {

const QList<Shortcut>& shortcuts() {
    static const QList<Shortcut> table{
        {"أعلى", "Up", "↑", "Up"},      {"أسفل", "Down", "↓", "Down"}, {"كمية", "Qty", "F11", "Qty"},
        {"سعر", "Price", "F12", "Price"}, {"حذف", "Del", "Del", "Del"},  {"عودة", "Back", "Esc", "Back"},
        {"حفظ", "Save", "Enter", "Save"},
    };
    return table;
}

QGridLayout* shortcutGrid(QObject* context, const QString& namePrefix, const QList<std::function<void()>>& acts,
                          const MakeButton& make, const std::function<void()>& after) {
    auto* grid = new QGridLayout;
    const QList<Shortcut>& table = shortcuts();
    const int count = int(qMin(table.size(), acts.size()));
    for (int i = 0; i < count; ++i) {
        const Shortcut& s = table.at(i);
        QPushButton* b = make(s, namePrefix + QString::fromLatin1(s.name), i);
        const std::function<void()> act = acts.at(i);
        QObject::connect(b, &QPushButton::clicked, context, [act, after] {
            act();
            if (after) after();
        });
        if (i == count - 1)
            grid->addWidget(b, i / 2, 0, 1, 2);
        else
            grid->addWidget(b, i / 2, i % 2);
    }
    return grid;
}

QWidget* keypadGrid(QObject* context, const QString& namePrefix, const std::function<void(const QString&)>& onKey,
                    const QString& pointStyle) {
    // A calculator's order (7 8 9 / 4 5 6 / 1 2 3) in both reading directions.
    auto* host = new QWidget;
    host->setLayoutDirection(Qt::LeftToRight);
    auto* pad = new QGridLayout(host);
    pad->setContentsMargins(0, 0, 0, 0);
    const QStringList keys = PaymentOptions::keypadKeys();
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.at(i);
        auto* b = new QPushButton;
        b->setObjectName(namePrefix + QStringLiteral("Key_") + key);
        if (key == PaymentOptions::kBackspace)
            b->setIcon(AppIcons::icon(AppIcon::ArrowBack, KitPalette::darkNavy, 18));
        else
            b->setText(key);
        if (key == QLatin1String(".") && !pointStyle.isEmpty()) b->setStyleSheet(pointStyle);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(40);
        QObject::connect(b, &QPushButton::clicked, context, [onKey, key] { onKey(key); });
        pad->addWidget(b, i / 3, i % 3);
    }
    return host;
}

QPushButton* deleteAllButton(const QString& namePrefix) {
    auto* b = new QPushButton;
    b->setObjectName(namePrefix + QStringLiteral("DeleteAll"));
    b->setIcon(AppIcons::icon(AppIcon::Delete, KitPalette::red, 18));
    b->setToolTip(txt("251"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* keypadToggleButton(const QString& namePrefix) {
    auto* b = new QPushButton;
    b->setObjectName(namePrefix + QStringLiteral("KeypadToggle"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void connectClicked(QPushButton* button, QObject* context, std::function<void()> act) {
    QObject::connect(button, &QPushButton::clicked, context, std::move(act));
}

}  // namespace BarcodeShortcutGrid

QWidget* BarcodeShortcutGrid::shrinkable(QWidget* pane) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(pane->objectName().isEmpty() ? QStringLiteral("barcodePaneScroll") : pane->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(pane);
    scroll->viewport()->setAutoFillBackground(false);
    pane->setAutoFillBackground(false);
    return scroll;
}

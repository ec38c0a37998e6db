/*
 * Builds a centred placeholder from a logo, a title and a short coloured bar, for use inside a
 * page or in a dialog. The dialog form puts the same panel into the shared dialog frame and hides
 * the frame's save button, as there is nothing to save.
 */
#include "widget/warehouse/warehouse_pending_panel.h"

#include "widget/general/kit_palette.h"
#include "widget/general/navo_logo_mark.h"
#include "widget/warehouse/warehouse_dialog_shell.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WarehousePendingPanel::WarehousePendingPanel(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("warehousePendingPanel"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#warehousePendingPanel { background: %1; border-radius: 12px; }")
                      .arg(KitPalette::cream.name()));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 24, 24, 24);
    col->setSpacing(14);
    // With the stretch of 3 at the end this places the content a little above the middle: of 100
    // spare pixels 40 go above and 60 below.
    col->addStretch(2);
    auto* mark = new NavoLogoMark(72, this);
    mark->setOpacity(0.22);
    col->addWidget(mark, 0, Qt::AlignHCenter);
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("placeholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 22px; font-weight: bold; background: transparent;")
                             .arg(KitPalette::darkNavy.name()));
    col->addWidget(label);
    auto* accent = new QWidget(this);
    accent->setFixedSize(48, 3);
    accent->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(KitPalette::gold.name()));
    col->addWidget(accent, 0, Qt::AlignHCenter);
    col->addStretch(3);
}

void WarehousePendingPanel::openDialog(const QString& title, QWidget* from) {
    auto* d = new WarehouseDialogShell(QStringLiteral("info"), title, QString(), from);
    d->setObjectName(QStringLiteral("warehousePendingDialog"));
    d->saveButton()->hide();
    auto* panel = new WarehousePendingPanel(title, d);
    panel->setMinimumHeight(260);
    d->body()->addWidget(panel);
    // open() returns at once, so the caller carries on while the dialog is showing.
    d->open();
}

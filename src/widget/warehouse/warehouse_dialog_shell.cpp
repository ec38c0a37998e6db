/*
 * Lays out the common frame of the warehouse dialogs: a 600 pixel wide panel with an icon and
 * title on top, a scrolling body, and a row with cancel and save. A derived dialog adds its
 * widgets to body() and connects saveButton() itself, as only cancel is wired here. Each resize
 * ties the panel's greatest height to the dialog's, so a long body scrolls inside it.
 */
#include "widget/warehouse/warehouse_dialog_shell.h"

#include "core/localization/my_translation.h"
#include "widget/general/card_dialog.h"
#include "widget/general/dialog_host.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

WarehouseDialogShell::WarehouseDialogShell(const QString& glyphName, const QString& title, const QString& saveText,
                                           QWidget* from)
    : QDialog(dialogHost(from), Qt::Dialog | Qt::FramelessWindowHint) {
    m_panel = layCardDialog(this, from, QStringLiteral("warehouseDialogPanel"));
    m_panel->setFixedWidth(600);

    auto* col = paddedColumn(m_panel, {20, 18, 20, 18}, 12);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(m_panel);
    icon->setPixmap(WarehouseIconFont::pixmap(glyphName, KitPalette::navy, 24));
    auto* caption = new QLabel(title, m_panel);
    caption->setStyleSheet(QStringLiteral("color: %1; font-size: 17px; font-weight: bold;").arg(KitPalette::navy.name()));
    header->addWidget(icon);
    header->addWidget(caption, 1);
    col->addLayout(header);

    // The body grows with its content up to the panel's limit; only what
    // does not fit scrolls.
    auto* scroll = new FittingScrollArea(m_panel);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("warehouseDialogBody"));
    scroll->viewport()->setObjectName(QStringLiteral("warehouseDialogViewport"));
    // The rules name the two objects so that the white background does not spread to the fields
    // and buttons placed in the body.
    scroll->setStyleSheet(QStringLiteral("QWidget#warehouseDialogViewport, QWidget#warehouseDialogBody { background: white; }"));
    m_body = paddedColumn(content, 0, 10);
    // The scroll area takes ownership of the content here, which is why it is created without a
    // parent.
    scroll->setWidget(content);
    col->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(txt("141"), m_panel);
    cancel->setObjectName(QStringLiteral("warehouseDialogCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_save = new QPushButton(WarehouseIconFont::pixmap(QStringLiteral("save"), Qt::white, 16), saveText, m_panel);
    m_save->setObjectName(QStringLiteral("warehouseDialogSave"));
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 18px; }")
                              .arg(KitPalette::navy.name()));
    buttons->addWidget(cancel);
    buttons->addWidget(m_save);
    col->addLayout(buttons);
}

void WarehouseDialogShell::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // At a dialog height of 800 the panel may reach 680.
    m_panel->setMaximumHeight(int(height() * 0.85));
}

void WarehouseDialogShell::paintEvent(QPaintEvent*) {
    // A top-level window gets no shade; only as a child of another widget does the dialog fill the
    // area it covers.
    if (isWindow()) return;
    QPainter p(this);
    p.fillRect(rect(), KitPalette::shade);
}

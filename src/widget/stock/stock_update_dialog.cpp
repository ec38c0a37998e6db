/*
 * Builds the update dialog for one stock row from top to bottom and wires it to the controller.
 * The constructor takes the starting values from the controller; from then on edits, the chosen
 * reason and both buttons go to it. The dialog does not close itself: cancel and confirm only call
 * the controller.
 */
#include "widget/stock/stock_update_dialog.h"

#include "controller/stock/stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_view_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

StockUpdateDialog::StockUpdateDialog(StockViewController* controller, QWidget* parent)
    : StockChangeDialog(parent), m_c(controller) {
    setObjectName(QStringLiteral("StockUpdateDialog"));
    QVBoxLayout* col = StockViewParts::dialogColumn(this, QStringLiteral("stockUpdatePanel"));
    col->addWidget(StockViewParts::dialogTitle(txt("1360"), QStringLiteral("stockUpdateTitle")));

    // A copy for display. Without a controller or a record, an empty StockModel stands in, so the
    // info lines below can be filled without further checks.
    const StockModel record = controller && controller->updateDialogRecord() ? *controller->updateDialogRecord() : StockModel{};
    col->addWidget(StockViewParts::dialogInfo(QStringLiteral("stockUpdateInfo"),
                                              {{txt("961"), record.itemName()},
                                               {txt("1384"), JsonRead::realText(record.quantity)},
                                               {txt("197"), record.unitName}}));

    col->addWidget(StockViewParts::fieldLabel(txt("1385")));
    // makeQuantityField also sets m_quantity, which followFields connects further down.
    col->addWidget(makeQuantityField(controller, QStringLiteral("stockNewQuantity")));

    col->addWidget(StockViewParts::fieldLabel(txt("1386")));
    m_choice = new QComboBox;
    m_choice->setObjectName(QStringLiteral("stockReason"));
    for (const StockViewController::Reason& r : StockViewController::manualReasons(false))
        m_choice->addItem(txt(r.textKey), r.key);
    // Runs after the entries are added, as findData searches them. A reason that is not in the
    // list gives -1, which leaves the box with no selection.
    if (controller) m_choice->setCurrentIndex(m_choice->findData(controller->selectedReason()));
    col->addWidget(m_choice);

    col->addWidget(StockViewParts::fieldLabel(txt("300")));
    m_notes = StockViewParts::notesField(QStringLiteral("stockNotes"));
    col->addWidget(m_notes);

    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("stockUpdateCancel"));
    m_confirm = new QPushButton(txt("775"));
    m_confirm->setObjectName(QStringLiteral("stockUpdateButton"));
    col->addLayout(StockViewParts::dialogButtons(m_cancel, m_confirm, KitPalette::navy));

    // Without a controller the dialog is still fully drawn, but nothing is connected and the
    // buttons have no effect.
    if (!controller) return;
    followFields(controller);
    // activated reports the user's picks only, so the preselection above is not written back. With
    // the controller as context, the connection ends when the controller is destroyed.
    connect(m_choice, &QComboBox::activated, controller, [this](int i) {
        if (m_c) m_c->setSelectedReason(m_choice->itemData(i).toString());
    });
    connect(m_cancel, &QPushButton::clicked, controller, [c = m_c] { if (c) c->closeUpdateDialog(); });
    connect(m_confirm, &QPushButton::clicked, controller, [c = m_c] { if (c) c->submitUpdateDialog(); });
}

#include "widget/stock/stock_update_dialog.h"

#include "controller/local_controller/stock/local_stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/model/json_read.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_view_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

StockUpdateDialog::StockUpdateDialog(LocalStockViewControllerImp* controller, QWidget* parent)
    : QDialog(parent), m_c(controller) {
    setObjectName(QStringLiteral("StockUpdateDialog"));
    QVBoxLayout* col = StockViewParts::dialogColumn(this, QStringLiteral("stockUpdatePanel"));
    col->addWidget(StockViewParts::dialogTitle(txt("1360"), QStringLiteral("stockUpdateTitle")));

    const StockModel record = controller && controller->dialogRecord() ? *controller->dialogRecord() : StockModel{};
    col->addWidget(StockViewParts::dialogInfo(QStringLiteral("stockUpdateInfo"),
                                              {{txt("961"), record.itemName()},
                                               {txt("1384"), JsonRead::realText(record.quantity)},
                                               {txt("197"), record.unitName}}));

    col->addWidget(StockViewParts::fieldLabel(txt("1385")));
    m_quantity = new QLineEdit(controller ? controller->quantityController.text() : QString());
    m_quantity->setObjectName(QStringLiteral("stockNewQuantity"));
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_quantity->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(m_quantity);

    col->addWidget(StockViewParts::fieldLabel(txt("1386")));
    m_reason = new QComboBox;
    m_reason->setObjectName(QStringLiteral("stockReason"));
    for (const LocalStockViewControllerImp::Reason& r : LocalStockViewControllerImp::_getReasons())
        m_reason->addItem(txt(r.textKey), r.key);
    if (controller) m_reason->setCurrentIndex(m_reason->findData(controller->chosenReason()));
    col->addWidget(m_reason);

    col->addWidget(StockViewParts::fieldLabel(txt("300")));
    m_notes = StockViewParts::notesField(QStringLiteral("stockNotes"));
    col->addWidget(m_notes);

    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("stockUpdateCancel"));
    m_update = new QPushButton(txt("775"));
    m_update->setObjectName(QStringLiteral("stockUpdateButton"));
    col->addLayout(StockViewParts::dialogButtons(m_cancel, m_update, KitPalette::navy));

    if (!controller) return;
    connect(m_quantity, &QLineEdit::textChanged, controller,
            [c = m_c](const QString& t) { if (c) c->quantityController.setText(t); });
    connect(m_notes, &QPlainTextEdit::textChanged, controller, [this] {
        if (m_c) m_c->notesController.setText(m_notes->toPlainText());
    });
    connect(m_reason, &QComboBox::activated, controller, [this](int i) {
        if (m_c) m_c->setChosenReason(m_reason->itemData(i).toString());
    });
    connect(m_cancel, &QPushButton::clicked, controller, [c = m_c] { if (c) c->closeUpdateDialog(); });
    connect(m_update, &QPushButton::clicked, controller, [c = m_c] { if (c) c->submitUpdateDialog(); });
}

#include "widget/stock/stock_update_dialog.h"

#include "controller/local_controller/stock/local_stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/model/json_read.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* stockDialogInfoLine(const QString& label, const QString& value, bool bold) {
    auto* l = new QLabel(label + QStringLiteral(" : ") + value);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(bold ? QStringLiteral("font-weight: bold; background: transparent;")
                          : QStringLiteral("background: transparent;"));
    return l;
}

QLabel* stockDialogFieldLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::darkNavy.name()));
    return l;
}

}  // namespace

StockUpdateDialog::StockUpdateDialog(LocalStockViewControllerImp* controller, QWidget* parent)
    : QDialog(parent), m_c(controller) {
    setObjectName(QStringLiteral("StockUpdateDialog"));
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("stockUpdatePanel"));
    panel->setMinimumWidth(420);
    panel->setStyleSheet(QStringLiteral("QFrame#stockUpdatePanel { background: white; border-radius: 14px; }"));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(20, 18, 20, 18);
    col->setSpacing(10);

    auto* title = new QLabel(txt("1360"));
    title->setObjectName(QStringLiteral("stockUpdateTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(title);

    const StockModel record = controller && controller->dialogRecord() ? *controller->dialogRecord() : StockModel{};
    auto* info = new QFrame;
    info->setObjectName(QStringLiteral("stockUpdateInfo"));
    info->setStyleSheet(QStringLiteral("QFrame#stockUpdateInfo { background: %1; border-radius: 8px; }")
                            .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.06))));
    auto* infoCol = new QVBoxLayout(info);
    infoCol->addWidget(stockDialogInfoLine(txt("961"), record.itemName(), true));
    infoCol->addWidget(stockDialogInfoLine(txt("1384"), JsonRead::realText(record.quantity), false));
    infoCol->addWidget(stockDialogInfoLine(txt("197"), record.unitName, false));
    col->addWidget(info);

    col->addWidget(stockDialogFieldLabel(txt("1385")));
    m_quantity = new QLineEdit(controller ? controller->quantityController.text() : QString());
    m_quantity->setObjectName(QStringLiteral("stockNewQuantity"));
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_quantity->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(m_quantity);

    col->addWidget(stockDialogFieldLabel(txt("1386")));
    m_reason = new QComboBox;
    m_reason->setObjectName(QStringLiteral("stockReason"));
    for (const LocalStockViewControllerImp::Reason& r : LocalStockViewControllerImp::_getReasons())
        m_reason->addItem(txt(r.textKey), r.key);
    if (controller) m_reason->setCurrentIndex(m_reason->findData(controller->chosenReason()));
    col->addWidget(m_reason);

    col->addWidget(stockDialogFieldLabel(txt("300")));
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("stockNotes"));
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 3 + 16);
    col->addWidget(m_notes);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("stockUpdateCancel"));
    m_update = new QPushButton(txt("775"));
    m_update->setObjectName(QStringLiteral("stockUpdateButton"));
    m_update->setDefault(true);
    m_update->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 6px 18px; border-radius: 6px;")
                                .arg(KitPalette::navy.name()));
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_update);
    col->addLayout(buttons);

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

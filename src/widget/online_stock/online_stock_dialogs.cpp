#include "widget/online_stock/online_stock_dialogs.h"

#include "core/localization/my_translation.h"
#include "data/model/json_read.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLabel* onlineStockInfoLine(const QString& label, const QString& value, bool bold) {
    auto* l = new QLabel(label + QStringLiteral(" : ") + value);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(bold ? QStringLiteral("font-weight: bold; background: transparent;")
                          : QStringLiteral("background: transparent;"));
    return l;
}

QLabel* onlineStockFieldLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::darkNavy.name()));
    return l;
}

// The Arabic name whenever there is one, whatever the interface language.
QString arabicFirst(const std::optional<QString>& ar, const std::optional<QString>& en) {
    if (ar && !ar->isEmpty()) return *ar;
    return en.value_or(QString());
}

}  // namespace

OnlineStockChangeDialog::OnlineStockChangeDialog(Kind kind, OnlineStockViewControllerImp* controller, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_c(controller) {
    const bool update = kind == Kind::Update;
    setObjectName(update ? QStringLiteral("OnlineStockUpdateDialog") : QStringLiteral("OnlineStockTransferDialog"));
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("onlineStockPanel"));
    panel->setMinimumWidth(420);
    panel->setStyleSheet(QStringLiteral("QFrame#onlineStockPanel { background: white; border-radius: 14px; }"));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(20, 18, 20, 18);
    col->setSpacing(10);

    auto* title = new QLabel(txt(update ? "1360" : "1344"));
    title->setObjectName(QStringLiteral("onlineStockDialogTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(title);

    std::optional<StockModel> rec;
    if (controller) rec = update ? controller->updateDialogRecord() : controller->transferDialogRecord();
    const StockModel record = rec.value_or(StockModel{});
    auto* info = new QFrame;
    info->setObjectName(QStringLiteral("onlineStockInfo"));
    info->setStyleSheet(QStringLiteral("QFrame#onlineStockInfo { background: %1; border-radius: 8px; }")
                            .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.06))));
    auto* infoCol = new QVBoxLayout(info);
    if (update) {
        infoCol->addWidget(onlineStockInfoLine(txt("961"), record.itemName(), true));
        infoCol->addWidget(onlineStockInfoLine(txt("1384"), JsonRead::realText(record.quantity), false));
        infoCol->addWidget(onlineStockInfoLine(txt("95"), record.branchName(), false));
    } else {
        infoCol->addWidget(onlineStockInfoLine(txt("961"), arabicFirst(record.itemNameAr, record.itemNameEn), true));
        infoCol->addWidget(onlineStockInfoLine(txt("1379"), arabicFirst(record.branchNameAr, record.branchNameEn), false));
        infoCol->addWidget(onlineStockInfoLine(txt("1380"), JsonRead::realText(record.quantity), false));
    }
    col->addWidget(info);

    m_choice = new QComboBox;
    m_choice->setObjectName(update ? QStringLiteral("onlineStockReason") : QStringLiteral("onlineStockTarget"));
    if (update) {
        for (const OnlineStockViewControllerImp::Reason& r : OnlineStockViewControllerImp::_getReasons())
            m_choice->addItem(txt(r.textKey), r.key);
        if (controller) m_choice->setCurrentIndex(m_choice->findData(controller->selectedReason()));
    } else if (controller) {
        for (const BranchesModel& b : controller->transferTargets())
            m_choice->addItem(arabicFirst(b.nameAr, b.nameEn), b.id.value_or(QString()));
        m_choice->setCurrentIndex(-1);  // nothing chosen at first
    }

    m_quantity = new QLineEdit(controller ? controller->quantityController.text() : QString());
    m_quantity->setObjectName(QStringLiteral("onlineStockQuantity"));
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_quantity->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Digits with at most one point: no sign, no letters, nothing else.
    m_quantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), m_quantity));

    if (update) {
        col->addWidget(onlineStockFieldLabel(txt("1385")));
        col->addWidget(m_quantity);
        col->addWidget(onlineStockFieldLabel(txt("1386")));
        col->addWidget(m_choice);
    } else {
        col->addWidget(onlineStockFieldLabel(txt("1381")));
        col->addWidget(m_choice);
        col->addWidget(onlineStockFieldLabel(txt("1382")));
        col->addWidget(m_quantity);
    }

    col->addWidget(onlineStockFieldLabel(txt(update ? "300" : "513")));
    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("onlineStockNotes"));
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 3 + 16);
    col->addWidget(m_notes);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("onlineStockCancel"));
    m_confirm = new QPushButton(txt(update ? "775" : "1383"));
    m_confirm->setObjectName(QStringLiteral("onlineStockConfirm"));
    m_confirm->setDefault(true);
    m_confirm->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 6px 18px; border-radius: 6px;")
                                 .arg((update ? KitPalette::navy : KitPalette::gold).name()));
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    col->addLayout(buttons);

    if (!controller) return;
    connect(m_quantity, &QLineEdit::textChanged, controller,
            [c = m_c](const QString& t) { if (c) c->quantityController.setText(t); });
    connect(m_notes, &QPlainTextEdit::textChanged, controller, [this] {
        if (m_c) m_c->notesController.setText(m_notes->toPlainText());
    });
    connect(m_choice, &QComboBox::activated, controller, [this, update](int i) {
        if (!m_c) return;
        const QString v = m_choice->itemData(i).toString();
        if (update) m_c->setSelectedReason(v);
        else m_c->setTargetBranchId(v);
    });
    connect(m_cancel, &QPushButton::clicked, controller, [c = m_c, update] {
        if (!c) return;
        if (update) c->closeUpdateDialog();
        else c->closeTransferDialog();
    });
    connect(m_confirm, &QPushButton::clicked, controller, [c = m_c, update] {
        if (!c) return;
        if (update) c->submitUpdateDialog();
        else c->submitTransferDialog();
    });
}

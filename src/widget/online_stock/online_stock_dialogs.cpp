/*
 * Builds one dialog in two forms, a stock update or a transfer, chosen by Kind in the constructor.
 * The record shown is read from the controller once, while the widgets are made. After that, data
 * runs the other way: choices and button clicks are passed to the controller, which submits or
 * closes. Nothing here closes the dialog itself.
 */
#include "widget/online_stock/online_stock_dialogs.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/kit_palette.h"
#include "widget/stock/stock_view_parts.h"
#include "widget/general/number_field.h"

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

// The Arabic name whenever there is one, whatever the interface language.
QString arabicFirst(const std::optional<QString>& ar, const std::optional<QString>& en) {
    // An empty Arabic name counts as missing: "" with "Rice" gives "Rice", and two missing names
    // give an empty string.
    if (ar && !ar->isEmpty()) return *ar;
    return en.value_or(QString());
}

}  // namespace

OnlineStockChangeDialog::OnlineStockChangeDialog(Kind kind, StockViewController* controller, QWidget* parent)
    : StockChangeDialog(parent), m_kind(kind), m_c(controller) {
    const bool update = kind == Kind::Update;
    setObjectName(update ? QStringLiteral("OnlineStockUpdateDialog") : QStringLiteral("OnlineStockTransferDialog"));
    QVBoxLayout* col = StockViewParts::dialogColumn(this, QStringLiteral("onlineStockPanel"));
    col->addWidget(StockViewParts::dialogTitle(txt(update ? "1360" : "1344"), QStringLiteral("onlineStockDialogTitle")));

    // Without a controller or a record, a default StockModel stands in, so the info rows are still
    // built.
    std::optional<StockModel> rec;
    if (controller) rec = update ? controller->updateDialogRecord() : controller->transferDialogRecord();
    const StockModel record = rec.value_or(StockModel{});
    const QString quantity = JsonRead::realText(record.quantity);
    col->addWidget(StockViewParts::dialogInfo(
        QStringLiteral("onlineStockInfo"),
        update ? QList<std::pair<QString, QString>>{{txt("961"), record.itemName()},
                                                    {txt("1384"), quantity},
                                                    {txt("95"), record.branchName()}}
               : QList<std::pair<QString, QString>>{{txt("961"), arabicFirst(record.itemNameAr, record.itemNameEn)},
                                                    {txt("1379"), arabicFirst(record.branchNameAr, record.branchNameEn)},
                                                    {txt("1380"), quantity}}));

    // One box serves both kinds, holding reason keys for an update and branch ids for a transfer;
    // the visible text is the translated or Arabic-first name.
    m_choice = new QComboBox;
    m_choice->setObjectName(update ? QStringLiteral("onlineStockReason") : QStringLiteral("onlineStockTarget"));
    if (update) {
        for (const StockViewController::Reason& r : StockViewController::manualReasons(true))
            m_choice->addItem(txt(r.textKey), r.key);
        // findData gives -1 for a key that is not in the list, which leaves the box with nothing
        // selected.
        if (controller) m_choice->setCurrentIndex(m_choice->findData(controller->selectedReason()));
    } else if (controller) {
        for (const BranchesModel& b : controller->transferTargets())
            m_choice->addItem(arabicFirst(b.nameAr, b.nameEn), b.id.value_or(QString()));
        // QComboBox makes the first added item current by itself; without this a branch would look
        // chosen though the controller was not told of one.
        m_choice->setCurrentIndex(-1);  // nothing chosen at first
    }

    // Has to come before the validator and the layout code, which both use m_quantity.
    makeQuantityField(controller, QStringLiteral("onlineStockQuantity"));
    // Digits with at most one point: no sign, no letters, nothing else.
    m_quantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), m_quantity));
    NumberField::mark(m_quantity);

    if (update) {
        col->addWidget(StockViewParts::fieldLabel(txt("1385")));
        col->addWidget(m_quantity);
        col->addWidget(StockViewParts::fieldLabel(txt("1386")));
        col->addWidget(m_choice);
    } else {
        col->addWidget(StockViewParts::fieldLabel(txt("1381")));
        col->addWidget(m_choice);
        col->addWidget(StockViewParts::fieldLabel(txt("1382")));
        col->addWidget(m_quantity);
    }

    col->addWidget(StockViewParts::fieldLabel(txt(update ? "300" : "513")));
    m_notes = StockViewParts::notesField(QStringLiteral("onlineStockNotes"));
    col->addWidget(m_notes);

    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("onlineStockCancel"));
    m_confirm = new QPushButton(txt(update ? "775" : "1383"));
    m_confirm->setObjectName(QStringLiteral("onlineStockConfirm"));
    col->addLayout(StockViewParts::dialogButtons(m_cancel, m_confirm, update ? KitPalette::navy : KitPalette::gold));

    // With no controller the dialog is drawn in full, but its fields and buttons are connected to
    // nothing here.
    if (!controller) return;
    followFields(controller);
    // activated fires on the user's choice and not on setCurrentIndex, so the preselection above
    // is not written back to the controller.
    connect(m_choice, &QComboBox::activated, controller, [this, update](int i) {
        if (!m_c) return;
        const QString v = m_choice->itemData(i).toString();
        if (update) m_c->setSelectedReason(v);
        else m_c->setTargetBranchId(v);
    });
    // The handler holds its own copy of the guarded pointer instead of the dialog, so it needs
    // nothing from the dialog once the controller has closed it.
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

/*
 * Shows the movements of one cash box or bank, with the record's card, the statistics and the date
 * filter stacked above the table. The build methods create the widgets that refresh and
 * followPrinting write to, so they must run before the first refresh. Picked dates go to the
 * controller and come back as text in the read-only fields. The table model gets a row count and a
 * function that reads a single row from the controller.
 */
#include "widget/treasury/cash_movements_page.h"

#include "core/functions/app_clock.h"

#include "controller/treasury/cash_movements_controller.h"
#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_page_frame.h"
#include "core/functions/money.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool movementsTreasury(const CashMovementsController* c) { return !c || c->kind() == CashKind::Treasury; }

// The name goes into the style selector, so giving the card another object name afterwards would
// lose its border and white ground. WA_StyledBackground makes a plain QWidget paint what the sheet
// describes.
QWidget* movementsCard(const QString& objectName) {
    auto* card = new QWidget;
    card->setObjectName(objectName);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; border: 1px solid %2; border-radius: 10px; }")
                            .arg(objectName, KitPalette::line.name()));
    return card;
}

}  // namespace

CashMovementsPage::CashMovementsPage(CashMovementsController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    const bool treasury = movementsTreasury(controller);
    m_list = new CustomTableViewScreen({.showSearch = false, .showAddButton = false,
                                        .columns = CashMovementsTableModel::headers()});
    m_model = new CashMovementsTableModel(m_list->table());
    m_list->table()->showModel(m_model);
    if (controller) m_model->setShowsReferenceNumbers(controller->showsReferenceNumbers());
    m_view = new HandlingDataView(m_list);
    m_list->setMinimumHeight(320);

    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 10, 14);
    col->addWidget(buildInfoCard());
    col->addWidget(buildStatistics());
    col->addWidget(buildFilter());
    col->addWidget(m_view, 1);

    const MainLayoutArgs args{.showBackButton = true, .title = treasury ? QStringLiteral("2139") : QStringLiteral("2001")};
    fillWithSystemLayout(this, content, args, controller && controller->showsReferenceNumbers());
    if (m_c) {
        // Printing has a signal of its own, so its start and end restyle the button without
        // setting the table's movements again.
        connect(m_c, &Controller::changed, this, &CashMovementsPage::refresh);
        connect(m_c, &CashMovementsController::printingChanged, this, &CashMovementsPage::followPrinting);
    }
    refresh();
}

QWidget* CashMovementsPage::buildInfoCard() {
    const bool treasury = movementsTreasury(m_c);
    // The record is read once, while the card is built; without a controller an empty map takes
    // its place. refresh does not write to this card.
    const QVariantMap record = m_c ? m_c->record() : QVariantMap();
    auto* card = movementsCard(QStringLiteral("cashInfoCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::icon(treasury ? AppIcon::Wallet : AppIcon::Bank, KitPalette::navy).pixmap(32, 32));
    row->addWidget(icon);
    auto* lines = new QVBoxLayout;
    // Bank records keep their names under bank_name_ar and bank_name_en, so those keys are passed;
    // for a cash box translateName's default keys apply.
    const QString name = treasury ? translateName(record)
                                  : translateName(record, QStringLiteral("bank_name_ar"), QStringLiteral("bank_name_en"));
    auto* nameLabel = new QLabel(name.isEmpty() ? QStringLiteral("-") : name);
    nameLabel->setObjectName(QStringLiteral("cashRecordName"));
    nameLabel->setStyleSheet(QStringLiteral("font-size: 17pt; font-weight: bold;"));
    lines->addWidget(nameLabel);
    if (!treasury) {
        const QString number = record.value(QStringLiteral("account_number")).toString();
        lines->addWidget(new QLabel(txt("2081") + QStringLiteral(": ") + (number.isEmpty() ? QStringLiteral("-") : number)));
    }
    const double balance = JsonRead::safeDouble(record.value(QStringLiteral("current_balance")));
    m_balance = new QLabel(txt("2099") + QStringLiteral(": ") + Money::text(balance));
    m_balance->setObjectName(QStringLiteral("cashRecordBalance"));
    m_balance->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: %1;").arg(CashTexts::signColour(balance).name()));
    lines->addWidget(m_balance);
    row->addLayout(lines, 1);
    m_print = new QToolButton;
    m_print->setObjectName(QStringLiteral("cashPrint"));
    m_print->setFixedSize(38, 38);
    m_print->setIcon(AppIcons::icon(AppIcon::Print, Qt::white));
    m_print->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 8px; }").arg(KitPalette::darkNavy.name()));
    // The isPrinting check stops a click from starting a second print run while one is still
    // going.
    connect(m_print, &QToolButton::clicked, this, [c = m_c] {
        if (c && !c->isPrinting()) c->printTransactions();
    });
    row->addWidget(m_print);
    return card;
}

// Creates four cards with empty values and remembers their labels by position. refresh fills them
// by the same positions, so the order here and the list there must agree: 0 money in, 1 money out,
// 2 net, 3 count.
QWidget* CashMovementsPage::buildStatistics() {
    const bool treasury = movementsTreasury(m_c);
    m_statsRow = new QWidget;
    QHBoxLayout* row = paddedRow(m_statsRow, 0, 10);
    const QStringList labels{txt(treasury ? "2140" : "2072"), txt(treasury ? "2141" : "2073"), txt("2100"), txt("2101")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* card = movementsCard(QStringLiteral("cashStat%1").arg(i));
        auto* col = new QVBoxLayout(card);
        col->setContentsMargins(12, 10, 12, 10);
        auto* label = new QLabel(labels.at(i));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("font-size: 11pt; color: %1;").arg(CashTexts::kGrey.name()));
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("cashStatValue%1").arg(i));
        col->addWidget(label);
        col->addWidget(value);
        m_statLabels.append(label);
        m_statValues.append(value);
        row->addWidget(card, 1);
    }
    return m_statsRow;
}

// The field is read-only, so the user can set a date only through the picker behind the calendar
// icon. The picked day goes to the controller and not into the field; the text arrives through the
// connections made in buildFilter.
QLineEdit* CashMovementsPage::dateField(const QString& label, bool from, QWidget* host) {
    auto* field = new QLineEdit(host);
    field->setReadOnly(true);
    field->setPlaceholderText(label);
    field->setAccessibleName(label);
    field->setMinimumHeight(40);
    QAction* pick = field->addAction(AppIcons::icon(AppIcon::Calendar, KitPalette::navy), QLineEdit::TrailingPosition);
    connect(pick, &QAction::triggered, this, [this, field, from] {
        if (!m_c) return;
        // The present bound is read at each click, so the picker gets the latest choice, or a null
        // QDate when no bound is set. The days offered run from the start of 2000 to today.
        const std::optional<QDate> current = from ? m_c->fromDate() : m_c->toDate();
        openDayPicker(field, {}, QDate(2000, 1, 1), AppClock::today(), current.value_or(QDate()), this,
                      [this, from](const QDate& d) {
                          // Checked again because the controller may have gone while the picker
                          // was open.
                          if (!m_c) return;
                          // applyDateFilter takes both bounds, so the one not picked is passed on
                          // unchanged: with a range from the 3rd to the 10th, picking the 5th in
                          // the from field applies the 5th to the 10th.
                          if (from)
                              m_c->applyDateFilter(d, m_c->toDate());
                          else
                              m_c->applyDateFilter(m_c->fromDate(), d);
                      });
    });
    return field;
}

QWidget* CashMovementsPage::buildFilter() {
    const bool treasury = movementsTreasury(m_c);
    auto* card = movementsCard(QStringLiteral("cashDateFilter"));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(12, 10, 12, 10);
    auto* title = new QLabel(txt(treasury ? "2142" : "2102"));
    title->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; border-left: 3px solid %1; padding-left: 6px;")
                             .arg(KitPalette::gold.name()));
    col->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    m_fromField = dateField(txt(treasury ? "271" : "1313"), true, card);
    m_fromField->setObjectName(QStringLiteral("cashFromDate"));
    m_toField = dateField(txt(treasury ? "272" : "1315"), false, card);
    m_toField->setObjectName(QStringLiteral("cashToDate"));
    m_clear = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::navy), txt("318"));
    m_clear->setObjectName(QStringLiteral("cashClearDates"));
    connect(m_clear, &QPushButton::clicked, this, [c = m_c] {
        if (c) c->clearFilters();
    });
    row->addWidget(m_fromField, 1);
    row->addWidget(m_toField, 1);
    row->addWidget(m_clear);
    col->addLayout(row);
    if (m_c) {
        // The text flows from the controller to the fields and not back, so whatever changes the
        // controller's date texts shows up here, whether a day was picked or not.
        connect(&m_c->fromDateController, &TextEditingController::textChanged, m_fromField, &QLineEdit::setText);
        connect(&m_c->toDateController, &TextEditingController::textChanged, m_toField, &QLineEdit::setText);
    }
    return card;
}

// Reads the texts back from the labels, so it gives what the last refresh wrote. Without
// statistics the list is empty, even though the four labels exist.
QStringList CashMovementsPage::statisticValues() const {
    if (!m_c || !m_c->statistics()) return {};
    QStringList out;
    for (QLabel* l : m_statValues) out.append(l->text());
    return out;
}

QStringList CashMovementsPage::statisticLabels() const {
    QStringList out;
    for (QLabel* l : m_statLabels) out.append(l->text());
    return out;
}

void CashMovementsPage::followPrinting(bool printing) {
    m_print->setEnabled(!printing);
    // A QToolButton in its default style shows its text only when it has no icon, so the icon is
    // removed to let the ellipsis appear and is put back when printing ends.
    m_print->setIcon(printing ? QIcon() : AppIcons::icon(AppIcon::Print, Qt::white));
    m_print->setText(printing ? QStringLiteral("…") : QString());
}

void CashMovementsPage::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest());
    // The row function is handed to the model and used after this call, so it captures a guarded
    // pointer; once the controller is gone, a row reads as an empty CashMovementRow.
    QPointer<CashMovementsController> c(m_c);
    m_model->setMovements(int(m_c->shownCount()), [c](int row) { return c ? c->shownAt(row) : CashMovementRow{}; });
    const std::optional<CashMovementStatistics>& s = m_c->statistics();
    // The whole row is hidden while there are no statistics, so cards without values are not seen.
    m_statsRow->setVisible(s.has_value());
    if (s) {
        // Same order as the labels made in buildStatistics. The net value is coloured by its sign,
        // and the count is a plain number that does not go through Money::text.
        const QList<std::pair<QString, QColor>> values{{Money::text(s->totalIn), CashTexts::kGreen},
                                                       {Money::text(s->totalOut), CashTexts::kRed},
                                                       {Money::text(s->netBalance), CashTexts::signColour(s->netBalance)},
                                                       {QString::number(s->transactionCount), CashTexts::kNavy}};
        for (int i = 0; i < values.size(); ++i) {
            m_statValues.at(i)->setText(values.at(i).first);
            m_statValues.at(i)->setStyleSheet(
                QStringLiteral("font-size: 18pt; font-weight: bold; color: %1;").arg(values.at(i).second.name()));
        }
    }
}

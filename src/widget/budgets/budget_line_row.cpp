/*
 * Shows one budget line as a row of editors and passes each edit to the form controller under the
 * row's index. The constructor fills the lists and texts from the line and then calls refresh() to
 * select the account and center. The index is fixed for the life of the row, so after lines are
 * added before it or removed the rows have to be built anew. Only user actions are listened to,
 * which keeps refresh() from writing back what it has just read.
 */
#include "widget/budgets/budget_line_row.h"

#include "controller/local_controller/budgets/budget_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget* labelledLineField(const QString& label, QWidget* field) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("color: #5A6B85; font-size: 11px;"));
    v->addWidget(caption);
    v->addWidget(field);
    return box;
}

}  // namespace

// The controller must not be null, as its lines are read at once. An index outside the list gives
// a default line, so the row still builds with the default period and amount.
BudgetLineRow::BudgetLineRow(BudgetFormController* controller, int index, QWidget* parent)
    : QFrame(parent), m_c(controller), m_index(index) {
    setObjectName(QStringLiteral("budgetLineRow"));
    setStyleSheet(QStringLiteral("#budgetLineRow { border: 1px solid #E3E9F2; border-radius: 8px; background: #FAFCFF; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    const BudgetLineModel line = controller->lines().value(index);
    QPointer<BudgetFormController> guard(controller);

    m_number = new QLabel(QString::number(index + 1));
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setFixedSize(26, 26);
    m_number->setStyleSheet(QStringLiteral("background: #1F3A6E; color: white; border-radius: 4px; font-weight: bold;"));
    row->addWidget(m_number);

    m_account = new QComboBox;
    m_account->setObjectName(QStringLiteral("budgetLineAccount"));
    // The id travels as item data and is what refresh() searches for. An account without an id
    // gets an invalid value, which the handler below turns into no account.
    for (const AccountModel& a : controller->accounts())
        m_account->addItem(a.code.value_or(QString()) + QStringLiteral(" - ") + a.nameAr.value_or(QString()),
                           a.id ? QVariant(*a.id) : QVariant());
    m_account->setPlaceholderText(translateDatabase("الحساب", "Account"));
    row->addWidget(labelledLineField(translateDatabase("الحساب", "Account"), m_account), 2);

    m_center = new QComboBox;
    m_center->setObjectName(QStringLiteral("budgetLineCenter"));
    // "None" has to stay the first entry, because refresh() falls back to position 0 for a line
    // without a center.
    m_center->addItem(translateDatabase("بدون", "None"), QVariant());
    for (const CostCenterModel& cc : controller->costCenters()) m_center->addItem(cc.name_ar, cc.id ? QVariant(*cc.id) : QVariant());
    row->addWidget(labelledLineField(translateDatabase("المركز", "Cost Center"), m_center), 1);

    // Period and amount are filled here and not in refresh(), so a refresh does not disturb text
    // being typed. A change made to them elsewhere shows when the row is rebuilt.
    m_period = new QLineEdit(line.period);
    m_period->setObjectName(QStringLiteral("budgetLinePeriod"));
    row->addWidget(labelledLineField(translateDatabase("الفترة", "Period"), m_period), 1);

    auto* amountBox = new QWidget;
    auto* ah = new QHBoxLayout(amountBox);
    ah->setContentsMargins(0, 0, 0, 0);
    ah->setSpacing(4);
    m_amount = new QLineEdit(BudgetVocabulary::amountText(line.budgeted_amount));
    m_amount->setObjectName(QStringLiteral("budgetLineAmount"));
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    ah->addWidget(m_amount, 1);
    ah->addWidget(new DynamicCurrencyImage(16, 16));
    row->addWidget(labelledLineField(translateDatabase("المبلغ", "Amount"), amountBox), 1);

    m_remove = new QToolButton;
    m_remove->setObjectName(QStringLiteral("budgetLineRemove"));
    m_remove->setIcon(AppIcons::icon(AppIcon::Delete, QColor(0xC0392B), 18));
    m_remove->setToolTip(translateDatabase("حذف", "Delete"));
    row->addWidget(m_remove);

    // The activated signal comes from a user's choice and not from setCurrentIndex, and it also
    // fires when the same entry is picked again.
    connect(m_account, qOverload<int>(&QComboBox::activated), this, [this, guard](int i) {
        if (!guard) return;
        const QVariant id = m_account->itemData(i);
        guard->setLineAccount(m_index, id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
    });
    connect(m_center, qOverload<int>(&QComboBox::activated), this, [this, guard](int i) {
        if (!guard) return;
        const QVariant id = m_center->itemData(i);
        // Picking "None" carries an invalid value and so clears the line's center.
        guard->setLineCostCenter(m_index, id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
    });
    connect(m_period, &QLineEdit::textEdited, this, [this, guard](const QString& t) {
        if (guard) guard->setLinePeriod(m_index, t);
    });
    // textEdited is not sent for setText, so text set from code would not reach the controller by
    // this path.
    connect(m_amount, &QLineEdit::textEdited, this, [this, guard](const QString& t) {
        if (guard) guard->setLineAmountText(m_index, t);
    });
    // After the click: the removal rebuilds the rows, this one included.
    connect(m_remove, &QToolButton::clicked, this, [this, guard] {
        // The index is read when the queued call runs. If the row is destroyed first, Qt drops the
        // call because the row is its context object.
        if (guard) guard->removeBudgetLine(m_index);
    }, Qt::QueuedConnection);
    refresh();
}

// Does nothing when the controller is gone or the line no longer exists, as can happen to a row
// left over after a removal.
void BudgetLineRow::refresh() {
    if (!m_c || m_index >= m_c->lines().size()) return;
    const BudgetLineModel& line = m_c->lines()[m_index];
    const QSignalBlocker a(m_account);
    const QSignalBlocker c(m_center);
    // Index -1 leaves the box without a choice, so the placeholder shows. This covers both a line
    // without an account and an id that is not in the list.
    m_account->setCurrentIndex(line.account_id ? m_account->findData(QVariant(*line.account_id)) : -1);
    // For a center id of 7 that is not in the list, findData gives -1 and the maximum makes it 0,
    // so "None" shows while the line keeps its 7.
    m_center->setCurrentIndex(line.cost_center_id ? std::max(0, m_center->findData(QVariant(*line.cost_center_id))) : 0);
}

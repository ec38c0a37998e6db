/*
 * Supplies the editors for the lines table and draws the currency symbol in the amount cells. The
 * form controller is reached through the index's model, so the delegate holds no state of its own.
 * Lists are filled from the controller each time an editor opens, and fillEditor() then loads the
 * cell's edit value into it.
 */
#include "widget/budgets/budget_lines_delegate.h"

#include "controller/budgets/budget_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/budgets/budget_lines_model.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/number_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace {

// Gives null for any model of another class, a proxy included, and then no editor is opened.
BudgetFormController* budgetFormOf(const QModelIndex& index) {
    auto* model = qobject_cast<const BudgetLinesModel*>(index.model());
    return model ? model->form() : nullptr;
}

}  // namespace

QWidget* BudgetLinesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    BudgetFormController* form = budgetFormOf(index);
    if (!form) return nullptr;
    const int column = index.column();
    if (column == BudgetLinesModel::Account || column == BudgetLinesModel::Center) {
        QComboBox* combo = writingComboBox(parent, index);
        // The labels are built as the model builds its display text, so a cell reads the same with
        // its editor open or closed.
        if (column == BudgetLinesModel::Account) {
            combo->setObjectName(QStringLiteral("budgetLineAccount"));
            combo->setPlaceholderText(translateDatabase("الحساب", "Account"));
            for (const AccountModel& a : form->accounts())
                combo->addItem(a.code.value_or(QString()) + QStringLiteral(" - ") + translateName(a.nameAr.value_or(QString()), a.nameEn.value_or(QString())),
                               a.id ? QVariant(*a.id) : QVariant());
        } else {
            combo->setObjectName(QStringLiteral("budgetLineCenter"));
            // fillEditor() selects position 0 for a line without a center, so this entry must come
            // first.
            combo->addItem(translateDatabase("بدون", "None"), QVariant());
            for (const CostCenterModel& c : form->costCenters()) combo->addItem(c.name_ar, c.id ? QVariant(*c.id) : QVariant());
        }
        return combo;
    }
    if (column == BudgetLinesModel::Period || column == BudgetLinesModel::Amount) {
        QLineEdit* edit = writingLineEdit(parent, index);
        const bool amount = column == BudgetLinesModel::Amount;
        edit->setObjectName(amount ? QStringLiteral("budgetLineAmount") : QStringLiteral("budgetLinePeriod"));
        if (amount) {
            edit->setAlignment(Qt::AlignCenter);
            NumberField::mark(edit);
        }
        return edit;
    }
    return nullptr;
}

// The edit value is an id for the two drop-downs and text for the period and amount. The text is
// selected whole so that typing replaces it.
void BudgetLinesDelegate::fillEditor(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QVariant id = index.data(Qt::EditRole);
        // A missing id selects "None" for a center and nothing for an account, whose placeholder
        // then shows. An id that is not in the list gives -1 in either column.
        combo->setCurrentIndex(id.isValid() && !id.isNull() ? combo->findData(id) : (index.column() == BudgetLinesModel::Center ? 0 : -1));
    }
}

void BudgetLinesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != BudgetLinesModel::Amount) return;
    const QPixmap symbol = CurrencyPixmaps::chosenSymbol(16);
    if (symbol.isNull()) return;
    const QRect r = option.rect;
    // The symbol sits at the trailing edge. In a left-to-right cell spanning pixels 100 to 219 it
    // starts at 197 and ends at 212, leaving 7 free; right to left it starts at 106.
    const int x = option.direction == Qt::RightToLeft ? r.left() + 6 : r.right() - 22;
    painter->drawPixmap(QRect(x, r.center().y() - 8, 16, 16), symbol);
}

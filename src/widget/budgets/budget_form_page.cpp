/*
 * Builds the page for adding or editing one budget and keeps it in step with its form controller.
 * The constructor makes the fields over the controller's own text objects and callbacks, so what
 * is typed or picked is held by the controller and not by the page. The add form also gets a
 * fiscal year, a branch selector where branches exist, and a table of lines fed by a model and a
 * delegate. Changes come back through the controller's changed signal to follow(), which refreshes
 * the type, the branch, the save button and the empty-lines notice. That method needs the fields
 * to exist, so it is connected and first called at the end of construction.
 */
#include "widget/budgets/budget_form_page.h"

#include "controller/budgets/budget_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/budgets/budget_lines_delegate.h"
#include "widget/budgets/budget_lines_model.h"
#include "widget/general/accent_bar.h"
#include "widget/general/kit_palette.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_form.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Returns a card that has no parent yet, so the caller must put it in a layout. The column under
// the heading rule goes back through content, which must not be null, and the caller adds its own
// widgets there. The action widget may be null and then the title takes the whole heading.
QFrame* sectionCard(const QString& title, AppIcon icon, QWidget* action, QVBoxLayout** content) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("budgetSectionCard"));
    // The rule is tied to the object name because a plain border rule would be inherited by the
    // widgets inside the card.
    card->setStyleSheet(QStringLiteral("#budgetSectionCard { background: white; border: 1px solid ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; border-radius: 12px; }"));
    QVBoxLayout* v = paddedColumn(card, {16, 12, 16, 16}, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(accentBar(KitPalette::navy, 22));
    head->addWidget(AppIcons::label(icon, KitPalette::navy, 20));
    auto* text = new QLabel(title);
    text->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    head->addWidget(text, 1);
    if (action) head->addWidget(action);
    v->addLayout(head);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(KitPalette::textSheet(KitPalette::paleBlue));
    v->addWidget(rule);
    *content = v;
    return card;
}

// Empty text, another format or an impossible day all give no date: "2025-02-30" yields nullopt,
// "2025-02-28" a date. The date callbacks in the constructor write this same format, and the two
// must stay alike for a picked date to be read back.
std::optional<QDate> dateOf(const QString& text) {
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

BudgetFormPage::BudgetFormPage(BudgetFormController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("BudgetFormPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // With no controller the page keeps an empty layout and its field pointers stay null. Nothing
    // is connected, and follow() returns early as well.
    if (!controller) return;
    BudgetFormController* c = controller;
    const bool edit = c->isEdit();
    const bool online = c->isOnline();
    // The callbacks below live in widgets and may run after the controller is gone, so they hold
    // this pointer and test it before each use.
    QPointer<BudgetFormController> guard(c);

    m_form = new KitForm(&c->formKey);
    QVBoxLayout* col = paddedColumn(m_form, 16, 12);

    QVBoxLayout* hv = nullptr;
    col->addWidget(sectionCard(translateDatabase("معلومات الموازنة", "Budget Information"), AppIcon::Bank, nullptr, &hv));
    const auto required = [](const QString& v) { return BudgetFormController::requiredRule(v); };
    m_name = new CustomTextForm({.hintText = translateDatabase("اسم الموازنة *", "Budget Name *"),
                                 .labelText = translateDatabase("اسم الموازنة *", "Budget Name *"),
                                 .controller = &c->budgetName, .validator = required});
    m_name->setObjectName(QStringLiteral("budgetName"));
    QStringList typeTexts;
    // The first type is preselected when the controller's current value matches no choice.
    int typeIndex = 0;
    const QList<BudgetVocabulary::Choice> types = c->budgetTypes();
    for (int i = 0; i < types.size(); ++i) {
        typeTexts.append(types[i].label);
        if (types[i].value == c->budgetType()) typeIndex = i;
    }
    m_type = new DropdownField(translateDatabase("نوع الموازنة *", "Budget Type *"), translateDatabase("نوع الموازنة *", "Budget Type *"),
                               AppIcon::Category, typeTexts, typeIndex,
                               [guard, types](int i) {
                                   // The list is captured by value, so the index is looked up in
                                   // the same choices the drop-down was filled with.
                                   if (guard && i >= 0 && i < types.size()) guard->setBudgetType(types[i].value);
                               },
                               {});
    m_type->setObjectName(QStringLiteral("budgetType"));
    m_start = new DateField(translateDatabase("تاريخ البداية *", "Start Date *"), translateDatabase("تاريخ البداية *", "Start Date *"),
                            dateOf(c->startDate.text()),
                            [guard](const QDate& d) {
                                // Writing the text also reaches the textChanged connection at the
                                // end of the constructor, which gives the field its date again. 5
                                // March 2025 is stored as "2025-03-05" and parsed back by dateOf
                                // to the same day.
                                if (guard) guard->startDate.setText(d.toString(QStringLiteral("yyyy-MM-dd")));
                            },
                            DateValidator([guard](const std::optional<QDate>&) -> std::optional<QString> {
                                // The check ignores the date it is handed and looks at the
                                // controller's text, which is the value the form holds. With the
                                // controller gone there is nothing to check, so no message is
                                // given.
                                return guard ? BudgetFormController::requiredRule(guard->startDate.text()) : std::nullopt;
                            }),
                            false);
    m_start->setObjectName(QStringLiteral("budgetStart"));
    m_end = new DateField(translateDatabase("تاريخ النهاية *", "End Date *"), translateDatabase("تاريخ النهاية *", "End Date *"),
                          dateOf(c->endDate.text()),
                          [guard](const QDate& d) {
                              if (guard) guard->endDate.setText(d.toString(QStringLiteral("yyyy-MM-dd")));
                          },
                          DateValidator([guard](const std::optional<QDate>&) -> std::optional<QString> {
                              return guard ? BudgetFormController::requiredRule(guard->endDate.text()) : std::nullopt;
                          }),
                          false);
    m_end->setObjectName(QStringLiteral("budgetEnd"));
    m_notes = new CustomTextForm({.hintText = translateDatabase("ملاحظات", "Notes"), .labelText = translateDatabase("ملاحظات", "Notes"),
                                  .controller = &c->notes, .maxLines = edit ? 3 : 2});
    m_notes->setObjectName(QStringLiteral("budgetNotes"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_start, 1);
    dates->addWidget(m_end, 1);
    // An edit form never creates the year, branch or lines widgets. Their accessors return null
    // there, and follow() has to test the branch and the table before using them.
    if (edit) {
        hv->addWidget(m_name);
        hv->addLayout(dates);
        hv->addWidget(m_type);
        hv->addWidget(m_notes);
    } else {
        m_year = new CustomTextForm({.hintText = translateDatabase("السنة المالية *", "Fiscal Year *"),
                                     .labelText = translateDatabase("السنة المالية *", "Fiscal Year *"),
                                     .controller = &c->budgetYear, .validator = required, .isNumber = true});
        m_year->setObjectName(QStringLiteral("budgetYearField"));
        auto* first = new QHBoxLayout;
        first->addWidget(m_name, 1);
        first->addWidget(m_year, 1);
        first->addWidget(m_type, 1);
        hv->addLayout(first);
        hv->addLayout(dates);
        hv->addWidget(m_notes);
        // The edit request carries no branch, so only the add form offers one.
        if (c->hasBranches() && !c->isEdit()) {
            QPointer<BudgetFormController> og(c);
            // The selector reads its current id from the controller through a callback, so this
            // page keeps no copy of the choice that could fall out of step.
            m_branch = new BranchSelectorWidget(&c->branches(),
                                                {.selectedBranchId = [og]() -> std::optional<QString> {
                                                     return og ? og->branches().selectedBranchId() : std::nullopt;
                                                 },
                                                 .onChanged = [og](const std::optional<QString>& id) {
                                                     if (og) og->branches().onBranchChanged(id);
                                                 },
                                                 .label = txt("95")});
            m_branch->setObjectName(QStringLiteral("budgetBranch"));
            hv->addWidget(m_branch);
        }
        col->addWidget(buildLinesCard());
    }

    auto* save = new KitButton(edit ? translateDatabase("حفظ التعديلات", "Save Changes") : translateDatabase("حفظ الموازنة", "Save Budget"),
                               AppIcon::Save);
    // Radius and fill are set through the KitButton pointer, since the member is a plain
    // QPushButton pointer without these setters.
    save->setRadius(12);
    save->setFill(KitPalette::navy);
    m_save = save;
    m_save->setObjectName(QStringLiteral("budgetSave"));
    m_save->setFixedHeight(50);
    // After the click: a save may close the page.
    connect(m_save, &QPushButton::clicked, this, [guard] {
        // The connection is queued, so the controller is tested when the event loop runs this and
        // not at the moment of the click.
        if (guard) guard->save();
    }, Qt::QueuedConnection);
    col->addWidget(m_save);
    col->addStretch(1);

    const QString title = edit ? translateDatabase("تعديل موازنة", "Edit Budget") : translateDatabase("إنشاء موازنة تقديرية", "Create Budget");
    MainLayoutArgs args{.showBackButton = true, .title = title};
    root->addWidget(systemMainLayout(online ? AppSystem::Online : AppSystem::Local, m_form, args));
    // follow() uses the type field and the save button without a null test, so this connection
    // comes after both are made.
    connect(c, &Controller::changed, this, &BudgetFormPage::follow);
    // Dates picked elsewhere (or the defaults) show in their fields.
    connect(&c->startDate, &TextEditingController::textChanged, this, [this](const QString& t) { m_start->setDate(dateOf(t)); });
    connect(&c->endDate, &TextEditingController::textChanged, this, [this](const QString& t) { m_end->setDate(dateOf(t)); });
    // The starting state brings no signal of its own. This call sets the button, and in the add
    // form chooses between the notice and the table.
    follow();
}

// Runs from the add branch of the constructor, after the controller was found non-null. The button
// is made first because sectionCard() places it in the heading. The card returned still needs a
// layout to own it.
QWidget* BudgetFormPage::buildLinesCard() {
    auto* add = new KitButton(translateDatabase("إضافة بند", "Add Line"), AppIcon::Plus);
    add->setFill(KitPalette::green);
    m_addLine = add;
    m_addLine->setObjectName(QStringLiteral("budgetAddLine"));
    QPointer<BudgetFormController> guard(m_c);
    connect(m_addLine, &QPushButton::clicked, this, [guard] {
        if (guard) guard->addBudgetLine();
    }, Qt::QueuedConnection);
    QVBoxLayout* v = nullptr;
    QFrame* card = sectionCard(translateDatabase("بنود الموازنة", "Budget Lines"), AppIcon::MenuBook, m_addLine, &v);
    m_empty = new QLabel(translateDatabase("لا توجد بنود. اضغط 'إضافة بند' للبدء", "No lines. Press 'Add Line' to start"));
    m_empty->setObjectName(QStringLiteral("budgetNoLines"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; padding: 24px;"));
    v->addWidget(m_empty);
    // A view does not take ownership of its model or delegate, so the model is parented to the
    // page and the delegate to the table.
    m_linesModel = new BudgetLinesModel(m_c, this);
    m_lines = new QTableView;
    m_lines->setObjectName(QStringLiteral("budgetLinesTable"));
    m_lines->setModel(m_linesModel);
    m_lines->setItemDelegate(new BudgetLinesDelegate(m_lines));
    // One click or a move to another cell is enough to open an editor. The number and remove
    // columns are not flagged editable by the model, so none opens there.
    m_lines->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->verticalHeader()->hide();
    m_lines->verticalHeader()->setDefaultSectionSize(40);
    m_lines->setMinimumHeight(260);
    QHeaderView* header = m_lines->horizontalHeader();
    // The call without a section applies to all columns and would undo the fixed ones if it came
    // later. The model has to be set before this too, because the sections come from its columns.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(BudgetLinesModel::Number, QHeaderView::Fixed);
    header->setSectionResizeMode(BudgetLinesModel::Remove, QHeaderView::Fixed);
    header->resizeSection(BudgetLinesModel::Number, 40);
    header->resizeSection(BudgetLinesModel::Remove, 44);
    m_lines->setStyleSheet(QStringLiteral("QHeaderView::section { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; font-weight: bold; padding: 6px; }"));
    // The remove cell acts on a click; a sole line stays.
    connect(m_lines, &QTableView::clicked, this, [guard](const QModelIndex& index) {
        // The table's row is used directly as the line's index in the controller, which holds as
        // long as no sorting or proxy model sits between them.
        if (guard && index.column() == BudgetLinesModel::Remove) guard->removeBudgetLine(index.row());
    });
    v->addWidget(m_lines);
    return card;
}

// Runs once at the end of construction and again at each changed signal, so it must not write
// anything back to the controller.
void BudgetFormPage::follow() {
    if (!m_c) return;
    BudgetFormController* c = m_c;
    {
        // Without the blocker, selecting the type from code could fire the drop-down's callback
        // and set the type on the controller in the middle of a refresh.
        const QSignalBlocker block(m_type->comboBox());
        const QList<BudgetVocabulary::Choice> types = c->budgetTypes();
        for (int i = 0; i < types.size(); ++i)
            if (types[i].value == c->budgetType()) m_type->setCurrentIndex(i);
    }
    if (m_branch) m_branch->refresh();
    // While a save is running the button is disabled, so further clicks do not start a second one.
    m_save->setEnabled(!c->isSaving());
    if (!m_lines) return;
    // The notice and the table take turns: with zero lines the label shows, and from the first
    // line on the table does.
    const bool none = c->lines().isEmpty();
    m_empty->setVisible(none);
    m_lines->setVisible(!none);
}

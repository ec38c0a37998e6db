/*
 * Lets the user narrow the closures history by cashier, number, dates and branch, and print or
 * clear the result. Each input writes its value to the controller and asks it to apply the
 * filters. The way back is refresh(), which reads the controller and sets the print button, the
 * status pill and the dates; the constructor calls it once, and after later changes it has to be
 * called from outside. The search texts are kept in step by signals instead, and the layout
 * depends on the width alone.
 */
#include "widget/cashier_closure/closures_history_filters.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/cashier_closure/closure_parts.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/kit_palette.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace ClosureParts;

HistoryDateBox::HistoryDateBox(const QString& label, std::function<void(const QDate&)> onPicked,
                               std::function<void()> onCleared, QWidget* parent)
    : DayPickerBox(std::move(onPicked), parent), m_label(label) {
    setFixedHeight(48);
    auto* r = new QHBoxLayout(this);
    r->setContentsMargins(12, 4, 8, 4);
    r->addWidget(iconLabel(AppIcon::Calendar, KitPalette::navy, 18));
    m_text = new QLabel(label);
    m_text->setObjectName(QStringLiteral("dateText"));
    r->addWidget(m_text, 1);
    m_clear = new QPushButton(QStringLiteral("×"));
    m_clear->setObjectName(QStringLiteral("dateClear"));
    m_clear->setFlat(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setStyleSheet(QStringLiteral("color: %1; font-size: 18px; font-weight: bold; border: none;")
                               .arg(KitPalette::css(KitPalette::red)));
    // The clear action is optional: an empty function makes the click do nothing.
    connect(m_clear, &QPushButton::clicked, this, [onCleared] {
        if (onCleared) onCleared();
    });
    r->addWidget(m_clear);
    // Starts in the state without a date. It comes last because setDate uses the text label and
    // the clear button.
    setDate(std::nullopt);
}

// Changes only what is shown and calls neither callback, so refresh() can use it without setting
// off the filters again.
void HistoryDateBox::setDate(const std::optional<QDate>& date) {
    m_date = date;
    // Without a date the label takes its place, and the clear button below is hidden because there
    // is nothing to clear.
    m_text->setText(date ? date->toString(QStringLiteral("yyyy-MM-dd")) : m_label);
    m_clear->setVisible(date.has_value());
    const QString border = date ? KitPalette::css(KitPalette::navy) : KitPalette::css(KitPalette::line);
    // The selector is the class name, so renaming the class means changing it here too. A set date
    // shows as a navy border of 2 pixels, no date as a grey one of 1.
    setStyleSheet(QStringLiteral("HistoryDateBox { background: white; border: %1px solid %2; border-radius: 8px; }")
                      .arg(date ? 2 : 1)
                      .arg(border));
    m_text->setStyleSheet(date ? KitPalette::textSheet(KitPalette::navy, true)
                               : KitPalette::textSheet(KitPalette::grey));
}

// Without a date this is the label, not an empty text.
QString HistoryDateBox::shownText() const { return m_text->text(); }

namespace {

// Ties a line edit to a text controller in both directions. Without one the field still appears,
// but typing in it has no effect.
QLineEdit* historySearchField(const QString& hint, AppIcon icon, TextEditingController* bound,
                       QPointer<ClosuresHistoryController> c, const QString& name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    field->setFixedHeight(48);
    QAction* lead = field->addAction(AppIcons::icon(icon, KitPalette::navy), QLineEdit::LeadingPosition);
    // The icon also works as a button that applies the filters with the text as it stands.
    QObject::connect(lead, &QAction::triggered, field, [c] {
        if (c) c->applyFilters();
    });
    if (bound) field->setText(bound->text());
    // textEdited is sent only for the user's typing and not for setText, so a text arriving from
    // the bound controller does not run the filters again.
    QObject::connect(field, &QLineEdit::textEdited, field, [c, bound](const QString& t) {
        // bound is a plain pointer taken from the controller, so it is used only while that
        // controller is alive.
        if (!c || !bound) return;
        // The text is stored before the filters are applied, so that they can work with the new
        // one.
        bound->setText(t);
        c->applyFilters();
    });
    if (bound)
        QObject::connect(bound, &TextEditingController::textChanged, field, [field](const QString& t) {
            // Typing comes back here through the bound controller with the same text. Setting it
            // again would move the cursor to the end in the middle of a word, so equal texts are
            // skipped.
            if (field->text() != t) field->setText(t);
        });
    return field;
}

}  // namespace

ClosuresHistoryFilters::ClosuresHistoryFilters(ClosuresHistoryController* controller, QWidget* parent)
    : QFrame(parent), m_c(controller) {
    setObjectName(QStringLiteral("closuresFiltersCard"));
    setStyleSheet(QStringLiteral("QFrame#closuresFiltersCard { background: white; border: 1px solid %1; border-radius: 10px; }")
                      .arg(KitPalette::css(KitPalette::line)));
    auto* col = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(iconLabel(AppIcon::Search, KitPalette::navy, 18));
    auto* title = new QLabel(txt("1483").toUpper());
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    head->addWidget(title, 1);
    col->addLayout(head);

    // Top section: the searches and the print button.
    QPointer<ClosuresHistoryController> c(controller);
    // The order of insertion matters: applyWidth() sets the stretches by index, 0 for the searches
    // and 1 for the print button.
    m_top = new QBoxLayout(QBoxLayout::LeftToRight);
    // Both fields sit in a widget of their own, so refresh() can hide them together and
    // applyWidth() can turn their direction.
    m_searchFields = new QWidget;
    auto* searches = new QBoxLayout(QBoxLayout::LeftToRight, m_searchFields);
    searches->setContentsMargins(0, 0, 0, 0);
    m_cashier = historySearchField(txt("1481"), AppIcon::Person, controller ? controller->cashierFilterController : nullptr, c,
                            QStringLiteral("closuresCashierSearch"));
    m_number = historySearchField(txt("1482"), AppIcon::Qr, controller ? controller->closuresIdFilterController : nullptr, c,
                           QStringLiteral("closuresIdSearch"));
    searches->addWidget(m_cashier, 1);
    searches->addWidget(m_number, 1);
    m_top->addWidget(m_searchFields, 6);
    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white), txt("682"));
    m_print->setObjectName(QStringLiteral("closuresPrintButton"));
    m_print->setFixedHeight(48);
    connect(m_print, &QPushButton::clicked, this, [c] {
        if (c) c->printClosuresHistory();
    });
    m_top->addWidget(m_print, 2);
    col->addLayout(m_top);
    col->addSpacing(14);

    // The filters box.
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("closuresFiltersBox"));
    box->setStyleSheet(QStringLiteral("QFrame#closuresFiltersBox { border: 1px solid %1; border-radius: 8px; }")
                           .arg(KitPalette::css(KitPalette::line)));
    auto* boxCol = new QVBoxLayout(box);
    auto* boxHead = new QHBoxLayout;
    boxHead->addWidget(iconLabel(AppIcon::Layers, KitPalette::navy, 16));
    boxHead->addWidget(new QLabel(txt("1483")));
    m_pillDot = new QLabel(QStringLiteral("●"));
    boxHead->addWidget(m_pillDot);
    m_pill = new QLabel;
    m_pill->setObjectName(QStringLiteral("closuresFiltersPill"));
    boxHead->addWidget(m_pill);
    boxHead->addStretch(1);
    m_clear = new QPushButton(txt("318"));
    m_clear->setObjectName(QStringLiteral("closuresClearFilters"));
    m_clear->setFlat(true);
    m_clear->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(KitPalette::css(KitPalette::red)));
    connect(m_clear, &QPushButton::clicked, this, [c] {
        if (c) c->clearFilters();
    });
    boxHead->addWidget(m_clear);
    boxCol->addLayout(boxHead);

    m_dates = new QBoxLayout(QBoxLayout::LeftToRight);
    // The callbacks change only the controller; refresh() hands the stored date back to the box.
    m_from = new HistoryDateBox(
        txt("1313"),
        [c](const QDate& d) {
            if (!c) return;
            c->fromDate = d;
            c->applyFilters();
        },
        [c] {
            if (!c) return;
            // Clearing removes the date itself and not just its text, so refresh() shows the label
            // again.
            c->fromDate.reset();
            c->applyFilters();
        });
    m_from->setObjectName(QStringLiteral("closuresFromDate"));
    m_to = new HistoryDateBox(
        txt("1315"),
        [c](const QDate& d) {
            if (!c) return;
            c->toDate = d;
            c->applyFilters();
        },
        [c] {
            if (!c) return;
            c->toDate.reset();
            c->applyFilters();
        });
    m_to->setObjectName(QStringLiteral("closuresToDate"));
    m_dates->addWidget(m_from, 1);
    m_dates->addWidget(m_to, 1);
    boxCol->addLayout(m_dates);
    // The branch filter exists only when the controller has branches, which is why refresh() tests
    // for it.
    if (controller && controller->branches()) {
        QPointer<ClosuresHistoryController> o(controller);
        m_branch = new BranchFilterWidget(controller->branches(),
                                          {.selectedBranchId = [o]() -> std::optional<QString> {
                                               if (!o) return std::nullopt;
                                               return o->selectedBranchFilter;
                                           },
                                           .onChanged = [o](const QString& id) {
                                               if (o) o->applyBranchFilter(id);
                                           }});
        m_branch->setObjectName(QStringLiteral("closuresBranchFilter"));
        boxCol->addWidget(m_branch);
    }
    col->addWidget(box);
    // Comes last because it uses all the widgets built above.
    refresh();
}

void ClosuresHistoryFilters::refresh() {
    if (!m_c) return;
    const bool applied = m_c->filtersApplied;
    // The listed closures print, filtered or not.
    const bool printable = applied || !m_c->closures.isEmpty();
    m_searchFields->setVisible(m_c->showsSearchFields());
    // With no filters and three closures listed the button works, with no filters and an empty
    // list it is grey, and with filters applied it works even when nothing is listed.
    m_print->setEnabled(printable);
    m_print->setStyleSheet(printable ? QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; }")
                                         .arg(KitPalette::css(KitPalette::green))
                                   : QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; }")
                                         .arg(KitPalette::css(KitPalette::grey)));
    const QColor pill = applied ? KitPalette::green : KitPalette::grey;
    m_pill->setText(applied ? txt("723") : txt("724"));
    m_pill->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(pill)));
    m_pillDot->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(pill)));
    // Depends on both the filters and the width, so applyWidth() repeats the test when only the
    // width changes. The two have to stay the same.
    m_clear->setVisible(applied && m_width > 600);
    m_from->setDate(m_c->fromDate);
    m_to->setDate(m_c->toDate);
    if (m_branch) m_branch->refresh();
}

void ClosuresHistoryFilters::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    applyWidth(width());
}

// Sets directions, stretches and spacing from the card's own width. The searches are stacked up to
// 600 and from 769 to 900; between 601 and 768, and from 901, they stand beside the print button.
void ClosuresHistoryFilters::applyWidth(int w) {
    if (w == m_width) return;
    m_width = w;
    // Narrow (to 600) and medium (768 to 900) stack the searches over the print button.
    m_topStacked = w <= 600 || (w > 768 && w <= 900);
    m_datesStacked = w <= 600;
    const bool wide = w > 1200;
    m_top->setDirection(m_topStacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // The two fields turn together with the row around them, so when stacked there are three
    // lines: cashier, number, print.
    if (auto* s = qobject_cast<QBoxLayout*>(m_searchFields->layout()))
        s->setDirection(m_topStacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Stacked items get no stretch, since it would then share out height. Side by side, a card of
    // 1000 uses 5 to 2, so 700 free pixels become 500 and 200; above 1200 it is 7 to 2.
    m_top->setStretch(0, m_topStacked ? 0 : (wide ? 7 : 5));
    m_top->setStretch(1, m_topStacked ? 0 : 2);
    m_dates->setDirection(m_datesStacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_dates->setSpacing(wide ? 16 : 12);
    // The clear button disappears at 600 and returns at 601, provided filters are applied.
    if (m_c) m_clear->setVisible(m_c->filtersApplied && w > 600);
}

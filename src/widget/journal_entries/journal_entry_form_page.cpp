/*
 * Builds the page where a manual journal entry is typed and keeps it in step with the
 * JournalEntryForm that holds the data. The date and description fields write straight into the
 * form, and the lines table works on it through JournalLinesModel. The form's changed signal leads
 * back to refresh(), which redraws the number, totals, balance bar and save button. Date and
 * description are read from the form only while the page is built, so refresh() does not disturb
 * typing. The form is held by a QPointer and tested before use, as it may be destroyed before the
 * page.
 */
#include "widget/journal_entries/journal_entry_form_page.h"

#include "core/functions/app_clock.h"

#include "controller/journal/journal_entry_form.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/captioned_field.h"
#include "widget/general/date_field.h"
#include "widget/general/padded_box.h"
#include "widget/general/plain_scroll_area.h"
#include "widget/general/system_page_frame.h"
#include "widget/general/titled_card.h"
#include "widget/journal_entries/journal_lines_delegate.h"
#include "widget/journal_entries/journal_lines_model.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

const QColor kEntryNavy = KitPalette::navy;
const QColor kEntryGreen = KitPalette::green;
const QColor kEntryRed = KitPalette::red;

QWidget* labelled(const QString& label, QWidget* field) { return captionedField(label, field, 4); }

QPushButton* entryButton(const QString& text, const QColor& colour, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(38);
    // The outer parentheses matter: arg() must work on the joined sheet, because the last piece
    // alone has no %1 to fill.
    b->setStyleSheet((QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 16px; }"
                                    "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; }"))
                         .arg(colour.name()));
    return b;
}

}  // namespace

JournalEntryFormPage::JournalEntryFormPage(JournalEntryForm* form, Options options, QWidget* parent)
    : QWidget(parent), m_form(form), m_o(std::move(options)) {
    setObjectName(QStringLiteral("JournalEntryFormPage"));
    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 16, 14);
    col->addWidget(buildHeaderCard());
    auto* linesHeading = new QLabel(translateDatabase("أطراف القيد", "Entry Lines"));
    linesHeading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    col->addWidget(linesHeading);
    col->addWidget(buildLinesTable());
    col->addWidget(buildTotalsRow());
    // Adding the picker to the column makes it a child of the page's content, so it is then
    // destroyed along with that content.
    if (m_o.branchPicker) col->addWidget(m_o.branchPicker);

    auto* barRow = new QHBoxLayout;
    m_balance = new QLabel;
    m_balance->setObjectName(QStringLiteral("journalBalanceBar"));
    m_balance->setMinimumHeight(40);
    barRow->addWidget(m_balance, 1);
    m_balanceCurrency = new DynamicCurrencyImage(16, 16);
    barRow->addWidget(m_balanceCurrency);
    m_addLine = entryButton(translateDatabase("إضافة طرف", "Add Line"), kEntryNavy, "journalAddLine");
    // The form is tested at each click rather than once here, since it can go away while the page
    // is open.
    connect(m_addLine, &QPushButton::clicked, this, [this] {
        if (m_form) m_form->addLine();
    });
    barRow->addWidget(m_addLine);
    col->addLayout(barRow);

    m_save = entryButton(translateDatabase("حفظ القيد", "Save Entry"), kEntryGreen, "journalSave");
    // The form, not the page, is the timer's context: the save still runs if the page is destroyed
    // first, and is dropped if the form is.
    connect(m_save, &QPushButton::clicked, this, [this] {
        // After the click has finished: a save that succeeds closes this page.
        if (JournalEntryForm* form = m_form) QTimer::singleShot(0, form, [form] { form->addEntry(); });
    });
    col->addWidget(m_save);
    col->addStretch(1);

    QScrollArea* scroll = plainScrollArea(content);
    scroll->viewport()->setAutoFillBackground(false);

    const QString title = m_o.online ? translateDatabase("إضافة قيد يدوي", "Add Manual Journal Entry")
                                     : translateDatabase("إضافة قيد يدوي", "Add Journal Entry");
    fillWithSystemLayout(this, scroll, {.showBackButton = true, .title = title}, m_o.online);

    // These two steps come last because refresh() writes to the labels, buttons and table made
    // above; an earlier call would meet null pointers.
    if (m_form) connect(m_form, &Controller::changed, this, &JournalEntryFormPage::refresh);
    refresh();
}

QWidget* JournalEntryFormPage::buildHeaderCard() {
    // titledCard() points this at the card's inner column, which is where the rows below are
    // added.
    QVBoxLayout* body = nullptr;
    QFrame* card =
        titledCard(translateDatabase("بيانات القيد", "Entry Details"), &body, QStringLiteral("journalEntryCard"));
    auto* row = new QHBoxLayout;
    m_number = new QLineEdit;
    m_number->setObjectName(QStringLiteral("journalEntryNumber"));
    // Display only: refresh() fills it from the form, or with a text saying that the number will
    // be generated.
    m_number->setReadOnly(true);
    m_number->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_number->setMinimumHeight(36);
    row->addWidget(labelled(translateDatabase("رقم القيد", "Entry Number"), m_number), 1);
    const QDate today = AppClock::today();
    // The form keeps its date as ISO text, so the field parses and writes that one format:
    // "2026-01-02" comes back unchanged. Today is used only when there is no form.
    m_date = new DateField(translateDatabase("التاريخ", "Date"), QString(),
                           m_form ? QDate::fromString(m_form->entryDate.text(), Qt::ISODate) : today,
                           [this](const QDate& d) {
                               if (m_form) m_form->entryDate.setText(d.toString(Qt::ISODate));
                           },
                           {}, false);
    m_date->setObjectName(QStringLiteral("journalEntryDate"));
    row->addWidget(m_date, 1);
    body->addLayout(row);
    m_description = new QLineEdit;
    m_description->setObjectName(QStringLiteral("journalEntryDescription"));
    m_description->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_description->setMinimumHeight(36);
    if (m_form) m_description->setText(m_form->description.text());
    // textEdited comes from the user's typing and not from setText(), so filling the field from
    // the form just above does not write back into it.
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_form) m_form->description.setText(t);
    });
    body->addWidget(labelled(translateDatabase("البيان", "Description"), m_description));
    return card;
}

QWidget* JournalEntryFormPage::buildLinesTable() {
    m_model = new JournalLinesModel(m_form, this);
    m_lines = new QTableView;
    m_lines->setObjectName(QStringLiteral("journalLinesTable"));
    m_lines->setModel(m_model);
    // A view does not take ownership of its delegate, so the table is made its parent to have it
    // destroyed with the table.
    m_lines->setItemDelegate(new JournalLinesDelegate(m_lines));
    // CurrentChanged opens the editor as soon as a cell becomes current, so moving through the
    // cells is enough to type into them; the other triggers reopen it on a cell that is already
    // current.
    m_lines->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::EditKeyPressed);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_lines->verticalHeader()->hide();
    m_lines->verticalHeader()->setDefaultSectionSize(40);
    // No scroll bar is needed, since fitTableHeight() makes the table tall enough for its rows.
    m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->setStyleSheet(QStringLiteral("QHeaderView::section { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; font-weight: bold; "
                                          "padding: 6px; border: none; }"));
    QHeaderView* h = m_lines->horizontalHeader();
    // The call without a section sets every column to stretch, so it must come before the two that
    // fix the number and action columns; the other way round it would undo them. The sections come
    // from the model's columns, so the model has to be set already.
    h->setSectionResizeMode(QHeaderView::Stretch);
    h->setSectionResizeMode(JournalLinesModel::Number, QHeaderView::Fixed);
    h->setSectionResizeMode(JournalLinesModel::Action, QHeaderView::Fixed);
    h->resizeSection(JournalLinesModel::Number, 40);
    h->resizeSection(JournalLinesModel::Action, 48);
    // Only the action column removes a line, and only while there are more than two: with three
    // lines a click removes one, with two it does nothing. The removal given in the options takes
    // the place of the form's own, so just one of them runs.
    connect(m_lines, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!m_form || index.column() != JournalLinesModel::Action || m_form->lines.size() <= 2) return;
        if (m_o.removeLine)
            m_o.removeLine(index.row());
        else
            m_form->removeLine(index.row());
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &JournalEntryFormPage::fitTableHeight);
    connect(m_model, &QAbstractItemModel::modelReset, this, &JournalEntryFormPage::fitTableHeight);
    // The first height is set by hand, because the model was attached before the signals above
    // were connected.
    fitTableHeight();
    return m_lines;
}

void JournalEntryFormPage::fitTableHeight() {
    // The page scrolls as a whole: the table is as tall as its lines.
    const int rows = m_model->rowCount();
    // The 40 is the row height given to the vertical header in buildLinesTable(), and the two must
    // change together. Three lines take 3 * 40 = 120 pixels, plus the header, both frame edges and
    // 2 pixels to spare.
    m_lines->setFixedHeight(m_lines->horizontalHeader()->sizeHint().height() + rows * 40 + 2 * m_lines->frameWidth() + 2);
}

QWidget* JournalEntryFormPage::buildTotalsRow() {
    auto* w = new QFrame;
    w->setObjectName(QStringLiteral("journalTotalsRow"));
    // The object name keeps the background and rounded corners to the row itself; a plain QFrame
    // rule would also match the labels inside it.
    w->setStyleSheet(QStringLiteral("QFrame#journalTotalsRow { background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; border-radius: 6px; }"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(12, 6, 12, 6);
    auto* caption = new QLabel(translateDatabase("الإجمالي", "Total"));
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row->addWidget(caption, 1);
    m_totalDebit = new QLabel;
    m_totalDebit->setObjectName(QStringLiteral("journalTotalDebit"));
    m_totalDebit->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    row->addWidget(m_totalDebit);
    row->addWidget(new DynamicCurrencyImage(14, 14));
    row->addSpacing(24);
    m_totalCredit = new QLabel;
    m_totalCredit->setObjectName(QStringLiteral("journalTotalCredit"));
    m_totalCredit->setStyleSheet(KitPalette::textSheet(KitPalette::gold, true));
    row->addWidget(m_totalCredit);
    row->addWidget(new DynamicCurrencyImage(14, 14));
    return w;
}

// Reads the property that refresh() leaves on the bar. Until a refresh with a form has run, the
// property is unset and this gives false.
bool JournalEntryFormPage::balanceBarIsGreen() const { return m_balance->property("balanced").toBool(); }

void JournalEntryFormPage::refresh() {
    // Without a form the page stays as it was last drawn.
    if (!m_form) return;
    m_number->setText(m_form->entryNumber.value_or(translateDatabase("يتم التوليد تلقائياً", "Auto-generated")));
    m_totalDebit->setText(Money::text(m_form->totalDebit));
    m_totalCredit->setText(Money::text(m_form->totalCredit));
    const bool balanced = m_form->isBalanced;
    const QColor ink = balanced ? kEntryGreen : kEntryRed;
    // Kept on the widget so that balanceBarIsGreen() need not compare colours; it is updated even
    // while the bar is hidden.
    m_balance->setProperty("balanced", balanced);
    m_balance->setText((balanced ? QStringLiteral("✔ ") : QStringLiteral("⚠ ")) + m_form->balanceText());
    // The ink fills both places marked %1, the text and the border, and the pale background fills
    // %2.
    m_balance->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %1; border-radius: 8px; "
                                            "padding: 6px 12px; font-weight: bold; }")
                                 .arg(ink.name(), balanced ? KitPalette::hex(KitPalette::paleGreen) : KitPalette::hex(KitPalette::paleRed)));
    // No verdict before any amount is typed: an empty entry is neither
    // balanced nor out of balance yet. The bar keeps its place in the row.
    bool anyAmount = false;
    // True once one line has an amount other than zero: two lines of 0 and 0 leave it false, and a
    // single debit of 5 makes it true. A negative amount counts as well.
    for (const JournalEntryLineModel& line : m_form->lines) anyAmount = anyAmount || line.debit != 0 || line.credit != 0;
    QSizePolicy keep = m_balance->sizePolicy();
    // Without this the layout would close the gap of the hidden bar, and "Add Line" would shift
    // when the first amount is typed.
    keep.setRetainSizeWhenHidden(true);
    m_balance->setSizePolicy(keep);
    m_balance->setVisible(anyAmount);
    m_balanceCurrency->setVisible(anyAmount);
    // Only a running save disables the button. The balance is not looked at here, so an entry that
    // is out of balance can still be passed to addEntry().
    m_save->setEnabled(!m_form->isSaving());
    // Asks for the visible cells to be painted again along with the totals. update() only
    // schedules this, so several changes in a row can share one repaint.
    m_lines->viewport()->update();
}

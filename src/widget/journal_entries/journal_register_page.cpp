/*
 * Lays out the journal register: filters and buttons on top, then either the entries table with
 * its totals or an empty notice. The controls follow the controller: their handlers call hooks,
 * and its changed signal runs refresh, which reads filters, status, count and totals back. Rows
 * are built on demand from shownAt and keyed by entry id, which a tap or a row button hands on.
 * Posting goes straight to its hook, while reversing asks for confirmation first. The widgets must
 * exist before the first refresh, which writes to them.
 */
#include "widget/journal_entries/journal_register_page.h"

#include "controller/journal/journal_register_look.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"
#include "core/table/counted_rows_table_model.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/date_field.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_page_frame.h"
#include "widget/journal_entries/journal_entry_details_dialog.h"
#include "widget/journal_entries/journal_print_link.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QColor kRegisterNavy = KitPalette::navy;
const QColor kRegisterGreen = KitPalette::green;
const QColor kRegisterGold = KitPalette::gold;
const QColor kRegisterRed = KitPalette::red;

// Mixes each channel with white by alpha / 255 and returns an opaque colour. A channel of 100 at
// alpha 30 gives 11.8 + 225 = 236.8, cut to 236.
QColor registerTint(const QColor& c, int alpha = 30) {
    // The colour laid over white, so the badge reads the same on any row.
    const double a = alpha / 255.0;
    return QColor(int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

// The chip is checkable, so a click flips its own state at once; refresh then sets the three chips
// from the controller.
QPushButton* registerChip(const QString& text, const QColor& colour, const char* name) {
    auto* chip = new QPushButton(text);
    chip->setObjectName(QString::fromLatin1(name));
    chip->setCheckable(true);
    // The outer brackets join the whole sheet before arg runs, so both uses of %1 and the %2 are
    // filled; without them arg would act on the last piece only.
    chip->setStyleSheet((QStringLiteral("QPushButton { border: 1px solid ") + KitPalette::css(KitPalette::steelLine) + QStringLiteral("; border-radius: 14px; padding: 4px 12px; color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; }"
                                       "QPushButton:checked { border: 1px solid %1; color: %1; font-weight: bold; background: %2; }"))
                            .arg(colour.name(), registerTint(colour).name()));
    return chip;
}

QPushButton* registerButton(const QString& text, const QColor& colour, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(34);
    b->setStyleSheet((QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 14px; }"
                                    "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; }"))
                         .arg(colour.name()));
    return b;
}

// Missing and unreadable dates both become nullopt: an ISO text for 30 February fails to parse and
// counts as no date.
std::optional<QDate> registerDateOf(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QDate d = QDate::fromString(*text, Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

// m_c is read from m_h because hooks has been moved from by then. This needs m_h declared before
// m_c, as members are initialised in declaration order.
JournalRegisterPage::JournalRegisterPage(JournalRegisterHooks hooks, QWidget* branchFilter, QWidget* parent)
    : QWidget(parent), m_h(std::move(hooks)), m_c(m_h.controller) {
    setObjectName(QStringLiteral("JournalRegisterPage"));
    // With the page as context, the print connection lasts as long as the page, and the page is
    // what gets dimmed.
    JournalPrintLink::attach(m_c, this);
    // Nine headings, and refresh fills nine cells per row in the same order. A column added or
    // moved here needs the same change in the weights below, the row builder and the totals row.
    m_table = new CustomDataTable({QStringLiteral("#"), translateDatabase("رقم القيد", "Entry No."),
                                   translateDatabase("التاريخ", "Date"), translateDatabase("النوع", "Type"),
                                   translateDatabase("الوصف", "Description"), translateDatabase("المدين", "Debit"),
                                   translateDatabase("الدائن", "Credit"), translateDatabase("الحالة", "Status"),
                                   translateDatabase("إجراءات", "Actions")});
    m_table->setObjectName(QStringLiteral("journalRegisterTable"));
    m_table->setColumnWeights({1, 2, 2, 2, 4, 2, 2, 2, 2});
    // The rows are built as they are painted: a register of a million
    // entries builds a screenful.
    m_rows = new CountedRowsTableModel;
    m_table->showModel(m_rows);
    // A tap on the row beside its buttons shows the entry too.
    connect(m_table, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The row's key is the entry id set in refresh; when rowAt gives no row the tap does
        // nothing.
        if (const TableRow* row = m_table->rowAt(index.row())) openDetails(row->key.toLongLong());
    });

    auto* tablePlace = new QWidget;
    auto* tableCol = new QVBoxLayout(tablePlace);
    tableCol->setContentsMargins(0, 0, 0, 0);
    tableCol->addWidget(m_table, 1);
    tableCol->addWidget(buildTotalsRow());

    // The page's one empty state: the receipt mark over its text (the load
    // status layer stays out of it, so the two never stack).
    auto* emptyPlace = new QWidget;
    auto* emptyCol = new QVBoxLayout(emptyPlace);
    emptyCol->addStretch(1);
    auto* emptyIcon = new QLabel;
    emptyIcon->setObjectName(QStringLiteral("journalRegisterEmptyIcon"));
    emptyIcon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, KitPalette::grey, 56));
    emptyIcon->setAlignment(Qt::AlignCenter);
    emptyCol->addWidget(emptyIcon);
    m_empty = new QLabel(m_h.online ? translateDatabase("لا توجد قيود", "No journal entries found")
                                    : translateDatabase("لا توجد قيود", "No journal entries"));
    m_empty->setObjectName(QStringLiteral("journalRegisterEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(KitPalette::css(KitPalette::grey)));
    emptyCol->addWidget(m_empty);
    emptyCol->addStretch(1);
    m_stack = new QStackedWidget;
    // Order matters: refresh picks page 0 for the table with its totals and page 1 for the empty
    // notice.
    m_stack->addWidget(tablePlace);
    m_stack->addWidget(emptyPlace);
    // The view wraps only the stack, so the status set in refresh concerns the list and not the
    // filters above it.
    m_view = new HandlingDataView(m_stack);

    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 12, 10);
    col->addWidget(buildFilters(branchFilter));
    col->addWidget(m_view, 1);

    const QString title = translateDatabase("القيود اليومية", "Journal Entries");
    fillWithSystemLayout(this, content, {.showBackButton = true, .title = title}, m_h.online);

    // Each changed signal brings the whole page up to date. Without a controller the page stays as
    // built, since refresh returns at once.
    if (m_c) connect(m_c, &Controller::changed, this, &JournalRegisterPage::refresh);
    refresh();
}

// Builds the date row and the control row. branchFilter is optional and goes first in its row;
// adding it to the layout makes this box its parent, so the box then owns it.
QWidget* JournalRegisterPage::buildFilters(QWidget* branchFilter) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* dates = new QHBoxLayout;
    m_from = new DateField(translateDatabase("من تاريخ", "From Date"), QString(), std::nullopt,
                           [this](const QDate& d) {
                               if (m_c) {
                                   // A change names only the field it is about; the others stay
                                   // nullopt, here the end date, type and state.
                                   JournalRegisterHooks::FilterChange f;
                                   f.startDate = d.toString(Qt::ISODate);
                                   m_h.applyFilters(f);
                               }
                           },
                           {}, false);
    m_from->setObjectName(QStringLiteral("journalFromDate"));
    m_to = new DateField(translateDatabase("إلى تاريخ", "To Date"), QString(), std::nullopt,
                         [this](const QDate& d) {
                             if (m_c) {
                                 JournalRegisterHooks::FilterChange f;
                                 f.endDate = d.toString(Qt::ISODate);
                                 m_h.applyFilters(f);
                             }
                         },
                         {}, false);
    m_to->setObjectName(QStringLiteral("journalToDate"));
    dates->addWidget(m_from, 1);
    dates->addWidget(m_to, 1);
    v->addLayout(dates);

    auto* row = new QHBoxLayout;
    if (branchFilter) row->addWidget(branchFilter);
    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("journalTypeFilter"));
    m_type->addItem(translateDatabase("جميع الأنواع", "All Types"), QString());
    // The label is for reading, the key travels as item data; refresh finds the item again by that
    // key.
    for (const QString& key : m_h.filterTypes) m_type->addItem(m_h.typeName(key), key);
    // activated comes only from the user, so setCurrentIndex in refresh does not send the filter
    // back to the controller.
    connect(m_type, &QComboBox::activated, this, [this](int i) {
        if (m_c) {
            JournalRegisterHooks::FilterChange f;
            f.referenceType = m_type->itemData(i).toString();
            m_h.applyFilters(f);
        }
    });
    row->addWidget(m_type);

    m_all = registerChip(translateDatabase("الكل", "All"), kRegisterNavy, "journalChipAll");
    // clicked, unlike toggled, is not raised by setChecked, so refresh can set the chips without
    // calling the hooks.
    connect(m_all, &QPushButton::clicked, this, [this] {
        // All has its own hook because an unset isPosted in a FilterChange is also what the date
        // and type filters send, so it cannot by itself ask for all states.
        if (m_c) m_h.showAllStates();
    });
    m_posted = registerChip(translateDatabase("مرحّل", "Posted"), kRegisterGreen, "journalChipPosted");
    connect(m_posted, &QPushButton::clicked, this, [this] {
        if (m_c) {
            JournalRegisterHooks::FilterChange f;
            f.isPosted = true;
            m_h.applyFilters(f);
        }
    });
    m_unposted = registerChip(translateDatabase("غير مرحّل", "Unposted"), kRegisterGold, "journalChipUnposted");
    connect(m_unposted, &QPushButton::clicked, this, [this] {
        if (m_c) {
            JournalRegisterHooks::FilterChange f;
            f.isPosted = false;
            m_h.applyFilters(f);
        }
    });
    row->addWidget(m_all);
    row->addWidget(m_posted);
    row->addWidget(m_unposted);

    // JournalRegisterHooks::of leaves refresh unset, so a register has this button only if that
    // hook is filled in separately. refresh() tests m_refresh for the same reason.
    if (m_h.refresh) {
        m_refresh = registerButton(translateDatabase("تحديث", "Refresh"), KitPalette::blue, "journalRefresh");
        connect(m_refresh, &QPushButton::clicked, this, [this] {
            if (m_c) m_h.refresh();
        });
        row->addWidget(m_refresh);
        // Shown in the button's place while loading; refresh swaps the two.
        m_refreshBusy = new QLabel(QStringLiteral("⏳"));
        row->addWidget(m_refreshBusy);
    }
    m_clear = registerButton(translateDatabase("مسح", "Clear"), KitPalette::grey, "journalClear");
    connect(m_clear, &QPushButton::clicked, this, [this] {
        if (m_c) m_h.clearFilters();
    });
    row->addWidget(m_clear);
    m_add = registerButton(translateDatabase("إضافة قيد", "Add Entry"), kRegisterNavy, "journalAddEntry");
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_c) m_h.addEntry();
    });
    row->addWidget(m_add);
    m_print = registerButton(translateDatabase("طباعة", "Print"), kRegisterGold, "journalPrint");
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_c) m_h.print();
    });
    row->addWidget(m_print);
    m_printBusy = new QLabel(QStringLiteral("⏳"));
    row->addWidget(m_printBusy);
    row->addStretch(1);
    v->addLayout(row);
    return box;
}

// Stretch factors follow the table's column weights: the count spans the first five columns, 1 + 2
// + 2 + 2 + 4 = 11, debit and credit take 2 each, and the badge covers status and actions, 2 + 2 =
// 4. The sums thus sit roughly under their columns.
QWidget* JournalRegisterPage::buildTotalsRow() {
    m_totals = new QFrame;
    m_totals->setObjectName(QStringLiteral("journalRegisterTotals"));
    // QLabel derives from QFrame, so without the object name the background and radius would also
    // apply to the labels inside.
    m_totals->setStyleSheet(QStringLiteral("QFrame#journalRegisterTotals { background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; border-radius: 6px; }"));
    auto* row = new QHBoxLayout(m_totals);
    row->setContentsMargins(12, 6, 12, 6);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("journalTotalsCount"));
    row->addWidget(m_count, 11);
    m_sumDebit = new QLabel;
    m_sumDebit->setObjectName(QStringLiteral("journalTotalsDebit"));
    m_sumDebit->setAlignment(Qt::AlignCenter);
    m_sumDebit->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    row->addWidget(m_sumDebit, 2);
    m_sumCredit = new QLabel;
    m_sumCredit->setObjectName(QStringLiteral("journalTotalsCredit"));
    m_sumCredit->setAlignment(Qt::AlignCenter);
    m_sumCredit->setStyleSheet(KitPalette::textSheet(KitPalette::gold, true));
    row->addWidget(m_sumCredit, 2);
    m_sumBadge = new QLabel;
    m_sumBadge->setObjectName(QStringLiteral("journalTotalsBadge"));
    m_sumBadge->setAlignment(Qt::AlignCenter);
    row->addWidget(m_sumBadge, 4);
    return m_totals;
}

// Copies the controller's state into the widgets. It can be run repeatedly, since it sets values
// outright and adds nothing.
void JournalRegisterPage::refresh() {
    if (!m_c) return;
    // Read once, so the print button, row count, stack page and count label agree within one
    // refresh.
    const qsizetype shownCount = m_h.shownCount();
    const StatusRequest status = m_h.status();
    // An empty register shows the page's own empty state, never the load
    // layer's "no data" over it as well.
    m_view->setStatusRequest(status == StatusRequest::empty ? StatusRequest::success : status);

    const std::optional<bool> posted = m_h.isPosted();
    // Three states from one optional: nullopt checks All, true checks Posted, false checks
    // Unposted. Setting them all also corrects a chip that a click has just flipped.
    m_all->setChecked(!posted);
    m_posted->setChecked(posted && *posted);
    m_unposted->setChecked(posted && !*posted);
    const int typeIndex = m_type->findData(m_h.referenceType());
    // A type that is not in the list gives -1, which falls back to the first item, All Types.
    m_type->setCurrentIndex(typeIndex < 0 ? 0 : typeIndex);
    m_from->setDate(registerDateOf(m_h.startDate()));
    m_to->setDate(registerDateOf(m_h.endDate()));
    if (m_refresh) {
        m_refresh->setVisible(status != StatusRequest::loading);
        m_refreshBusy->setVisible(status == StatusRequest::loading);
    }
    const bool printing = m_h.isPrinting();
    m_print->setVisible(!printing);
    m_printBusy->setVisible(printing);
    m_print->setEnabled(shownCount > 0);

    // The three actions are made once per refresh and copied into the rows; the row's key arrives
    // as the argument, so they need not know their entry.
    const TableAction post{.id = QStringLiteral("post"), .icon = AppIcon::CheckCircle,
                           .toolTip = translateDatabase("ترحيل", "Post"), .look = TableAction::Look::Icon,
                           .color = kRegisterGreen, .onTriggered = [this](const QVariant& key) {
                               if (m_c) m_h.post(key.toLongLong());
                           }};
    const TableAction reverse{.id = QStringLiteral("reverse"), .icon = AppIcon::Undo,
                              .toolTip = translateDatabase("عكس القيد", "Reverse Entry"), .look = TableAction::Look::Icon,
                              .color = kRegisterGold, .onTriggered = [this](const QVariant& key) {
                                  if (m_c) confirmReverse(key.toLongLong());
                              }};
    const TableAction details{.id = QStringLiteral("details"), .icon = AppIcon::Visibility,
                              .toolTip = translateDatabase("عرض التفاصيل", "View Details"), .look = TableAction::Look::Icon,
                              .color = kRegisterNavy, .onTriggered = [this](const QVariant& key) {
                                  if (m_c) openDetails(key.toLongLong());
                              }};
    // The builder is called after refresh has returned, so it holds copies of the actions and not
    // references to locals. It calls shownAt when a row is built, so no entry is fetched for rows
    // that are not painted.
    m_rows->setRows(int(shownCount), [this, post, reverse, details](int i) {
        const JournalEntryModel e = m_h.shownAt(i);
        const QString type = e.referenceType.value_or(QString());
        const QColor typeColor = m_h.typeColor(type);
        const JournalRegisterLook::Badge badge = JournalRegisterLook::statusBadge(e);
        TableCell debit(Money::text(e.totalDebit));
        debit.foreground = kRegisterNavy;
        TableCell credit(Money::text(e.totalCredit));
        credit.foreground = kRegisterGold;
        QList<TableAction> actions;
        // Post and reverse depend on the entry; details is added for each row, so the actions cell
        // is never empty.
        if (JournalRegisterLook::canPost(e)) actions.append(post);
        if (JournalRegisterLook::canReverse(e)) actions.append(reverse);
        actions.append(details);
        // The key comes back through the tap and the actions as the entry id; an entry without an
        // id gets 0.
        return TableRow{e.id.value_or(0),
                        {QString::number(i + 1),
                         TableCell::badged(e.entryNumber.value_or(QString()), registerTint(kRegisterNavy, 25), kRegisterNavy),
                         QStringLiteral("📅 ") + e.entryDate.value_or(QString()),
                         TableCell::badged(m_h.typeName(type), registerTint(typeColor, 25), typeColor),
                         e.description.value_or(QString()), debit, credit,
                         TableCell::badged(badge.text, registerTint(badge.color), badge.color),
                         TableCell::withActions(actions)}};
    });
    m_stack->setCurrentIndex(shownCount == 0 ? 1 : 0);

    double d = 0;
    double c = 0;
    // shownTotals writes both sums and returns whether they balance, so the page makes no
    // floating-point comparison of its own.
    const bool balanced = m_h.shownTotals(&d, &c);
    m_count->setText(translateDatabase("إجمالي القيود: ", "Total Entries: ") + QString::number(shownCount));
    m_sumDebit->setText(Money::text(d));
    m_sumCredit->setText(Money::text(c));
    const QColor ink = balanced ? kRegisterGreen : kRegisterRed;
    m_sumBadge->setText(balanced ? QStringLiteral("✔ ") + translateDatabase("متوازن", "Balanced")
                                 : QStringLiteral("⚠ ") + translateDatabase("غير متوازن", "Unbalanced"));
    m_sumBadge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 4px 10px; font-weight: bold; }")
                                  .arg(ink.name(), balanced ? KitPalette::hex(KitPalette::paleGreen) : KitPalette::hex(KitPalette::paleRed)));
}

// Looks the entry up again by id, with its lines; if shownEntry gives nothing, no dialog opens.
// open() does not wait for the dialog to close.
void JournalRegisterPage::openDetails(qint64 entryId) {
    if (const std::optional<JournalEntryModel> e = m_h.shownEntry(entryId)) {
        auto* dialog = new JournalEntryDetailsDialog(*e, m_h.online, this);
        dialog->open();
    }
}

// Reverses only on a yes. The answer comes in a callback, when the page may already be gone, so
// the page is held by a QPointer that is null by then.
void JournalRegisterPage::confirmReverse(qint64 entryId) {
    QPointer<JournalRegisterPage> guard(this);
    const QString note = m_h.online ? translateDatabase("سيتم إنشاء قيد عكسي جديد لإلغاء تأثير القيد الأصلي",
                                                        "A new reversing entry will be created to cancel the effect of the original entry")
                                    : translateDatabase("سيتم إنشاء قيد عكسي جديد لإلغاء تأثير القيد الأصلي",
                                                        "A new reversing entry will be created to undo the effect of the original entry");
    DialogPresenter::confirmMoney(translateDatabase("تأكيد العكس", "Confirm Reversal"),
                                  translateDatabase("هل تريد عكس هذا القيد؟", "Do you want to reverse this entry?") +
                                      QStringLiteral("\n\n") + note,
                                  translateDatabase("عكس", "Reverse"), translateDatabase("إلغاء", "Cancel"),
                                  [guard, entryId](bool yes) {
                                      if (yes && guard && guard->m_c) guard->m_h.reverse(entryId);
                                  },
                                  QStringLiteral("confirmReverse"));
}

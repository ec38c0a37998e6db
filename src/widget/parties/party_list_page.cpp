/*
 * Builds a customer or supplier list page: a filter bar above a table whose rows are produced on
 * demand from the controller's shown parties. Input in the widgets goes to the controller; its
 * changed signal comes back through refresh, which resets the headers when needed, installs a new
 * row builder and brings the filter widgets into line with the controller. Row actions carry a
 * row's index in the shown list, not the party's id, so they depend on the list as it stands at
 * the click. The controller is held by a guarded pointer, which the callbacks test before use.
 */
#include "widget/parties/party_list_page.h"

#include "widget/general/filter_bar_sheet.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"

#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/table/counted_rows_table_model.h"
#include "controller/branches/branches_mixin.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/filtered_list_column.h"
#include "widget/general/system_page_frame.h"
#include "widget/parties/party_balance_cell.h"
#include "widget/parties/party_email_dialogs.h"
#include "widget/parties/party_link_opener.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kPartyNavy = KitPalette::navy;

QIcon partySquare(const QColor& c) {
    QPixmap pm(10, 10);
    pm.fill(c);
    return QIcon(pm);
}

bool partyArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

}  // namespace

PartyListPage::PartyListPage(PartyListController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    // Without a controller the page is laid out as the offline customer list, and its buttons do
    // nothing.
    const bool customer = !controller || controller->kind() == PartyKind::Customer;
    const bool online = controller && controller->isOnline();

    // The screen's own search field and add button are switched off because the filter bar brings
    // its own. columns() reads m_c, which the initializer list has already set.
    m_list = new CustomTableViewScreen({.onSearch = [c = m_c](const QString& q) { if (c) c->search(q); },
                                        .onAdd = [c = m_c] { if (c) c->goToAdd(); },
                                        .addButtonText = txt(customer ? "68" : "110"),
                                        .showSearch = false,
                                        .showAddButton = false,
                                        .columns = columns()});
    m_rows = new CountedRowsTableModel;
    m_list->table()->showModel(m_rows);
    m_view = new HandlingDataView(m_list);

    // buildFilterBar creates the name field, balance box and print button that refresh uses
    // without a null test, so it has to run before the first refresh.
    QWidget* content = filteredListColumn(buildFilterBar(), m_view);

    auto* reload = new QToolButton;
    reload->setObjectName(QStringLiteral("partyRefresh"));
    reload->setIcon(AppIcons::icon(AppIcon::Refresh, kPartyNavy));
    reload->setToolTip(translateDatabase(QStringLiteral("تحديث"), QStringLiteral("Refresh")));
    connect(reload, &QToolButton::clicked, this, [c = m_c] { if (c) c->getData(); });

    const MainLayoutArgs args{.showBackButton = true, .title = customer ? QStringLiteral("67") : QStringLiteral("109"),
                              .actions = reload};
    fillWithSystemLayout(this, content, args, online);

    if (m_c) connect(m_c, &Controller::changed, this, &PartyListPage::refresh);
    // Draws the state the controller already holds, without waiting for its next signal.
    refresh();
}

// Gives 9 headers, or 10 for an online user who may view all branches: 5 data columns, the
// optional branch column, then 4 action columns. rebuildRows lays out its cells in this order
// under the same condition, so a column added or moved here has to change there too.
QStringList PartyListPage::columns() const {
    QStringList cols{txt("45"), txt("70"), txt("71"), txt("74"), txt("75")};
    if (m_c && m_c->isOnline() && m_c->canViewAllBranches()) cols.append(txt("95"));
    const bool ar = partyArabic();
    cols << txt("32") << (ar ? QStringLiteral("واتساب") : QStringLiteral("WhatsApp"))
         << (ar ? QStringLiteral("بريد") : QStringLiteral("Email"))
         << (ar ? QStringLiteral("كشف الحساب") : QStringLiteral("Statement"));
    return cols;
}

QWidget* PartyListPage::buildFilterBar() {
    const bool customer = !m_c || m_c->kind() == PartyKind::Customer;
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("partyFilterBar"));
    // The kit's look: cream rounded fields, outlined navy buttons, the add
    // button filled.
    bar->setStyleSheet(filterBarSheet(bar->objectName(), QStringLiteral("partyAdd")) +
                       QStringLiteral("QWidget#partyFilterBar QPushButton:disabled { color: %1; border-color: %1; }")
                           .arg(KitPalette::grey.name()));
    // Filters, then buttons: one row on the customer pages; on the supplier
    // pages a card whose two parts stand one above the other at 600 px or less.
    auto* card = new QBoxLayout(QBoxLayout::LeftToRight, bar);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(8);
    auto* filters = new QWidget;
    auto* row = paddedRow(filters, 0, 8);
    auto* buttons = new QWidget;
    auto* buttonRow = paddedRow(buttons, 0, 8);
    card->addWidget(filters, 3);
    // On a supplier page spare width is split 3 to 1 between filters and buttons. On a customer
    // page the buttons have stretch 0, so the filters take the spare width.
    card->addWidget(buttons, customer ? 0 : 1);
    m_card = card;
    m_compactCard = !customer;
    // The page watches the bar's resizes because the bar's width, not the page's, decides whether
    // the card stacks.
    bar->installEventFilter(this);

    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("partyNameFilter"));
    m_name->setPlaceholderText(txt("313"));
    m_name->setAccessibleName(txt("70"));
    m_name->setMinimumHeight(40);
    // textChanged fires for changes made in code as well as for typing, which is why refresh
    // blocks the field's signals when it clears the text.
    connect(m_name, &QLineEdit::textChanged, this, [c = m_c](const QString& t) { if (c) c->applyNameFilter(t); });
    row->addWidget(m_name, 1);

    m_balance = new QComboBox;
    m_balance->setObjectName(QStringLiteral("partyBalanceFilter"));
    m_balance->setAccessibleName(txt("75"));
    m_balance->setMinimumHeight(40);
    m_balance->addItem(partySquare(Qt::gray), txt("314"), QStringLiteral("all"));
    // The last argument of each item is the key sent to applyBalanceFilter and looked up again by
    // refresh, so it has to match what balanceFilter() returns. Red stays with "negative" and
    // green with "positive" for both kinds; the captions and the order differ.
    if (customer) {
        m_balance->addItem(partySquare(PartyBalance::kRed), txt("316"), QStringLiteral("negative"));
        m_balance->addItem(partySquare(PartyBalance::kGreen), txt("315"), QStringLiteral("positive"));
    } else {
        m_balance->addItem(partySquare(PartyBalance::kGreen), txt("1966"), QStringLiteral("positive"));
        m_balance->addItem(partySquare(PartyBalance::kRed), txt("1967"), QStringLiteral("negative"));
    }
    m_balance->addItem(partySquare(PartyBalance::kGold), txt("317"), QStringLiteral("zero"));
    // activated is emitted for a user's choice and not for setCurrentIndex, so refresh can move
    // the box without sending the filter back to the controller.
    connect(m_balance, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_c) m_c->applyBalanceFilter(m_balance->itemData(i).toString());
    });
    row->addWidget(m_balance, 1);

    // A controller without a branches mixin gets no branch filter: m_branch stays null, and
    // refresh tests for that.
    if (m_c && m_c->branchesMixin()) {
        QPointer<PartyListController> c = m_c;
        // The widget keeps no link to the page; it asks for the selected branch through the first
        // callback, which answers nullopt once the controller is gone, and reports a new choice
        // through the second.
        m_branch = new BranchFilterWidget(
            m_c->branchesMixin(),
            {.selectedBranchId = [c]() -> std::optional<QString> { return c ? std::optional<QString>(c->branchFilter()) : std::nullopt; },
             .onChanged = [c](const QString& v) { if (c) c->applyBranchFilter(v); }});
        row->addWidget(m_branch, 1);
    }

    m_clear = new QPushButton(AppIcons::icon(AppIcon::Close, kPartyNavy), QString());
    m_clear->setObjectName(QStringLiteral("partyClearFilters"));
    m_clear->setToolTip(txt("318"));
    m_clear->setAccessibleName(txt("318"));
    connect(m_clear, &QPushButton::clicked, this, [c = m_c] { if (c) c->clearFilters(); });
    row->addWidget(m_clear);

    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white), txt(customer ? "68" : "110"));
    m_add->setObjectName(QStringLiteral("partyAdd"));
    connect(m_add, &QPushButton::clicked, this, [c = m_c] { if (c) c->goToAdd(); });
    // Stretch 1 lets the supplier page's add and print buttons share the width of their part,
    // which matters most when it has a line to itself.
    buttonRow->addWidget(m_add, customer ? 0 : 1);

    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, kPartyNavy), txt("319"));
    m_print->setObjectName(QStringLiteral("partyPrint"));
    connect(m_print, &QPushButton::clicked, this, &PartyListPage::showPrintDialog);
    buttonRow->addWidget(m_print, customer ? 0 : 1);

    m_emailLog = new QPushButton(AppIcons::icon(AppIcon::History, kPartyNavy), QString());
    m_emailLog->setObjectName(QStringLiteral("partyEmailLog"));
    m_emailLog->setToolTip(translateDatabase(QStringLiteral("سجل الرسائل"), QStringLiteral("Email Log")));
    connect(m_emailLog, &QPushButton::clicked, this, [this] {
        if (m_c) PartyEmailDialogs::showEmailLog(m_c->isOnline());
    });
    buttonRow->addWidget(m_emailLog);
    return bar;
}

// Reads the layout's present direction, so the answer changes once the bar's resize event has been
// handled. A customer page's card is never turned and gives false.
bool PartyListPage::isCardStacked() const { return m_card && m_card->direction() == QBoxLayout::TopToBottom; }

// Turns the supplier card when the bar's width crosses kCompactWidth: at 600 px the parts stand
// one above the other, at 601 px side by side. The event is passed on afterwards, so the bar still
// handles its own resize.
bool PartyListPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && m_card && m_compactCard) {
        // The cast relies on the filter being installed on a widget, as buildFilterBar does with
        // the bar. If another object is ever watched too, test watched here first, or its width
        // would turn the card.
        const bool narrow = static_cast<QWidget*>(watched)->width() <= kCompactWidth;
        const QBoxLayout::Direction want = narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        if (m_card->direction() != want) m_card->setDirection(want);
    }
    return QWidget::eventFilter(watched, event);
}

void PartyListPage::showPrintDialog() {
    if (!m_c) return;
    const bool customer = m_c->kind() == PartyKind::Customer;
    // The count is read when the dialog is built; a list that changes while the question is open
    // does not alter the message.
    const QString count = QString::number(m_c->shownCount());
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = txt("273");
    // With 12 rows shown, the customer message puts 12 and the word after it on one line, while
    // the supplier message gives 12 a line of its own.
    r.message = customer ? txt("407") + QLatin1Char('\n') + count + QLatin1Char(' ') + txt("1454")
                         : txt("320") + QLatin1Char('\n') + count + QLatin1Char('\n') + txt("122");
    r.confirmText = txt("322");
    r.cancelText = txt("141");
    r.id = QStringLiteral("partyPrint");
    // The answer may arrive after the controller is gone, so the callback holds a guarded pointer
    // and not m_c's raw value.
    QPointer<PartyListController> c = m_c;
    if (DialogPresenter* d = DialogPresenter::get())
        d->show(r, [c](bool yes) {
            if (yes && c) c->print();
        });
}

// Prepares the row actions, then gives the model a row count and a function that builds one row;
// no party is read until the model asks for a row. It uses the controller without a null test,
// which refresh makes before calling it.
void PartyListPage::rebuildRows() {
    PartyListController* c = m_c;
    const bool branchColumn = c->isOnline() && c->canViewAllBranches();
    const bool ar = partyArabic();
    const QPointer<PartyListController> guard(c);
    // The key is the index stored in the TableRow below, and goToEdit receives that index, not a
    // party id.
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon,
                           .onTriggered = [guard](const QVariant& key) { if (guard) guard->goToEdit(key.toInt()); }};
    const TableAction chat{.id = QStringLiteral("whatsapp"), .text = QStringLiteral("💬"),
                           .toolTip = ar ? QStringLiteral("واتساب") : QStringLiteral("WhatsApp"),
                           .look = TableAction::Look::Outlined, .color = PartyBalance::kGreen,
                           .onTriggered = [guard](const QVariant& key) {
                               const int i = key.toInt();
                               // The list may have shrunk since the row was built, so the index is
                               // tested against the present count: with 3 parties shown, key 3 is
                               // ignored.
                               if (guard && i >= 0 && i < guard->shownCount())
                                   PartyLinkOpener::openMessaging(guard->shownAt(i).phone.value_or(QString()));
                           }};
    // Affects the tooltip alone; the click opens the same history dialog for all four lists.
    const bool localCustomers = !c->isOnline() && c->kind() == PartyKind::Customer;
    const TableAction mail{.id = QStringLiteral("email"), .text = QStringLiteral("✉"),
                           .toolTip = localCustomers ? (ar ? QStringLiteral("البريد الإلكتروني") : QStringLiteral("Email"))
                                                     : (ar ? QStringLiteral("إرسال بريد") : QStringLiteral("Send Email")),
                           .look = TableAction::Look::Outlined, .color = kPartyNavy,
                           .onTriggered = [guard](const QVariant& key) {
                               const int i = key.toInt();
                               if (!guard || i < 0 || i >= guard->shownCount()) return;
                               const PartyModel& p = guard->shownAt(i);
                               PartyEmailDialogs::showHistory(guard->isOnline(), guard->kind(), p.email.value_or(QString()),
                                                              p.name.value_or(QString()));
                           }};
    const TableAction statement{.id = QStringLiteral("statement"), .icon = AppIcon::Receipt,
                                .toolTip = ar ? QStringLiteral("كشف الحساب") : QStringLiteral("Account Statement"),
                                .look = TableAction::Look::Icon,
                                .onTriggered = [guard](const QVariant& key) {
                                    const int i = key.toInt();
                                    if (!guard || i < 0 || i >= guard->shownCount()) return;
                                    if (Navigator* nav = Navigator::get())
                                        nav->to(guard->isOnline() ? QStringLiteral("/onlineStatementView")
                                                                  : QStringLiteral("/localStatementView"),
                                                QVariantMap{{QStringLiteral("type"),
                                                             guard->kind() == PartyKind::Customer ? QStringLiteral("customer")
                                                                                                  : QStringLiteral("supplier")},
                                                            {QStringLiteral("id"), guard->shownAt(i).id.value_or(QString())}});
                                }};
    // The shown rows, built as the table paints them: a list of ten
    // thousand parties builds a screenful.
    const PartyKind kind = c->kind();
    // A row may be asked for after the controller's list has changed but before the next refresh,
    // so the index is tested here too and an out-of-range one gives a row without cells.
    // branchColumn is captured by value, which keeps the rows in step with the headers set by the
    // same refresh even if the controller's answer changes meanwhile.
    m_rows->setRows(c->shownCount(), [guard, kind, branchColumn, edit, chat, mail, statement](int i) {
        if (!guard || i < 0 || i >= guard->shownCount()) return TableRow{i, {}};
        const PartyModel& p = guard->shownAt(i);
        QList<TableCell> cells;
        cells.reserve(10);
        cells << p.id.value_or(QString()) << p.name.value_or(QString()) << p.phone.value_or(QString())
              << p.taxNumber.value_or(QString()) << partyBalanceCell(kind, p.balance.value_or(QString()));
        if (branchColumn) cells << guard->getBranchName(p.branchId);
        cells << edit;
        // A party without a phone gets an empty cell, not a missing one: leaving it out would move
        // the e-mail and statement cells one column to the left.
        cells << (p.phone.value_or(QString()).isEmpty() ? TableCell() : TableCell(chat));
        cells << (p.email.value_or(QString()).isEmpty() ? TableCell() : TableCell(mail));
        cells << statement;
        // This index is the key that the actions above read back with toInt.
        return TableRow{i, std::move(cells)};
    });
    // Records which layout has been drawn, for refresh to compare with next time.
    m_drawnBranchColumn = branchColumn;
    m_drawnOnce = true;
}

void PartyListPage::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest());
    const bool branchColumn = m_c->isOnline() && m_c->canViewAllBranches();
    // The comparison has to come before rebuildRows, which overwrites m_drawnBranchColumn. Headers
    // are reset on the first draw and when the branch column comes or goes; other changes replace
    // the rows alone.
    if (!m_drawnOnce || m_drawnBranchColumn != branchColumn) m_list->table()->setColumns(columns());
    rebuildRows();
    // The filter bar follows the controller (Clear Filters resets it too).
    const int bi = m_balance->findData(m_c->balanceFilter());
    // findData gives -1 for a key the box does not hold, and the box then keeps its present
    // choice.
    if (bi >= 0 && bi != m_balance->currentIndex()) m_balance->setCurrentIndex(bi);
    // Only an emptied filter is copied back to the field, so a refresh does not replace what is
    // being typed with other text. Without the blocker, clear() would emit textChanged and call
    // applyNameFilter again from inside this refresh.
    if (m_c->nameFilter().isEmpty() && !m_name->text().isEmpty()) {
        const QSignalBlocker block(m_name);
        m_name->clear();
    }
    if (m_branch) m_branch->refresh();
    const bool printing = m_c->isPrinting();
    // Keeps the button from starting a second print while one is running.
    m_print->setEnabled(!printing);
    m_print->setText(printing ? txt("505") : txt("319"));
    // Online, the print runs on the server's figures: the page waits under
    // the animation and says so.
    if (m_c->isOnline() && printing && !m_printing) {
        // Created at the first online print and kept afterwards, so later prints show and hide the
        // same layer. Until then m_printing stays null, hence the test below.
        m_printing = new PrintingOverlay(this);
        m_printing->setLines({txt("505"), txt("1005")});
    }
    if (m_printing) m_printing->setVisible(printing);
}

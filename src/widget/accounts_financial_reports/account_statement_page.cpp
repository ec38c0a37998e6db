/*
 * Builds the ledger page and keeps its date bar, account picker and statement body in step.
 * Choosing an account, moving or clearing a date and changing branch all lead to loadStatement,
 * which asks the controller for the statement and marks the request with a serial. What is shown
 * is decided by the member fields: handlers change them first, then call rebuildSelector or
 * rebuildBody, which carry them into the widgets. Answers come through callbacks that may run
 * after the page is gone, so these hold it by QPointer.
 */
#include "widget/accounts_financial_reports/account_statement_page.h"

#include "core/functions/app_clock.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/localization/my_translation.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/accounts_financial_reports/statement_body.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include "core/constant/kit_palette.h"

namespace {

QWidget* centredMessage(AppIcon icon, const QColor& color, const QString& text, const QString& name) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->addStretch(1);
    col->addWidget(AppIcons::label(icon, color, 56), 0, Qt::AlignHCenter);
    auto* t = new QLabel(text);
    t->setObjectName(name);
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:15px;background:transparent;"));
    col->addWidget(t);
    col->addStretch(1);
    return w;
}

}  // namespace

AccountStatementPage::AccountStatementPage(AccountsFinancialReportsController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("AccountStatementPage"));
    QVBoxLayout* col = paddedColumn(this, 12, 10);
    // The range a statement covers unless the user picks another: the first
    // of this month to today, shown in the From and To fields.
    const QDate today = AppClock::today();
    // On the 17th of a month this gives the 1st to the 17th. The optional holds what is sent to
    // the controller and the field what is shown, so the two are set together here, in pickDate
    // and in clearDates.
    m_fromDate = QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyy-MM-dd"));
    m_toDate = today.toString(QStringLiteral("yyyy-MM-dd"));
    m_fromCtrl.setText(*m_fromDate);
    m_toCtrl.setText(*m_toDate);

    QWidget* branchFilter = nullptr;
    if (controller && controller->hasBranches()) {  // shown to an administrator only, once the branches are known
        AccountsFinancialReportsController* c = controller;
        branchFilter = new BranchFilterWidget(
            &c->branches(),
            {.selectedBranchId = [c] { return std::optional<QString>(c->selectedBranchFilter()); },
             .onChanged = [this](const QString& id) { reloadForBranch(id); }});
    }
    m_bar = new ReportDateBar({.startCtrl = &m_fromCtrl,
                               .endCtrl = &m_toCtrl,
                               .onShow = {},
                               .onClear = [this] { clearDates(); },
                               .onPickDate =
                                   [this](bool isFrom) {
                                       // The picker opens on the date already in the field. After
                                       // clearDates the field is empty, the parse gives an invalid
                                       // date, and today is used instead.
                                       const QDate initial = QDate::fromString((isFrom ? m_fromCtrl : m_toCtrl).text(), Qt::ISODate);
                                       QPointer<AccountStatementPage> self(this);
                                       ReportDatePicker::open(this, initial.isValid() ? initial : AppClock::today(),
                                                              [self, isFrom](const QDate& d) {
                                                                  if (self) self->pickDate(isFrom, d);
                                                              });
                                   },
                               .branchFilter = branchFilter,
                               .onPrint =
                                   [this] {
                                       if (!m_c) return;
                                       // Prints the statement as it is held, without a new read.
                                       // While one is loading or after an error it is empty, and
                                       // nothing is printed.
                                       const QVariantMap s = shownStatement();
                                       if (!s.isEmpty()) m_c->printAccountStatement(s);
                                   },
                               .controller = controller,
                               .printKey = QStringLiteral("account_statement"),
                               .printLabel = translateDatabase("طباعة دفتر الأستاذ", "Print Ledger")});
    // Nothing waits for a press on Show here: onShow is empty, as pickDate and clearDates reload
    // at once.
    m_bar->showButton()->hide();
    col->addWidget(m_bar);

    // The account picker.
    m_searchBox = new QWidget;
    QVBoxLayout* sc = paddedColumn(m_searchBox, 0, 2);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("ledgerAccountSearch"));
    m_search->setFixedHeight(44);
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) { filterAccounts(t); });
    sc->addWidget(m_search);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("ledgerAccountList"));
    m_list->setMaximumHeight(200);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_listModel = new QStandardItemModel(m_list);
    m_list->setModel(m_listModel);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        // This is a copy of the row's account, so it outlives the model being cleared in
        // chooseAccount. The "No results found" row carries none and is skipped by the check
        // below.
        const QVariant account = index.data(Qt::UserRole + 1);
        if (account.isValid()) chooseAccount(account.toMap());
    });
    m_list->hide();
    sc->addWidget(m_list);
    col->addWidget(m_searchBox);

    m_chosenBar = reportCard();
    auto* cr = new QHBoxLayout(m_chosenBar);
    cr->setContentsMargins(12, 6, 12, 6);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Account, KitPalette::navy, 20));
    cr->addWidget(icon);
    m_chosenText = new QLabel;
    m_chosenText->setObjectName(QStringLiteral("ledgerChosenAccount"));
    cr->addWidget(m_chosenText, 1);
    m_closeAccount = new QPushButton;
    m_closeAccount->setObjectName(QStringLiteral("ledgerCloseAccount"));
    m_closeAccount->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::red, 18));
    m_closeAccount->setFlat(true);
    connect(m_closeAccount, &QPushButton::clicked, this, [this] { clearAccount(); });
    cr->addWidget(m_closeAccount);
    m_chosenBar->hide();
    col->addWidget(m_chosenBar);

    m_bodyHost = new QVBoxLayout;
    col->addLayout(m_bodyHost, 1);

    // The first pass shows the placeholder and, as m_loadingAccounts starts true, a disabled
    // search field until the accounts arrive.
    rebuildSelector();
    rebuildBody();
    if (controller && controller->hasBranches()) {
        QPointer<AccountStatementPage> self(this);
        controller->branches().ensureBranchesInitialized([self] {
            if (self) self->loadAccounts();
        });
    } else {
        loadAccounts();
    }
}

// Asks isHidden, not isVisible, so the answer rests on the list's own flag and holds even while
// the page itself is not on screen.
bool AccountStatementPage::isListShown() const { return !m_list->isHidden(); }

QVariantMap AccountStatementPage::shownStatement() const { return m_statement.value_or(QVariantMap{}); }

// Locks the search field through m_loadingAccounts, then reads the accounts from the event loop.
// The flag is dropped on success and failure alike, or the field would stay disabled after a
// failed read.
void AccountStatementPage::loadAccounts() {
    m_loadingAccounts = true;
    rebuildSelector();
    QPointer<AccountStatementPage> self(this);
    // After the page is shown: a local read answers at once.
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->m_c) return;
        self->m_c->loadLedgerAccounts(self, [self](const QVariantList& accounts, bool ok) {
            if (!self) return;
            // A failed read keeps what the lists held; the field offers no match.
            if (ok) {
                self->m_accounts = accounts;
                self->m_filtered = accounts;
            }
            self->m_loadingAccounts = false;
            self->rebuildSelector();
        });
    });
}

// Refills the list from m_accounts at each change of the text. Blank text closes the list instead
// of offering every account: m_filtered goes back to the full set, but the model is left empty.
void AccountStatementPage::filterAccounts(const QString& text) {
    const bool open = !text.trimmed().isEmpty();
    m_filtered.clear();
    if (!open) {
        m_filtered = m_accounts;
    } else {
        for (const QVariant& a : m_accounts) {
            const QVariantMap m = a.toMap();
            // A plain substring test on either value, with case respected: "10" finds the codes
            // 1010 and 2100 alike.
            if (m.value(QStringLiteral("code")).toString().contains(text, Qt::CaseSensitive) ||
                m.value(QStringLiteral("name_ar")).toString().contains(text, Qt::CaseSensitive))
                m_filtered.append(a);
        }
    }
    m_listModel->clear();
    if (open) {
        if (m_filtered.isEmpty()) {
            auto* none = new QStandardItem(translateDatabase("لا توجد نتائج", "No results found"));
            none->setEnabled(false);
            m_listModel->appendRow(none);
        }
        for (const QVariant& a : m_filtered) {
            const QVariantMap m = a.toMap();
            auto* item = new QStandardItem(AppIcons::icon(AppIcon::Account, KitPalette::navy, 18),
                                           m.value(QStringLiteral("name_ar")).toString() + QLatin1Char('\n') +
                                               translateDatabase("كود", "Code") + QStringLiteral(": ") +
                                               m.value(QStringLiteral("code")).toString());
            // The row carries the whole account map, so a click needs no lookup by row number in
            // m_filtered.
            item->setData(m, Qt::UserRole + 1);
            m_listModel->appendRow(item);
        }
    }
    showList(open);
}

void AccountStatementPage::showList(bool shown) { m_list->setVisible(shown); }

// Puts the picker away and starts the read. The account is stored first because rebuildSelector
// and loadStatement both work from m_selected.
void AccountStatementPage::chooseAccount(const QVariantMap& account) {
    m_selected = account;
    showList(false);
    {
        // Unblocked, clear() would emit textChanged and run filterAccounts; the filter state is
        // reset by hand below instead.
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    m_filtered = m_accounts;
    m_listModel->clear();
    rebuildSelector();
    loadStatement();
}

void AccountStatementPage::clearAccount() {
    m_selected.reset();
    showList(false);
    {
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    m_filtered = m_accounts;
    // A read still under way no longer matches the serial, so its answer is dropped instead of
    // storing a statement while no account is chosen.
    ++m_statementSerial;
    m_statement.reset();
    m_hasError = false;
    m_loadingStatement = false;
    rebuildSelector();
    rebuildBody();
}

// The one place a statement is read, also for the retry of the error view. The old statement and
// error are cleared before rebuildBody, so the loading view shows and print is off until the
// answer comes.
void AccountStatementPage::loadStatement() {
    if (!m_selected || !m_c) return;
    const qint64 id = FinancialReportHelpers::safeInt(m_selected->value(QStringLiteral("id")));
    m_loadingStatement = true;
    m_hasError = false;
    m_statement.reset();
    rebuildBody();
    // Only the newest request may store its result. If request 4 is pending and a date change
    // issues 5, the answer to 4 fails the serial test in the callback and is ignored, whichever
    // arrives first.
    const int serial = ++m_statementSerial;
    QPointer<AccountStatementPage> self(this);
    m_c->loadAccountStatement(id, m_fromDate, m_toDate, this, [self, serial](const QVariantMap& statement, const QString& error) {
        if (!self || serial != self->m_statementSerial) return;
        if (error.isEmpty()) self->m_statement = statement;
        else self->m_hasError = true;
        self->m_loadingStatement = false;
        self->rebuildBody();
    });
}

// An invalid date is ignored, so field and range keep their old values. Without a chosen account
// the new date is just kept for the next loadStatement.
void AccountStatementPage::pickDate(bool isFrom, const QDate& date) {
    if (!date.isValid()) return;
    const QString text = DatePickerMixin::dateText(date);
    (isFrom ? m_fromDate : m_toDate) = text;
    (isFrom ? m_fromCtrl : m_toCtrl).setText(text);
    if (m_selected) loadStatement();
}

void AccountStatementPage::clearDates() {
    m_fromDate.reset();
    m_toDate.reset();
    m_fromCtrl.clear();
    m_toCtrl.clear();
    if (m_selected) loadStatement();
}

// The branch filter is applied before either read is started. The chosen account is kept, and its
// statement is read again along with the account list.
void AccountStatementPage::reloadForBranch(const QString& value) {
    if (!m_c) return;
    m_c->applyBranchFilter(value);
    loadAccounts();
    if (m_selected) loadStatement();
}

// Shows one of the two: the search box without an account, the chosen bar with one. It has to be
// called after each change of m_selected or m_loadingAccounts.
void AccountStatementPage::rebuildSelector() {
    const bool chosen = m_selected.has_value();
    m_searchBox->setVisible(!chosen);
    m_chosenBar->setVisible(chosen);
    if (chosen)
        m_chosenText->setText(m_selected->value(QStringLiteral("code")).toString() + QStringLiteral(" — ") +
                              m_selected->value(QStringLiteral("name_ar")).toString());
    m_search->setEnabled(!m_loadingAccounts);
    m_search->setPlaceholderText(m_loadingAccounts
                                     ? translateDatabase("جاري تحميل الحسابات...", "Loading accounts...")
                                     : translateDatabase("ابحث بالكود أو الاسم...", "Search by code or name..."));
}

// Replaces the whole body widget to suit the state. The order of the tests matters: having no
// account comes before everything, then loading, failure, an empty statement (a blank widget), and
// last the statement itself.
void AccountStatementPage::rebuildBody() {
    if (m_body) {
        // Deletion is deferred because the call can come from the retry inside this very widget,
        // through loadStatement. Hiding it keeps the old body from showing beside the new one
        // until then.
        m_body->hide();
        m_body->deleteLater();
    }
    QWidget* next = nullptr;
    const bool loading = m_loadingStatement;
    const bool failed = m_hasError;
    const QVariantMap statement = shownStatement();
    if (!m_selected) {
        next = centredMessage(AppIcon::Wallet, KitPalette::grey,
                              translateDatabase("اختر حساباً لعرض دفتر الأستاذ", "Select an account to view its ledger"),
                              QStringLiteral("ledgerPlaceholder"));
    } else if (loading) {
        next = new ReportLoadingState(QStringLiteral("..."));
    } else if (failed) {
        next = new ReportEmptyState(translateDatabase("حدث خطأ في تحميل البيانات", "An error occurred while loading data"),
                                    [this] { loadStatement(); });
    } else if (statement.isEmpty()) {
        next = new QWidget;
    } else {
        next = new StatementBody(statement);
    }
    m_body = next;
    m_bodyHost->addWidget(next, 1);
    m_bar->setPrintEnabled(!statement.isEmpty() && !m_loadingStatement);
}

/*
 * Builds two frameless modal dialogs, one that pairs a payment with an invoice and one that writes
 * off part or all of a customer's debt. Both do their work through callbacks handed in by the
 * caller, and the show functions construct, prepare and open them in that order. The link dialog
 * loads payments, then invoices, fills its lists and from then on derives its buttons and note
 * from the stored selection in _refresh(). The write-off dialog checks the typed amount, locks
 * itself while the callback runs and closes on the answer. Answers may arrive after a dialog is
 * gone, so the callbacks hold it through QPointer.
 */
#include "widget/statement/statement_dialogs.h"
#include "core/functions/latin_digits.h"

#include "core/class/dialog_presenter.h"
#include "core/functions/json_read.h"
#include "data/domain/statement/statement_helper.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/padded_box.h"
#include "widget/statement/statement_widgets.h"
#include "widget/journal/journal_auto_toggle.h"
#include "core/functions/money.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"
#include "widget/general/number_field.h"

namespace {

using StatementLook::pick;
using StatementLook::tell;

// The card is a direct child of the dialog, centred by the two stretches and the alignment, while
// the dialog itself fills the space around it. LinkPaymentDialog::mousePressEvent relies on that
// parentage, since it compares the card's geometry with a position in dialog coordinates.
QFrame* dialogCard(QDialog* d, int width) {
    auto* outer = new QVBoxLayout(d);
    outer->setContentsMargins(24, 24, 24, 24);
    auto* card = new QFrame(d);
    card->setObjectName(QStringLiteral("statementDialogCard"));
    card->setStyleSheet(QStringLiteral("QFrame#statementDialogCard { background: white; border-radius: 12px; }"));
    card->setFixedWidth(width);
    outer->addStretch();
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch();
    return card;
}

// Call this after construction and before open(). Delete-on-close means that a pointer to the
// dialog is good only until it closes, so anything that outlives it needs a QPointer.
void prepareDialog(QDialog* d, QWidget* from, bool ar) {
    embedInWindow(d, from);
    dimBehind(d);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(true);
    d->setLayoutDirection(ar ? Qt::RightToLeft : Qt::LeftToRight);
}

QWidget* dialogParent(QWidget* from) { return from ? dialogHost(from) : nullptr; }

// An entry of lines lines, with room for its border and padding.
QSize entrySize(const QListWidget* list, int lines) {
    // With a line spacing of 18, three lines give 3 * 18 + 26 = 80 px. The lines are counted by
    // the caller and must match the line breaks in the entry's text.
    return QSize(0, list->fontMetrics().lineSpacing() * lines + 26);
}

}  // namespace

// Going through text lets an id arrive either as a number or as a string: 42 and " 42 " both give
// 42, while "12.5" and "abc" give 0. A result of 0 therefore doesn't tell a missing id from an
// unreadable one or from a real 0.
qint64 statementInt(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Builds the whole layout with the spinner showing and the panels hidden, then leaves the loading
// to the event loop. The callbacks are moved into members, and either loader or the link operation
// may be empty: _load() and _link() test for that.
LinkPaymentDialog::LinkPaymentDialog(bool ar, Loader paymentsLoader, Loader invoicesLoader, LinkOp link,
                                     std::function<void()> onSuccess, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ar(ar), m_paymentsLoader(std::move(paymentsLoader)),
      m_invoicesLoader(std::move(invoicesLoader)), m_linkOp(std::move(link)), m_onSuccess(std::move(onSuccess)) {
    setObjectName(QStringLiteral("linkPaymentDialog"));
    m_card = dialogCard(this, 760);
    m_card->setMaximumHeight(620);
    QVBoxLayout* col = paddedColumn(m_card, {18, 14, 18, 14}, 10);
    auto* title = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Swap, StatementLook::navy, 22));
    title->addWidget(icon);
    auto* titleText = new QLabel(pick(ar, "ربط دفعة بفاتورة", "Link payment to invoice"));
    titleText->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";"));
    title->addWidget(titleText, 1);
    m_close = new QToolButton;
    m_close->setObjectName(QStringLiteral("linkPaymentClose"));
    m_close->setIcon(AppIcons::icon(AppIcon::Close, StatementLook::grey));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    title->addWidget(m_close);
    col->addLayout(title);

    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(160);
    m_spinner = busy;
    col->addWidget(m_spinner, 0, Qt::AlignHCenter);

    m_panels = new QWidget;
    auto* panels = new QHBoxLayout(m_panels);
    panels->setContentsMargins(0, 0, 0, 0);
    // Builds one bordered column and hands its list and its empty-text label back through the two
    // reference parameters, which are the dialog's members. Both widgets get the same stretch
    // because _fill() later shows just one of them in that place. The object names of the frame
    // and the label are derived from name, as in linkPaymentPayments, linkPaymentPaymentsPanel and
    // linkPaymentPaymentsEmpty.
    const auto panel = [this](const QString& heading, QListWidget*& list, QLabel*& empty, const QString& emptyText,
                              const QString& name) {
        auto* box = new QFrame;
        box->setObjectName(name + QStringLiteral("Panel"));
        box->setStyleSheet((QStringLiteral("QFrame#%1 { border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 10px; }")).arg(box->objectName()));
        // The fixed height keeps both columns equally tall, however many entries either list has
        // or if it shows the empty text instead.
        box->setFixedHeight(380);
        auto* v = new QVBoxLayout(box);
        auto* head = new QLabel(heading);
        head->setStyleSheet(QStringLiteral("font-weight: bold; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; padding: 4px;"));
        v->addWidget(head);
        list = new QListWidget;
        list->setObjectName(name);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setTextElideMode(Qt::ElideMiddle);
        list->setStyleSheet(QStringLiteral("QListWidget::item { border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 8px; margin: 3px; padding: 6px; }"
                                           "QListWidget::item:selected { border: 2px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 25)) + QStringLiteral("; color: black; }"));
        v->addWidget(list, 1);
        empty = new QLabel(emptyText);
        empty->setObjectName(name + QStringLiteral("Empty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
        v->addWidget(empty, 1);
        return box;
    };
    panels->addWidget(panel(pick(ar, "الدفعات تحت الحساب", "On-account payments"), m_payments, m_paymentsEmpty,
                            pick(ar, "لا توجد دفعات تحت الحساب", "No on-account payments"), QStringLiteral("linkPaymentPayments")),
                      1);
    panels->addWidget(panel(pick(ar, "الفواتير غير المسددة", "Unpaid invoices"), m_invoices, m_invoicesEmpty,
                            pick(ar, "لا توجد فواتير عليها رصيد", "No invoices with balance"), QStringLiteral("linkPaymentInvoices")),
                      1);
    connect(m_payments, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is used as an index into m_paymentRows, which works because _fill() adds the
        // entries in the order of the rows. Qt reports -1 when there is no current row; that is
        // ignored, so the last choice stays in force.
        if (row >= 0) m_selectedPayment = row;
        _refresh();
    });
    connect(m_invoices, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) m_selectedInvoice = row;
        _refresh();
    });
    col->addWidget(m_panels);
    m_panels->hide();

    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("linkPaymentNote"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::oldGold) + QStringLiteral("; font-weight: bold;"));
    m_note->hide();
    col->addWidget(m_note);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(pick(ar, "إلغاء", "Cancel"));
    m_cancel->setObjectName(QStringLiteral("linkPaymentCancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_link = new QPushButton(AppIcons::icon(AppIcon::Swap, Qt::white), pick(ar, "ربط", "Link"));
    m_link->setObjectName(QStringLiteral("linkPaymentLink"));
    m_link->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; padding: 8px 18px; }"
                                         "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::lavenderGrey) + QStringLiteral("; }"));
    connect(m_link, &QPushButton::clicked, this, [this] { _link(); });
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_link);
    col->addLayout(buttons);
    // Puts the buttons into their starting state. Both selections are still -1 here, so no row is
    // read from the empty lists.
    _refresh();
    // Loading starts once control is back in the event loop, after the constructor has finished. A
    // loader that answers at once thus meets a complete dialog. With this as the context object,
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { _load(); });
}

void LinkPaymentDialog::mousePressEvent(QMouseEvent* e) {
    // A press beside the card dismisses the dialog just as Cancel does; a press on the card goes
    // on to the normal handling.
    if (!m_card->geometry().contains(e->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(e);
}

// Runs the loaders one after the other: the invoices are asked for only when the payments have
// arrived. Both results are stored together at the end, so m_loading turns false and _fill() runs
// only with complete data. Each step checks self first, since the dialog may have been closed and
// deleted while a loader was working.
void LinkPaymentDialog::_load() {
    QPointer<LinkPaymentDialog> self(this);
    const Loader invoicesLoader = m_invoicesLoader;
    const auto afterPayments = [self, invoicesLoader](const QVariantList& payments) {
        if (!self) return;
        const auto afterInvoices = [self, payments](const QVariantList& invoices) {
            if (!self) return;
            self->m_paymentRows = payments;
            self->m_invoiceRows = invoices;
            self->m_loading = false;
            self->_fill();
        };
        // An empty loader counts as one that found nothing, so the dialog still leaves its loading
        // state and shows the empty text.
        if (invoicesLoader)
            invoicesLoader(afterInvoices);
        else
            afterInvoices({});
    };
    if (m_paymentsLoader)
        m_paymentsLoader(afterPayments);
    else
        afterPayments({});
}

// Turns the loaded rows into list entries and swaps the spinner for the panels. It appends without
// clearing, so it counts on being called once per dialog, as _load() does. Entry n must stay row
// n, because the selection handlers store list positions and _refresh() and _link() look up the
// rows with them.
void LinkPaymentDialog::_fill() {
    for (const QVariant& v : std::as_const(m_paymentRows)) {
        const QVariantMap p = v.toMap();
        // Amount on the first line, then the date cut at its first space, which drops a time of
        // day that follows it.
        QString text = Money::text(StatementHelper::_d(p.value(QStringLiteral("paid_amount")))) + QLatin1Char('\n') +
                       p.value(QStringLiteral("payment_date")).toString().section(QLatin1Char(' '), 0, 0);
        const QString notes = p.value(QStringLiteral("notes")).toString();
        // Only the first line of the notes is taken, so an entry has two lines without notes and
        // three with them.
        if (!notes.isEmpty()) text += QLatin1Char('\n') + notes.section(QLatin1Char('\n'), 0, 0);
        auto* item = new QListWidgetItem(text, m_payments);
        item->setForeground(StatementLook::green);
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        // Counts the breaks in the finished text: two breaks make three lines, so the height
        // follows whether notes were added.
        item->setSizeHint(entrySize(m_payments, int(text.count(QLatin1Char('\n'))) + 1));
    }
    for (const QVariant& v : std::as_const(m_invoiceRows)) {
        const QVariantMap i = v.toMap();
        const QString text = QStringLiteral("#") + i.value(QStringLiteral("id")).toString() + QLatin1Char('\n') +
                             pick(m_ar, "الإجمالي", "Total") + QStringLiteral(": ") +
                             Money::text(StatementHelper::_d(i.value(QStringLiteral("final_amount")))) + QLatin1Char('\n') +
                             pick(m_ar, "المتبقّي", "Remaining") + QStringLiteral(": ") +
                             Money::text(StatementHelper::_d(i.value(QStringLiteral("remaining"))));
        auto* item = new QListWidgetItem(text, m_invoices);
        // The invoice text has a fixed form of three lines: number, total and remaining amount.
        item->setSizeHint(entrySize(m_invoices, 3));
    }
    m_spinner->hide();
    m_panels->show();
    // In each column either the list or its empty text is visible, never both.
    m_payments->setVisible(!m_paymentRows.isEmpty());
    m_paymentsEmpty->setVisible(m_paymentRows.isEmpty());
    m_invoices->setVisible(!m_invoiceRows.isEmpty());
    m_invoicesEmpty->setVisible(m_invoiceRows.isEmpty());
    _refresh();
}

// Recomputes the buttons and the note from the selection and the two state flags. Call it after
// changing any of them, since nothing else keeps the widgets in step. Link needs both choices and
// neither loading nor linking in progress; Cancel is blocked only while linking.
void LinkPaymentDialog::_refresh() {
    const bool both = m_selectedPayment >= 0 && m_selectedInvoice >= 0;
    m_link->setEnabled(both && !m_linking && !m_loading);
    m_cancel->setEnabled(!m_linking);
    m_link->setIcon(m_linking ? QIcon() : AppIcons::icon(AppIcon::Swap, Qt::white));
    m_link->setText(m_linking ? QStringLiteral("… ") + pick(m_ar, "ربط", "Link") : pick(m_ar, "ربط", "Link"));
    bool over = false;
    if (both) {
        const double amount = StatementHelper::_d(m_paymentRows.at(m_selectedPayment).toMap().value(QStringLiteral("paid_amount")));
        const double remaining = StatementHelper::_d(m_invoiceRows.at(m_selectedInvoice).toMap().value(QStringLiteral("remaining")));
        // The margin of 0.01 keeps rounding remainders in the doubles from raising the note. With
        // 100 remaining, a payment of 100.005 shows nothing, while 100.50 exceeds 100.01 and shows
        // it. The note only informs: the Link button doesn't depend on over.
        over = amount > remaining + 0.01;
        if (over)
            m_note->setText(QStringLiteral("⚠ ") +
                            (m_ar ? QStringLiteral("مبلغ الدفعة (") + Money::text(amount) + QStringLiteral(") أكبر من المتبقّي (") +
                                        Money::text(remaining) + QStringLiteral(") — يمكن الربط مع ذلك (دفعة زائدة).")
                                  : QStringLiteral("Payment (") + Money::text(amount) + QStringLiteral(") exceeds remaining (") +
                                        Money::text(remaining) + QStringLiteral(") — linking is still allowed (overpayment).")));
    }
    m_note->setVisible(over);
}

// Sends the chosen pair to the link operation and closes the dialog when the answer comes. The
// guard repeats the button's conditions on selection and linking, so a direct call can't index
// with -1 or start a second link.
void LinkPaymentDialog::_link() {
    if (m_selectedPayment < 0 || m_selectedInvoice < 0 || m_linking) return;
    const qint64 paymentId = statementInt(m_paymentRows.at(m_selectedPayment).toMap().value(QStringLiteral("id")));
    const qint64 invoiceId = statementInt(m_invoiceRows.at(m_selectedInvoice).toMap().value(QStringLiteral("id")));
    // Set before the operation starts, so that the buttons are already locked if it answers late,
    // and a repeated call returns at the guard.
    m_linking = true;
    _refresh();
    QPointer<LinkPaymentDialog> self(this);
    // The callback carries its own copy, so it needs no member of the dialog once accept() has
    // closed it.
    const std::function<void()> success = m_onSuccess;
    // With no operation to run, the dialog closes as cancelled and onSuccess isn't called.
    if (!m_linkOp) {
        reject();
        return;
    }
    m_linkOp(paymentId, invoiceId, [self, success](bool ok) {
        if (!self || !self->isVisible()) return;  // closed meanwhile: the link stands, nothing more is shown
        // The dialog closes on failure too, and only a true answer goes on to onSuccess. No
        // failure message is shown from here, so reporting one is left to the link operation's
        // side.
        self->accept();
        if (ok && success) success();
    });
}

// Mind the argument order: here the invoices loader comes before the payments loader, while the
// constructor takes payments first. Both have the same type, so the compiler won't notice a swap.
LinkPaymentDialog* showLinkPaymentDialog(QWidget* from, bool ar, LinkPaymentDialog::Loader invoicesLoader,
                                         LinkPaymentDialog::Loader paymentsLoader, LinkPaymentDialog::LinkOp link,
                                         std::function<void()> onSuccess) {
    auto* d = new LinkPaymentDialog(ar, std::move(paymentsLoader), std::move(invoicesLoader), std::move(link),
                                    std::move(onSuccess), dialogParent(from));
    prepareDialog(d, dialogParent(from), ar);
    // open() returns at once without waiting for the user. The returned pointer dangles after the
    // dialog has closed and been deleted, so a caller who keeps it should hold it in a QPointer.
    d->open();
    return d;
}

// --- write-off -------------------------------------------------------------

QString WriteOffDialog::amountProblem(const QString& text, double currentDebt, bool ar) {
    const double amount = typedNumberOr0(text);
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // amounts.
    if (!(amount > 0)) return pick(ar, "أدخل مبلغاً صحيحاً", "Enter a valid amount");
    // The same margin of 0.01 as for linking: against a debt of 250, an amount of 250.005 passes
    // and 250.02 is refused, with the debt quoted in the message.
    if (amount > currentDebt + 0.01)
        return pick(ar, "المبلغ أكبر من الدين الحالي (", "Amount exceeds current debt (") + Money::text(currentDebt) + QLatin1Char(')');
    return {};
}

// The debt is taken once, when the dialog is built. The information line, the full-balance button
// and the check in _submit() all use that figure, so a change of the debt while the dialog is open
// isn't seen here.
WriteOffDialog::WriteOffDialog(bool ar, const QString& customerName, double currentDebt, Submit submit, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ar(ar), m_debt(currentDebt), m_onSubmit(std::move(submit)) {
    setObjectName(QStringLiteral("writeOffDialog"));
    QFrame* card = dialogCard(this, 420);
    QVBoxLayout* col = paddedColumn(card, {20, 16, 20, 16}, 10);
    auto* title = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Money, KitPalette::red, 22));
    title->addWidget(icon);
    auto* titleText = new QLabel(pick(ar, "شطب دين معدوم", "Write off bad debt"));
    titleText->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    title->addWidget(titleText, 1);
    col->addLayout(title);
    m_info = new QLabel(customerName + QStringLiteral(" — ") + pick(ar, "الدين الحالي", "Current debt") + QStringLiteral(": ") +
                        Money::text(currentDebt));
    m_info->setObjectName(QStringLiteral("writeOffInfo"));
    m_info->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; font-size: 12px;"));
    col->addWidget(m_info);

    auto* amountLabel = new QLabel(pick(ar, "المبلغ", "Amount"));
    col->addWidget(amountLabel);
    auto* amountRow = new QHBoxLayout;
    m_amount = new QLineEdit;
    m_amount->setObjectName(QStringLiteral("writeOffAmount"));
    NumberField::mark(m_amount);
    m_amount->setAccessibleName(amountLabel->text());
    m_amount->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid ") + KitPalette::css(KitPalette::coolLine) + QStringLiteral("; border-radius: 8px; padding: 6px; }"));
    m_full = new QPushButton(pick(ar, "كامل الرصيد", "Full balance"));
    m_full->setObjectName(QStringLiteral("writeOffFull"));
    m_full->setFlat(true);
    m_full->setStyleSheet(QStringLiteral("font-size: 11px; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"));
    amountRow->addWidget(m_amount, 1);
    amountRow->addWidget(m_full);
    col->addLayout(amountRow);
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("writeOffError"));
    m_error->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; font-size: 11px;"));
    m_error->hide();
    col->addWidget(m_error);
    connect(m_full, &QPushButton::clicked, this, [this] {
        // The debt goes into the field as formatted text and is parsed again on submit, so the
        // format of Money::text must stay readable to typedNumberOr0. If the text is rounded up by
        // less than 0.01, the margin in amountProblem() still lets it through.
        m_amount->setText(Money::text(m_debt));
        // setText() doesn't emit textEdited, so the handler below won't clear an old error after
        // this button; it has to be done here.
        _setError({});
    });
    // textEdited fires only for the user's own edits. The first one after a refused submit removes
    // the message, and the amount isn't checked again until the next submit.
    connect(m_amount, &QLineEdit::textEdited, this, [this] {
        if (!m_error->isHidden()) _setError({});
    });

    col->addWidget(new QLabel(pick(ar, "السبب (اختياري)", "Reason (optional)")));
    m_reason = new QPlainTextEdit;
    m_reason->setObjectName(QStringLiteral("writeOffReason"));
    m_reason->setTabChangesFocus(true);
    // Room for two lines of text plus 16 px for border and margins; longer reasons scroll.
    m_reason->setFixedHeight(m_reason->fontMetrics().lineSpacing() * 2 + 16);
    m_reason->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid ") + KitPalette::css(KitPalette::coolLine) + QStringLiteral("; border-radius: 8px; }"));
    col->addWidget(m_reason);
    // The switch gets only its setting's key. The dialog keeps no pointer to it and passes nothing
    // about it to the submit callback.
    col->addWidget(new JournalAutoToggle(QStringLiteral("journal_auto_bad_debt")));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(pick(ar, "إلغاء", "Cancel"));
    m_cancel->setObjectName(QStringLiteral("writeOffCancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_submit = new QPushButton(pick(ar, "شطب", "Write off"));
    m_submit->setObjectName(QStringLiteral("writeOffSubmit"));
    m_submit->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; color: white; border-radius: 8px; padding: 8px 18px; }"));
    connect(m_submit, &QPushButton::clicked, this, [this] { _submit(); });
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_submit);
    col->addLayout(buttons);
}

// Empty text hides the label, so one call serves both to show a problem and to clear it.
void WriteOffDialog::_setError(const QString& text) {
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

// Checks the amount, locks the dialog and hands the reason and amount to the callback. From then
// on m_saving stays true until the dialog closes, as there is no way back to editing: success and
// failure both end in finish.
void WriteOffDialog::_submit() {
    if (m_saving) return;
    const QString problem = amountProblem(m_amount->text(), m_debt, m_ar);
    if (!problem.isEmpty()) {
        _setError(problem);
        return;
    }
    // Parses the same text that amountProblem() has just accepted, so the amount is above zero and
    // within the debt plus the margin.
    const double amount = typedNumberOr0(m_amount->text());
    // This also makes the overridden reject() do nothing, so Escape can't close the dialog during
    // the write-off.
    m_saving = true;
    _setError({});
    m_submit->setEnabled(false);
    m_cancel->setEnabled(false);
    m_submit->setText(QStringLiteral("…"));
    const QString why = m_reason->toPlainText().trimmed();
    // A reason that is empty or only spaces is passed as nullopt, so the callback can tell "none
    // given" from a text without testing for an empty string.
    const std::optional<QString> reason = why.isEmpty() ? std::nullopt : std::optional<QString>(why);
    QPointer<WriteOffDialog> self(this);
    const bool ar = m_ar;
    // Closes the dialog if it still exists, then reports the result in either case, because the
    // user must learn of it even when the dialog is gone. The language is captured by value for
    // the same reason.
    const auto finish = [self, ar](bool ok) {
        // It has to be accept(): reject() is ignored while m_saving is true. On failure it closes
        // as accepted too, so the dialog's result code doesn't show whether the write-off worked.
        if (self) self->accept();
        tell(ok ? DialogPresenter::Kind::Success : DialogPresenter::Kind::Error,
             ok ? QStringLiteral("statement_write_off_done") : QStringLiteral("statement_write_off_failed"),
             ok ? pick(ar, "تم", "Done") : pick(ar, "خطأ", "Error"),
             ok ? pick(ar, "تم شطب الدين بنجاح", "Bad debt written off successfully") : pick(ar, "تعذّر شطب الدين", "Failed to write off"));
    };
    // Without a callback nothing can be written off, so the user gets the failure message and the
    // dialog closes instead of staying locked.
    if (m_onSubmit)
        m_onSubmit(reason, amount, finish);
    else
        finish(false);
}

// Works like showLinkPaymentDialog: it returns while the dialog is still open, and the outcome
// comes through the submit callback's done function. The pointer is valid only until the dialog
// closes.
WriteOffDialog* showWriteOffDialog(QWidget* from, bool ar, const QString& customerName, double currentDebt,
                                   WriteOffDialog::Submit submit) {
    auto* d = new WriteOffDialog(ar, customerName, currentDebt, std::move(submit), dialogParent(from));
    prepareDialog(d, dialogParent(from), ar);
    d->open();
    return d;
}

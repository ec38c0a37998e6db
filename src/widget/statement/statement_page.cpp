/*
 * Puts the statement screen together and keeps it in step with its controller. The constructor
 * builds the lasting parts, the filter bar, the status view and the movements table, and then
 * calls refresh, which runs again on each changed signal and replaces the card, chips, actions and
 * summary with new widgets. User actions go the other way, through callbacks into the controller.
 * The controller is held by a QPointer and tested before use, since the page does not own it.
 * Dialog and print callbacks may run late, so they carry guarded pointers of their own.
 */
#include "widget/statement/statement_page.h"

#include "controller/statement/statement_view_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/dialog_host.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "widget/general/system_page_frame.h"
#include "widget/statement/statement_dialogs.h"
#include "widget/statement/statement_widgets.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

bool statementArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

// Swaps the widget in slot for next at a fixed layout index, and just inserts when slot is still
// null. The old widget is hidden at once but deleted later, because a refresh can begin inside a
// click handler of that same widget, which must live until the handler returns.
void replaceIn(QVBoxLayout* layout, QWidget*& slot, QWidget* next, int index) {
    if (slot) {
        layout->removeWidget(slot);
        slot->hide();
        slot->deleteLater();
    }
    slot = next;
    layout->insertWidget(index, next);
}

}  // namespace

StatementPage::StatementPage(StatementViewControllerImp* controller, bool online, QWidget* parent)
    : QWidget(parent), m_c(controller), m_ar(statementArabic()) {
    setObjectName(QStringLiteral("statementPage"));
    auto* content = new QWidget;
    m_column = paddedColumn(content, 10, 12);
    m_filter = new StatementFilterBar(
        &fromDate, &toDate, m_ar,
        [this] {
            if (m_c) m_c->applyFilters(fromDate.text(), toDate.text());
        },
        [this] {
            // The fields are emptied before the controller is told, so a refresh it triggers
            // already finds both dates blank.
            fromDate.clear();
            toDate.clear();
            if (m_c) m_c->clearFilters();
        },
        [this] { _printStatement(); });
    m_body = new QWidget;
    m_bodyColumn = paddedColumn(m_body, 0, 12);
    m_table = new StatementMovementsTable;
    m_bodyColumn->addWidget(m_table, 1);
    m_view = new HandlingDataView(m_body);
    m_column->addWidget(m_filter);  // the card and the chips are inserted around it by refresh
    m_column->addWidget(m_view, 1);

    const QString title = m_ar ? QStringLiteral("كشف الحساب") : QStringLiteral("Account Statement");
    fillWithSystemLayout(this, content, {.showBackButton = true, .title = title}, online);
    // The signal covers later changes only; the direct call to refresh below fills the page for
    // the first time.
    if (m_c) connect(m_c, &Controller::changed, this, &StatementPage::refresh);
    refresh();
}

namespace {
// The badge in the interface's language (the controller's label is the
// stored, Arabic one).
QString partyTypeLabel(const StatementViewControllerImp& c) {
    return c.isCustomer() ? translateDatabase("عميل", "Customer") : translateDatabase("مورد", "Supplier");
}
}  // namespace

void StatementPage::refresh() {
    if (!m_c) return;
    StatementViewControllerImp* c = m_c;
    m_ar = statementArabic();
    // Index 0 puts the card above the filter bar and index 2 puts the chips below it, giving card,
    // filter, chips, view. The card has to go in first, or index 2 would fall after the status
    // view on the first run.
    replaceIn(m_column, m_card,
              new StatementEntityCard(c->getEntityName(), c->getEntityPhone(), c->getEntityAddress(), partyTypeLabel(*c),
                                      c->finalBalance(), m_ar, c->isCustomer()),
              0);
    // replaceIn takes a reference to a QWidget pointer, which a StatementTypeChips pointer cannot
    // bind to, so a local carries the value in and the cast brings the new widget back.
    QWidget* chips = m_chips;
    replaceIn(m_column, chips,
              new StatementTypeChips(c->movementFilter(), c->isCustomer(), m_ar,
                                     [this](const QString& key) {
                                         if (m_c) m_c->setMovementFilter(key);
                                     }),
              2);
    m_chips = static_cast<StatementTypeChips*>(chips);

    m_view->setStatusRequest(c->statusRequest());
    // With an empty statement the body is hidden and refresh stops here; actions, rows and totals
    // from an earlier load stay in place, unseen, until a statement arrives.
    const bool loaded = !c->statement().isEmpty();
    m_body->setVisible(loaded);
    if (!loaded) return;
    // In the body the actions take index 0, the lasting table moves to 1 and the summary takes 2.
    // Write-off is offered only for a customer whose balance is above zero.
    QWidget* actions = m_actions;
    replaceIn(m_bodyColumn, actions,
              new StatementActionsBar(
                  c->isCustomer() && c->finalBalance() > 0, m_ar, [this] { _showWriteOffDialog(); }, [this] { _showLinkDialog(); }),
              0);
    m_actions = static_cast<StatementActionsBar*>(actions);
    // The model keeps this function and calls it whenever it builds a row, which can be long after
    // refresh has returned. If the controller is gone by then, the raw type is shown.
    QPointer<StatementViewControllerImp> guard(c);
    m_table->setMovements(c->filteredMovements(),
                          [guard](const QString& type) { return guard ? guard->getMovementTypeLabel(type) : type; }, m_ar);
    // The totals are read from the statement's own map, not added up from the filtered rows handed
    // to the table.
    const QVariantMap totals = c->statement().value(QStringLiteral("totals")).toMap();
    replaceIn(m_bodyColumn, m_summary,
              new StatementSummaryCard(JsonRead::safeDouble(totals.value(QStringLiteral("debit"))),
                                       JsonRead::safeDouble(totals.value(QStringLiteral("credit"))), c->finalBalance(),
                                       m_ar, c->isCustomer()),
              2);
}

WriteOffDialog* StatementPage::_showWriteOffDialog() {
    if (!m_c) return nullptr;
    QPointer<StatementViewControllerImp> c(m_c);
    return showWriteOffDialog(this, m_ar, m_c->getEntityName(), m_c->finalBalance(),
                              [c](const std::optional<QString>& reason, double amount, std::function<void(bool)> done) {
                                  if (!c) {
                                      done(false);
                                      return;
                                  }
                                  c->writeOffBadDebt(reason, amount, done);
                              });
}

LinkPaymentDialog* StatementPage::_showLinkDialog() {
    if (!m_c) return nullptr;
    QPointer<StatementViewControllerImp> c(m_c);
    // The language is copied so that the success message does not need the page. Both list loaders
    // answer with an empty list if the controller has gone.
    const bool ar = m_ar;
    return showLinkPaymentDialog(
        this, ar,
        [c](LinkPaymentDialog::ListDone done) {
            if (c) c->getUnpaidInvoices(done);
            else done({});
        },
        [c](LinkPaymentDialog::ListDone done) {
            if (c) c->getUnlinkedPayments(done);
            else done({});
        },
        [c](qint64 paymentId, qint64 invoiceId, std::function<void(bool)> done) {
            if (c) c->linkPayment(paymentId, invoiceId, done);
            else done(false);
        },
        [ar] {
            StatementLook::tell(DialogPresenter::Kind::Success, QStringLiteral("statement_link_done"), StatementLook::pick(ar, "تم", "Done"),
                               StatementLook::pick(ar, "تم ربط الدفعة بالفاتورة", "Payment linked to invoice"));
        });
}

void StatementPage::_printStatement() {
    if (!m_c) return;
    // The overlay is made once on the dialog host and reused. Its QPointer turns null if the
    // overlay is destroyed, and the next print then makes a new one. It is shown before the
    // request, so a callback that runs at once still hides it.
    if (QWidget* host = dialogHost(this)) {
        if (!m_printing) m_printing = new PrintingOverlay(host);
        m_printing->show();
        m_printing->raise();
    }
    QPointer<StatementPage> self(this);
    const bool ar = m_ar;
    m_c->buildStatementPrintData([self, ar](const std::optional<StatementPrintData>& data) {
        // Hiding comes before the data is checked so that a failure also takes the overlay away.
        // The messages below use only the copied language and appear even if the page has been
        // closed.
        if (self && self->m_printing) self->m_printing->hide();
        if (!data) {
            StatementLook::tell(DialogPresenter::Kind::Error, QStringLiteral("statement_print_failed"), StatementLook::pick(ar, "خطأ", "Error"),
                               StatementLook::pick(ar, "تعذّر تجهيز الطباعة", "Failed to prepare print"));
            return;
        }
        StatementPrintHelper::printStatement(*data, [ar](const PrintOutcome& outcome) {
            if (outcome.ok) return;
            StatementLook::tell(DialogPresenter::Kind::Error, QStringLiteral("statement_print_failed"), StatementLook::pick(ar, "خطأ", "Error"),
                               outcome.error);
        });
    });
}

/*
 * Takes a return from the invoice search to its printed paper, with replies from the store and
 * answers to dialogs coming back through callbacks. A search fills m_invoice and m_lines, the page
 * picks into m_picked, and processReturn() asks before _submitReturn() sends the request. A saved
 * return is copied to m_submitted, the form is cleared, and the print question follows if the
 * reply named the return. The flags m_loading, m_confirming and m_printing, together with a
 * non-empty m_printReturnId, hold back a new confirmation, so every path that ends a step has to
 * release its own.
 */
#include "controller/returns/return_entry_controller.h"

#include "controller/returns/return_invoice_print_step.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/confirm_question.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/functions/json_read.h"
#include "core/services/my_services.h"
#include "documents/returns_print/online_return_invoice_print.h"

#include <QPointer>

#include <algorithm>

// The side is read from the store before the store is moved away. This relies on m_side being
// declared ahead of m_store, because members are initialised in declaration order; swapped, store
// would already be null here. A null store is not accepted.
ReturnEntryController::ReturnEntryController(std::unique_ptr<ReturnsStore> store, QObject* parent)
    : Controller(parent), m_side(store->side()), m_store(std::move(store)) {}

// The company record may arrive after this returns, so nothing below depends on it. The first
// entry of each of the store's lists becomes the default choice, or an empty text when a list is
// empty.
void ReturnEntryController::onInit() {
    loadCompanyInfo();
    const QStringList reasons = returnReasons();
    const QStringList methods = returnRefundMethod();
    returnReason = reasons.isEmpty() ? QString() : reasons.first();
    refundMethod = methods.isEmpty() ? QString() : methods.first();
    setBarcodeListening(false);
    Q_EMIT changed();
}

void ReturnEntryController::loadCompanyInfo() {
    // The answer can come after the page has closed; the QPointer is null by then and the answer
    // is dropped.
    QPointer<ReturnEntryController> self(this);
    m_store->companyInfo({this, [self](const StoreAnswer<CompanyInfoModel>& a) {
                              // A failed read keeps what was there and says nothing.
                              if (self && a.ok()) self->m_companyInfo = a.value;
                          }});
}

QString ReturnEntryController::storedUserId() const {
    return m_store->recordsUser() ? prefs().getString(QStringLiteral("id")) : QString();
}

void ReturnEntryController::onClose() { setBarcodeListening(false); }

// Signals on a real change only, so callers may switch scan mode off without first asking whether
// it is on.
void ReturnEntryController::setBarcodeListening(bool on) {
    if (m_listening == on) return;
    m_listening = on;
    Q_EMIT barcodeListeningChanged(on);
}

// The pointer leads into m_picked and holds until that list next changes; look the line up again
// after an add or a remove. Null means the line is not picked.
const ReturnInvoiceItemModel* ReturnEntryController::returnItem(qint64 lineId) const {
    for (const ReturnInvoiceItemModel& m : m_picked)
        if (m.originalItemId == lineId) return &m;
    return nullptr;
}

void ReturnEntryController::searchInvoiceByBarcode(const QString& text) {
    const QString number = text.trimmed();
    if (number.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("477"));
        return;
    }
    // The refusal names what was typed; the log keeps it out (a password
    // typed into the scan field by mistake) until it finds an invoice.
    ErrorLogService::keepOutTyped(number);
    // A second scan while one is being answered is dropped, so replies cannot overtake each other.
    // The number typed has been kept out of the log by then, even for a dropped scan.
    if (m_loading) return;
    m_loading = true;
    Q_EMIT changed();
    QPointer<ReturnEntryController> self(this);
    m_store->searchInvoice(number, this, [self, number](const QVariant& reply) {
        if (self) self->takeSearchReply(reply, number);
    });
}

// Ends a search that brought no usable invoice. The invoice and the picked lines from an earlier
// search stay on the form; scan mode goes off.
void ReturnEntryController::searchFailed(bool malformed) {
    setBarcodeListening(false);
    Q_EMIT changed();
    if (malformed) {
        CustomDefaultDialogs::error(txt("482"), txt("480"));
        return;
    }
    CustomDefaultDialogs::error(txt("105"), txt("479"));
    CustomDefaultDialogs::success(txt("480"), txt("481"));
}

// The reply is checked in full before the form is touched: first its type, then its status, then
// the shape of the invoice and its amounts. The loading flag falls first, so no early return can
// leave the search blocked.
void ReturnEntryController::takeSearchReply(const QVariant& reply, const QString& number) {
    m_loading = false;
    if (reply.typeId() != QMetaType::QVariantMap) {
        searchFailed(false);
        return;
    }
    const QVariantMap answer = reply.toMap();
    const QString status = CrudOutcome::word(answer);
    if (!CrudOutcome::meansSuccess(status)) {
        // _handleSearchError() does not redraw, so the lowered loading flag is announced here.
        Q_EMIT changed();
        if (status == QLatin1String("error"))
            _handleSearchError(answer, number);
        else
            searchFailed(false);
        return;
    }
    // A reply that is no invoice with its lines changes nothing on the form.
    const QVariant invoiceRow = answer.value(QStringLiteral("invoice"));
    const QVariant itemRows = answer.value(QStringLiteral("items"));
    // A null or absent item list passes as an invoice without lines; a text or a single map in its
    // place is refused.
    const auto isList = [](const QVariant& v) {
        return v.typeId() == QMetaType::QVariantList || JsonRead::isNull(v);
    };
    if (invoiceRow.typeId() != QMetaType::QVariantMap || !isList(itemRows)) {
        searchFailed(true);
        return;
    }
    // These amounts feed the tax calculation of the return. Null or absent is accepted, but a
    // value that is there and cannot be read as a number refuses the whole reply instead of being
    // booked as something else.
    for (const char* key : {"final_amount", "tax_percent", "tax_amount"}) {
        const QVariant v = invoiceRow.toMap().value(QString::fromLatin1(key));
        if (!JsonRead::isNull(v) && !JsonRead::realOrNull(invoiceRow.toMap(), QString::fromLatin1(key))) {
            searchFailed(true);
            return;
        }
    }
    // An invoice's number, no secret: the log names it again (a later
    // failure of this invoice, an account or an amount holding its digits).
    ErrorLogService::letInTyped(number);
    m_invoice = ReturnInvoiceView::fromRow(invoiceRow.toMap());
    m_lines.clear();
    // A row that yields no line is skipped, and the rest of the invoice still loads.
    for (const QVariant& row : itemRows.toList())
        if (const auto line = ReturnInvoiceLine::fromRow(row.toMap())) m_lines.append(*line);
    // Picked lines are tied to the former invoice by line id, so they must not survive into the
    // new one.
    m_picked.clear();
    setBarcodeListening(false);
    Q_EMIT changed();
    CustomDefaultDialogs::success(txt("24"), txt("478"));
}

void ReturnEntryController::_handleSearchError(const QVariantMap& answer, const QString& number) {
    const QString message = answer.value(QStringLiteral("message")).toString();
    // An absent field gives an invalid QVariant, which does not equal true, so such a reply falls
    // through to the plain error below.
    if (answer.value(QStringLiteral("has_previous_return")) == QVariant(true)) {
        ErrorLogService::letInTyped(number);  // an invoice's number, returned already
        DialogPresenter* presenter = DialogPresenter::get();
        if (!presenter) return;
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Warning;
        r.id = QStringLiteral("return_one_per_invoice");
        r.title = QStringLiteral("⚠️ ") + txt("483");
        r.message = message.isEmpty() ? txt("484") : message;
        r.note = QStringLiteral("ℹ️ ") + txt("485");
        r.confirmText = txt("486");
        r.answerRequired = true;
        presenter->show(r);
        return;
    }
    CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("487") : message);
}

// The switch is made first, so the message below reads the new state.
void ReturnEntryController::toggleBarcodeListener() {
    setBarcodeListening(!m_listening);
    Q_EMIT changed();
    if (m_listening)
        CustomDefaultDialogs::success(txt("473"), txt("474"));
    else
        CustomDefaultDialogs::warning(txt("475"), txt("476"));
}

// Picking a line that is already picked starts it over: one raised to 3 goes back to 1. The entry
// is replaced where it stands, which keeps one entry per line and the order of first picking. The
// invoiced quantity is copied along as the ceiling for later increases.
void ReturnEntryController::addToReturn(const ReturnInvoiceLine& line) {
    ReturnInvoiceItemModel m;
    m.originalItemId = line.id;
    m.productId = line.id;
    m.productName = line.productName;
    m.originalQuantity = line.quantity;
    // A line invoiced below one unit (0.5 kg) starts at all of it.
    m.quantity = std::min(1.0, line.quantity);
    m.unitPrice = line.unitPrice;
    m.originalAmount = line.totalPrice;
    m.unit = line.unit;
    for (ReturnInvoiceItemModel& picked : m_picked)
        if (picked.originalItemId == line.id) {
            picked = m;
            Q_EMIT changed();
            return;
        }
    m_picked.append(m);
    Q_EMIT changed();
}

void ReturnEntryController::removeFromReturn(qint64 lineId) {
    const auto gone = std::remove_if(m_picked.begin(), m_picked.end(),
                                     [lineId](const ReturnInvoiceItemModel& m) { return m.originalItemId == lineId; });
    // Nothing matched, so nothing is redrawn.
    if (gone == m_picked.end()) return;
    m_picked.erase(gone, m_picked.end());
    Q_EMIT changed();
}

void ReturnEntryController::increaseReturnQuantity(qint64 lineId) {
    for (ReturnInvoiceItemModel& m : m_picked)
        if (m.originalItemId == lineId) {
            // Already at the invoiced quantity: no change and no redraw.
            if (m.quantity >= m.originalQuantity) return;
            // The last step stops at the invoiced quantity (2 -> 2.5, never 3).
            m.quantity = std::min(m.quantity + 1, m.originalQuantity);
            Q_EMIT changed();
            return;
        }
}

// Steps down by one but stops at 1 before the line goes: 2.5 becomes 1.5, then 1, and the next
// press removes it. A line that started at 0.5 is removed by the first press.
void ReturnEntryController::decreaseReturnQuantity(qint64 lineId) {
    for (ReturnInvoiceItemModel& m : m_picked)
        if (m.originalItemId == lineId) {
            if (m.quantity > 1) {
                m.quantity = std::max(1.0, m.quantity - 1);
                Q_EMIT changed();
            } else {
                // The removal changes the list being looped over, so the return right after it is
                // needed: m and the loop's iterators are no longer valid.
                removeFromReturn(lineId);
            }
            return;
        }
}

double ReturnEntryController::calculateReturnTotal() const {
    double total = 0;
    // Each line as its row keeps it, in halalas: the return adds up to its
    // lines, and lines taken whole give back what the invoice stored.
    for (const ReturnInvoiceItemModel& m : m_picked) total += m.amount();
    return total;
}

// The order of the chain matters, as each step works on the result of the one before. Without an
// invoice the lines' sum is passed on with no tax.
ReturnAmounts ReturnEntryController::returnAmounts() const {
    if (!m_invoice) return ReturnAmounts::of(calculateReturnTotal(), 0, false, false);
    // Judged from all lines of the invoice, not just the picked ones, so the answer stays the same
    // whatever is picked.
    const bool inclusive = m_invoice->pricesIncludeTax(m_lines);
    // Whether tax applies follows the stored tax amount, not the rate: an invoice with 15 percent
    // and a tax amount of 0 passes 15 together with false.
    return ReturnAmounts::of(calculateReturnTotal(), m_invoice->taxPercent, m_invoice->taxAmount != 0, inclusive)
        .lessInvoiceDiscount(m_invoice->discountAmount, m_invoice->totalAmount)
        .wholeInvoiceAsStored(m_invoice->totalAmount, m_invoice->taxAmount, m_invoice->discountAmount,
                              m_invoice->finalAmount, inclusive && m_invoice->taxAmount != 0);
}

void ReturnEntryController::processReturn() {
    if (m_confirming || m_loading || m_printing || !m_printReturnId.isEmpty()) return;
    if (!m_invoice || m_picked.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("488"));
        return;
    }
    // Must stay ahead of raising m_confirming, which is lowered only in the answer's callback.
    if (!DialogPresenter::get()) return;
    // The second line counts picked lines, not units: two lines with quantities 3 and 1 show 2.
    const QString message = QStringList{txt("490") + QStringLiteral(" : ") + QString::number(m_invoice->id),
                                        txt("491") + QString::number(m_picked.size()),
                                        txt("492") + Money::text(shownTotal())}
                                .join(QLatin1Char('\n'));
    m_confirming = true;
    ConfirmQuestion::ask({.title = txt("489"),
                          .message = message,
                          .confirmText = txt("14"),
                          .cancelText = txt("141"),
                          .id = QStringLiteral("return_confirm")},
                         this, [this](bool accepted) {
                             m_confirming = false;
                             if (accepted) _submitReturn();
                         });
}

void ReturnEntryController::_submitReturn() {
    // Checked again because a search is not held back by m_confirming and may have started while
    // the question was open. The request is built from the form as it stands now.
    if (m_loading || !m_invoice || m_picked.isEmpty()) return;
    m_loading = true;
    Q_EMIT changed();
    const QString invoiceNumber = QString::number(m_invoice->id);
    // Worked out once, so the texts in the request and the amounts handed to the store beside it
    // come from the same figures.
    const ReturnAmounts amounts = returnAmounts();
    ReturnRequest request;
    request.finalAmount = Money::text(amounts.finalAmount);
    request.notes = notes.isNull() ? QStringLiteral("") : notes;
    request.invoiceNumber = invoiceNumber;
    request.refundMethod = refundMethod;
    for (const ReturnInvoiceItemModel& m : m_picked) request.items.append(m.toJson());
    request.returnReason = returnReason;
    request.taxPercent = Money::text(m_invoice->taxPercent);
    request.totalAmount = JsonRead::realText(amounts.total);
    request.userId = storedUserId();
    QPointer<ReturnEntryController> self(this);
    m_store->processReturn(request, amounts, this, [self](const QVariant& reply) {
        if (self) self->takeSubmitReply(reply);
    });
}

// A refusal leaves the invoice, the picked lines and the choices in place, so the same return can
// be confirmed again. Only a success moves on to clearing and printing.
void ReturnEntryController::takeSubmitReply(const QVariant& reply) {
    m_loading = false;
    Q_EMIT changed();
    // No reply at all: let go at the question of a retry, nothing was sent
    // and the form stays as it is.
    if (!reply.isValid()) return;
    if (reply.typeId() != QMetaType::QVariantMap) {
        CustomDefaultDialogs::error(txt("105"), txt("479"));
        return;
    }
    const QVariantMap answer = reply.toMap();
    if (!CrudOutcome::succeeded(answer)) {
        QString message = answer.value(QStringLiteral("message")).toString();
        // For sales the reason may stand under "error" instead of "message"; with neither, a
        // general text is shown.
        if (message.isEmpty() && m_side == ReturnSide::Sales) message = answer.value(QStringLiteral("error")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("494") : message);
        return;
    }
    CustomDefaultDialogs::success(txt("24"), txt("493"));
    // A warning comes with a return that was saved, so the flow goes on to clear the form and
    // offer the print.
    const QString warning = answer.value(QStringLiteral("warning")).toString();
    if (!warning.isEmpty())
        CustomDefaultDialogs::warning(
            translateDatabase(QStringLiteral("القيد المحاسبي"), QStringLiteral("Journal entry")),
            translateDatabase(QStringLiteral("حُفظ المرتجع دون قيده المحاسبي: "),
                              QStringLiteral("The return was saved without its journal entry: ")) +
                warning);
    const QVariant id = answer.value(QStringLiteral("return_invoice_id"));
    // A number stands for its digits (57, never 57.0).
    QString returnId;
    // The cast cuts off any fraction, so the comparison holds for whole numbers alone: 57.0 gives
    // "57", while 57.5 differs from 57 and is taken as text below.
    if (id.typeId() == QMetaType::Double && JsonRead::safeDouble(id) == double(qint64(JsonRead::safeDouble(id))))
        returnId = QString::number(qint64(JsonRead::safeDouble(id)));
    else if (!JsonRead::isNull(id))
        returnId = JsonRead::textOf(id).trimmed();
    // The saved return leaves the form: a second confirm has nothing to
    // send again, and the next return starts empty.
    m_submitted = {m_invoice, m_lines, m_picked, refundMethod, returnReason, notes, invoicePricesIncludeTax()};
    // Has to follow the copy into m_submitted, since it empties the very fields copied there and
    // the online print is made from them later.
    _resetReturnForm();
    // Without the new return's number there is nothing to print.
    if (returnId.isEmpty()) return;
    _showPrintDialog(returnId);
}

void ReturnEntryController::_showPrintDialog(const QString& returnId) {
    // Set before anyone is asked: answerPrintQuestion() ignores an answer while this is empty, and
    // an asker may answer at once. Until it is cleared, processReturn() does nothing.
    m_printReturnId = returnId;
    if (m_printAsker) {
        m_printAsker(returnId);
        return;
    }
    ConfirmQuestion::ask({.title = txt("495"),
                          .message = txt("496"),
                          .confirmText = txt("16"),
                          .cancelText = txt("17"),
                          .id = QStringLiteral("return_print_question")},
                         this, [this](bool yes) { answerPrintQuestion(yes ? PrintAnswer::Yes : PrintAnswer::No); });
}

// Takes the answer from either the built-in question or the page's own asker. A repeated answer is
// ignored, since the number is gone or the print is already running.
void ReturnEntryController::answerPrintQuestion(PrintAnswer answer) {
    const QString returnId = m_printReturnId;
    if (returnId.isEmpty() || m_printing) return;
    switch (answer) {
    // Only the pending number is dropped here; unlike a No, the form is left as it stands.
    case PrintAnswer::Dismissed:
        m_printReturnId.clear();
        return;
    case PrintAnswer::No:
        m_printReturnId.clear();
        _resetReturnForm();
        return;
    // The number stays set until the print has finished, which keeps a new return from being
    // confirmed meanwhile.
    case PrintAnswer::Yes: _printInvoice(returnId); return;
    }
}

// Whoever prints must call done, whatever the outcome; otherwise m_printing stays up and further
// returns are held back.
void ReturnEntryController::_printInvoice(const QString& returnId) {
    m_printing = true;
    Q_EMIT changed();
    QPointer<ReturnEntryController> self(this);
    const ReturnSide side = m_side;
    // Return number and side are captured by value, so a failure is still logged and shown after
    // the controller has gone. A print the user cancelled is not treated as a failure.
    auto done = [self, returnId, side](const PrintOutcome& outcome) {
        if (!outcome.ok && !outcome.cancelled) {
            ErrorLogService::logError(QStringLiteral("ReturnInvoicePrint"),
                                      QStringLiteral("return %1 (%2): %3")
                                          .arg(returnId, side == ReturnSide::Sales ? QStringLiteral("sales")
                                                                                   : QStringLiteral("purchases"),
                                               outcome.error));
            CustomDefaultDialogs::error(txt("105"), outcome.error);
        }
        if (!self) return;
        // Both are released before the reset, whose changed() then redraws the page with the print
        // finished.
        self->m_printing = false;
        self->m_printReturnId.clear();
        self->_resetReturnForm();
    };
    if (m_printStep)
        m_printStep(returnId, done);
    else
        printReturnInvoice(returnId, done);
}

// A local return is printed from its number alone. An online one is put together from m_submitted,
// because the form's own fields were emptied when the return was saved.
void ReturnEntryController::printReturnInvoice(const QString& returnId, PrintOutput::Done done) {
    if (!m_store->online()) {
        ReturnInvoicePrintStep::print(m_side, returnId, std::move(done));
        return;
    }
    OnlineReturnInvoicePrint::Form form;
    form.purchases = m_side == ReturnSide::Purchases;
    form.returnId = returnId;
    form.invoice = m_submitted.invoice.value_or(ReturnInvoiceView{});
    form.lines = m_submitted.lines;
    form.picked = m_submitted.picked;
    form.refundMethod = m_submitted.refundMethod;
    form.returnReason = m_submitted.returnReason;
    form.notes = m_submitted.notes;
    form.pricesIncludeTax = m_submitted.pricesIncludeTax;
    OnlineReturnInvoicePrint::print(form, m_companyInfo, this, std::move(done));
}

// Brings back the defaults of onInit(). m_submitted is deliberately not touched, as a print may
// still need it, and the company record and scan mode stay as they are.
void ReturnEntryController::_resetReturnForm() {
    m_invoice.reset();
    m_lines.clear();
    m_picked.clear();
    const QStringList reasons = returnReasons();
    const QStringList methods = returnRefundMethod();
    returnReason = reasons.isEmpty() ? QString() : reasons.first();
    refundMethod = methods.isEmpty() ? QString() : methods.first();
    notes.clear();
    Q_EMIT changed();
}

/*
 * Keeps the quotation being entered: its lines, percents and customer, the stored copy that
 * survives a restart, and the way from saving to printing. Each change to the lines is written to
 * the preferences first and then told to the listeners. Amounts are not held but worked out from
 * the lines on request, using percents parsed when their fields change. A save turns the cart into
 * a QuoteToStore, hands it to the store, empties the cart once it is stored and only then prints
 * or shows the success dialog. isSaving stays raised through that whole chain, and every end of it
 * must lower it.
 */
#include "controller/quote_cart/quote_cart_controller.h"

#include "controller/sales/cart_line_pieces.h"
#include "controller/sales/sales_cart_base.h"
#include "controller/sales/sales_cart_json.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/functions/plain_decimal.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"
#include "controller/sales/typed_percents.h"
#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "documents/print/document_print_helper.h"
#include "documents/quote_print/quote_document.h"

#include <QPointer>

#include <exception>

namespace {

// A typed percent as SalesCartBase::numberOf reads it; the plain forms a
// percent takes ("15", "7.5", "-5") straight from their characters.
double typedPercent(const QString& text) {
    // The plain reading is tried first as it is the cheap one; anything it does not take falls
    // through to the fuller reading.
    if (const std::optional<double> plain = plainDecimal(text)) return *plain;
    return SalesCartBase::numberOf(text);
}

}  // namespace

QuoteCartController::QuoteCartController(std::unique_ptr<QuoteCartStore> store, QObject* parent)
    : CartLines(parent), m_store(std::move(store)) {
    // Run once by hand because the signals below report only later changes; without this the
    // percents would not match the text the fields start with.
    _taxTyped();
    _discountTyped();
    connect(&taxController, &TextEditingController::textChanged, this, &QuoteCartController::_taxTyped);
    connect(&discountController, &TextEditingController::textChanged, this, &QuoteCartController::_discountTyped);
}

QuoteCartController::~QuoteCartController() = default;

void QuoteCartController::onInit() {
    // Asked before the stored cart is read, and told only after the reading, so the message
    // appears over a cart that is already settled.
    const std::optional<QString> saved = m_store->keptCartSaved();
    loadCompanyInfo();
    _loadCartFromPrefs();
    if (saved) StoredCartMark::tellSavedAlready(CartMarks::Document::Quotation, *saved);
    _loadCustomers();
}

void QuoteCartController::loadCompanyInfo() {
    QPointer<QuoteCartController> self(this);
    m_store->company(StoreReply<CompanyInfoModel>(this, [self](StoreAnswer<CompanyInfoModel> a) {
        // The record is not awaited, and a failed answer leaves companyInfo as it was.
        if (self && a.ok()) self->companyInfo = a.value;
    }));
}

void QuoteCartController::_loadCustomers() {
    QPointer<QuoteCartController> self(this);
    m_store->customers(StoreReply<QList<CustomersModel>>(this, [self](StoreAnswer<QList<CustomersModel>> a) {
        if (!self || !a.ok()) return;
        self->customers = std::move(a.value);
        Q_EMIT self->changed();
    }));
}

QString QuoteCartController::_numberLine(const QString& id) const {
    return translateDatabase("عرض السعر رقم: #", m_store->online() ? "Quote Number: #" : "Quote #: #") + id;
}

QString QuoteCartController::_termsText() const {
    // The percents are stored as typed, not as parsed, so a restored field shows the user's own
    // text again.
    return SalesCartJson::termsText(
        {.discount = discountController.text(), .taxPercent = taxController.text(), .taxInclusive = taxInclusive});
}

// ---- lines ----

bool QuoteCartController::_compareAddons(const QList<InvoiceAddonsModel>& existing,
                                         const QList<InvoiceAddonsModel>& added) {
    if (existing.isEmpty() && added.isEmpty()) return true;
    // Add-ons are compared by name and in order, without their prices. Cheese then Olives does not
    // match Olives then Cheese, because the first pair already differs.
    if (existing.size() != added.size()) return false;
    for (int i = 0; i < existing.size(); ++i)
        if (existing.at(i).addonsName != added.at(i).addonsName) return false;
    return true;
}

void QuoteCartController::addToCart(const ItemsModel& item, const QList<InvoiceAddonsModel>& addons,
                                    const std::optional<QString>& unit, double quantity, double price) {
    // A quotation line carries no add-on amount.
    mergeCartLine(cartItems, item, unit, quantity, price, addons, 0, &QuoteCartController::_compareAddons);
    _saveCartToPrefs();
    _linesChanged();
}

void QuoteCartController::addLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity,
                                  double price, const QList<InvoiceAddonsModel>& addons, double) {
    // The unnamed last parameter is dropped here, so a caller's add-on amount does not reach the
    // quotation line.
    addToCart(item, addons, unit, quantity, price);
}

void QuoteCartController::removeFromCart(const QString& itemId) {
    const QString id = itemId;  // the tiles pass the id of a line this removes
    // Every line of the item goes, whatever its unit or add-ons. Lines without an id count as
    // having an empty one and match an empty itemId.
    cartItems.removeIf([&id](const CartItemsModel& line) { return line.items.itemsId.value_or(QString()) == id; });
    _saveCartToPrefs();
    _linesChanged();
}

void QuoteCartController::lineChanged() {
    _saveCartToPrefs();
    _linesChanged();
}

void QuoteCartController::lineChanged(int row) {
    // Only this row is encoded again, so the caller must have changed no other line: a second
    // changed line would be stored with its old text.
    _saveCartToPrefs(row);
    _linesChanged(row);
}

// ---- the stored lines ----

QByteArray QuoteCartController::encodeLines(const QList<CartItemsModel>& lines) {
    return SalesCartJson::encode(lines, SalesCartJson::Missing::EmptyText);
}

CartItemsModel QuoteCartController::_cartItemFromJson(const QVariant& element) {
    return SalesCartJson::lineFromJson(element);
}

void QuoteCartController::_saveCartToPrefs(int changedRow) const {
    // A failure to store is only logged. The cart in memory stays usable, but the stored copy may
    // then be older than what is shown.
    try {
        // The same text as encodeLines(cartItems), made line by line so that
        // a changed line is the only one encoded again.
        const auto lineText = [](const CartItemsModel& line) {
            const QByteArray one = encodeLines(QList<CartItemsModel>{line});
            // Cuts off the array's brackets to leave the bare object: the nine characters of
            // [{"q":2}] become the seven of {"q":2}.
            return one.mid(1, one.size() - 2);
        };
        // One text can be replaced only while the kept texts match the cart row for row. After a
        // restart they are empty, so the first change to one of three lines finds 0 against 3 and
        // encodes all three.
        if (changedRow >= 0 && changedRow < cartItems.size() && m_storedLines.size() == cartItems.size()) {
            m_storedLines[changedRow] = lineText(cartItems.at(changedRow));
        } else {
            m_storedLines.clear();
            m_storedLines.reserve(cartItems.size());
            for (const CartItemsModel& line : cartItems) m_storedLines.append(lineText(line));
        }
        QByteArray text;
        // Room for two brackets and a comma after each line, one byte more than needed for a cart
        // with lines. Texts of 10 and 12 bytes reserve 2 + 11 + 13 = 26 and fill 25.
        qsizetype size = 2;
        for (const QByteArray& l : m_storedLines) size += l.size() + 1;
        text.reserve(size);
        text.append('[');
        for (qsizetype i = 0; i < m_storedLines.size(); ++i) {
            if (i > 0) text.append(',');
            text.append(m_storedLines.at(i));
        }
        text.append(']');
        // Lines, the store's own values, terms and customer go in one call, so that they belong to
        // the same cart when they are read back.
        QList<QPair<QString, QString>> values{{cartKey(), QString::fromUtf8(text)}};
        values.append(m_store->alongside());
        values.append({termsKey(), _termsText()});
        values.append({customerKey(), SalesCartJson::recordText(selectedCustomer ? std::optional<QVariantMap>(selectedCustomer->toJson())
                                                                               : std::nullopt)});
        prefs().setStrings(values);
        // The terms were just written with the cart, so the text held from percentEdited is no
        // longer needed. It is dropped after the write: if that throws, the held text is kept.
        m_typedTerms.drop();
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ quotation cart not stored: ") + QString::fromUtf8(e.what()));
    }
}

void QuoteCartController::_clearCartFromPrefs() const {
    // The kept line texts and the held terms go before the keys do, so that nothing of the emptied
    // cart is left to be written again.
    m_storedLines.clear();
    m_typedTerms.drop();
    try {
        QStringList keys{cartKey(), termsKey(), customerKey()};
        // The store's keys are collected before it is told that the cart is cleared, so they are
        // the ones written with this cart.
        for (const auto& [key, value] : m_store->alongside()) keys.append(key);
        m_store->cartCleared();
        prefs().removeAll(keys);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ stored quotation cart not removed: ") + QString::fromUtf8(e.what()));
    }
}

void QuoteCartController::_loadCartFromPrefs() {
    // Emptied because the lines are about to be read anew; the next save then encodes each of them
    // again.
    m_storedLines.clear();
    const QString saved = prefs().getString(cartKey());
    // Without stored lines neither the customer nor the terms are restored: they belong to a cart
    // and mean nothing alone.
    if (saved.isEmpty()) return;
    QVariantList elements;
    try {
        elements = SalesCartJson::decodeArray(saved);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ stored quotation cart unreadable: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (const std::optional<QVariantMap> customer = SalesCartJson::recordOf(prefs().getString(customerKey()))) {
        selectedCustomer = CustomersModel::fromJson(*customer);
        customerNameController.setText(selectedCustomer->name.value_or(QString()));
    }
    const bool online = isOnline();
    if (online) cartItems.clear();
    for (const QVariant& element : elements) {
        // An element that is no object ends the reading in both systems.
        if (element.typeId() != QMetaType::QVariantMap) return;
        try {
            cartItems.append(_cartItemFromJson(element));
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("⚠️ stored quotation line unreadable: ") + QString::fromUtf8(e.what()));
            // The two systems part here. With the second of three lines unreadable, the local cart
            // keeps the first and third, while the online one stops with the first.
            if (online) return;
        }
    }
    SalesCartJson::Terms terms{.discount = discountController.text(),
                               .taxPercent = taxController.text(),
                               .taxInclusive = taxInclusive};
    if (SalesCartJson::readTerms(prefs().getString(termsKey()), terms)) {
        // Setting the two texts fires textChanged, which runs the connected slots, so the parsed
        // percents are right before _linesChanged tells the listeners below.
        discountController.setText(terms.discount);
        taxController.setText(terms.taxPercent);
        taxInclusive = terms.taxInclusive;
    }
    _linesChanged();
}

// ---- amounts ----

void QuoteCartController::_taxTyped() {
    const double t = typedPercent(taxController.text());
    // At -100 the divisor 1 + t / 100 in getEffectiveUnitPrice would be zero, and below that
    // negative, so such a rate counts as 0. Milder negative rates pass: -5 stays -5.
    m_taxPercent = t <= -100.0 ? 0.0 : t;
}

void QuoteCartController::_discountTyped() {
    const double d = typedPercent(discountController.text());
    // A discount out of range counts as none and is not brought to the nearest limit: 120 gives 0,
    // not 100.
    m_discountPercent = d < 0.0 || d > 100.0 ? 0.0 : d;
}

double QuoteCartController::taxPercent() const { return m_taxPercent; }

double QuoteCartController::discountPercent() const { return m_discountPercent; }

double QuoteCartController::getEffectiveUnitPrice(const CartItemsModel& line) const {
    // Takes the tax out of a price that includes it: 115 at 15 percent is 115 / 1.15 = 100.
    // Otherwise the price is already without tax.
    return taxInclusive ? line.price / (1.0 + taxPercent() / 100.0) : line.price;
}

double QuoteCartController::getEffectiveTotal(const CartItemsModel& line) const {
    // The whole cart is passed, not just the line, because the lines share out the document's
    // rounding between them.
    return cartLineNet(cartItems, line, terms());
}

DocumentTerms QuoteCartController::terms() const {
    // The one place where percents and the inclusive choice are gathered. Totals and line nets
    // both read it, so they cannot be worked out under different terms.
    DocumentTerms t;
    t.ratePercent = taxPercent();
    t.pricesIncludeTax = taxInclusive;
    t.discountPercent = discountPercent();
    return t;
}

QList<double> QuoteCartController::lineAmounts() const {
    QList<double> out;
    out.reserve(cartItems.size());
    for (const CartItemsModel& line : cartItems) out.append(DocumentTotals::lineAmount(line.total()));
    return out;
}

DocumentTotals QuoteCartController::totalsFrom(const QList<double>& lineAmounts) const {
    double sum = 0;
    for (const double amount : lineAmounts) sum += amount;
    return DocumentTotals::of(sum, terms());
}

// This getter and the three below each walk every line again. Where several amounts are needed,
// take them from one totalsFrom call, as quoteToStore does.
double QuoteCartController::totalAmount() const { return totalsFrom(lineAmounts()).total; }

double QuoteCartController::taxAmount() const { return totalsFrom(lineAmounts()).tax; }

double QuoteCartController::discountAmount() const { return totalsFrom(lineAmounts()).discount; }

double QuoteCartController::finalAmount() const { return totalsFrom(lineAmounts()).finalAmount; }

// ---- fields ----

void QuoteCartController::_linesChanged(int row) {
    // A line change told while a percent edit is told: the listeners read
    // the lines again.
    m_percentEdit = false;
    tellChanged(row);
}

void QuoteCartController::percentEdited() {
    // Listeners may cause another percent edit while this one is being told. Putting back the
    // earlier value, not false, keeps the flag raised until the outer edit is finished.
    const bool outer = m_percentEdit;
    m_percentEdit = true;
    // Only the terms text is handed on, so typing in a percent field does not encode and store the
    // lines at each key.
    m_typedTerms.type(termsKey(), _termsText());
    Q_EMIT changed();
    m_percentEdit = outer;
}

void QuoteCartController::toggleTaxInclusive() {
    taxInclusive = !taxInclusive;
    _saveCartToPrefs();
    Q_EMIT changed();
}

void QuoteCartController::selectCustomers(const std::optional<CustomersModel>& customer) {
    selectedCustomer = customer;
    // Choosing no customer also empties the name field, so a former customer's name does not end
    // up on the quotation through the typed name.
    customerNameController.setText(customer ? customer->name.value_or(QString()) : QString());
    _saveCartToPrefs();
    Q_EMIT changed();
}

void QuoteCartController::clearCart() {
    cartItems.clear();
    customerNameController.clear();
    deliveryNumberController.clear();
    // The discount goes back to 0, while the tax percent is left as it is for the next quotation.
    discountController.setText(QStringLiteral("0"));
    selectedCustomer.reset();
    taxInclusive = false;
    // Comes after the fields are reset, so that anything their change signals put aside for
    // storing is removed as well.
    _clearCartFromPrefs();
    _linesChanged();
}

// ---- saving ----

QList<NewQuoteLine> QuoteCartController::_buildLinesToStore() const {
    QList<NewQuoteLine> out;
    out.reserve(cartItems.size());
    // The lines' nets share the document's rounding out together: read once
    // for the whole cart, not once a line (each read passes over every line).
    QList<double> amounts;
    amounts.reserve(cartItems.size());
    for (const CartItemsModel& line : cartItems) amounts.append(line.total());
    const QList<double> nets = DocumentTotals::lineNets(amounts, terms());
    for (qsizetype i = 0; i < cartItems.size(); ++i) {
        const CartItemsModel& line = cartItems.at(i);
        NewQuoteLine l;
        l.productId = line.items.itemsId.value_or(QString());
        l.productName =
            translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
        l.quantity = line.quantity;
        l.unitPrice = getEffectiveUnitPrice(line);
        // The nets are in the order of the cart's lines, so the index pairs them. This total comes
        // from the shared rounding and is not multiplied out from quantity and unit price.
        l.totalPrice = nets.value(i);
        l.unit = line.unit.value_or(QString());
        l.addonsPrice = line.addonsTotal;
        l.addons = line.selectedAddons;
        out.append(std::move(l));
    }
    return out;
}

QuoteCartController::QuoteToStore QuoteCartController::quoteToStore() const {
    QuoteToStore q;
    if (selectedCustomer) q.customerId = selectedCustomer->id;
    const QString chosenName = selectedCustomer ? selectedCustomer->name.value_or(QString()) : QString();
    // A chosen customer's name comes first; if it is empty, or no customer is chosen, the typed
    // name is used. The id is set only for a chosen customer, so a typed name goes without one.
    q.customerName = !chosenName.isEmpty() ? chosenName : customerNameController.text();
    if (!deliveryNumberController.text().isEmpty()) q.deliveryNumber = deliveryNumberController.text();
    q.lines = _buildLinesToStore();
    // The totals of the very lines stored, fixed once.
    const DocumentTotals t = totalsFrom(lineAmounts());
    q.totalAmount = t.total;
    q.taxPercent = taxPercent();
    q.discountPercent = discountPercent();
    q.taxAmount = t.tax;
    q.discountAmount = t.discount;
    q.finalAmount = t.finalAmount;
    // At 0 percent a price with tax and one without are the same number, so the flag is stored
    // only with a rate above 0.
    q.taxInclusive = taxInclusive && q.taxPercent > 0;
    return q;
}

void QuoteCartController::saveQuote() { _save(false); }

void QuoteCartController::saveAndPrintQuote() { _save(true); }

void QuoteCartController::_setSaving(bool on) {
    isSaving = on;
    Q_EMIT changed();
}

void QuoteCartController::_save(bool print) {
    // Turns away a second press while a save or its print is running, which would otherwise send
    // the same cart twice.
    if (isSaving) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"),
                                      translateDatabase("لا توجد أصناف في عرض السعر", "No items in the quotation"));
        return;
    }
    // Typed percents that were refused must stop the save, since they would otherwise be counted
    // as some other number. This comes before isSaving is raised, so nothing has to be undone.
    if (TypedPercents::refuseUnread({discountController.text(), taxController.text()})) return;
    _setSaving(true);
    QuoteToStore quote;
    try {
        quote = quoteToStore();
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()), QStringLiteral("105"));
        _setSaving(false);
        return;
    }
    // Kept aside now because _afterStored empties the cart before the success dialog shows the
    // amount.
    const double amount = quote.finalAmount;
    QPointer<QuoteCartController> self(this);
    m_store->save(quote, StoreReply<QString>(this, [self, print, amount](StoreAnswer<QString> a) {
        if (!self) return;
        // The user answered a question about an earlier attempt with "no": nothing more to say.
        if (a.outcome == StoreOutcome::empty) {
            self->_setSaving(false);
            return;
        }
        if (!a.ok()) {
            CustomDefaultDialogs::error(
                txt("105"),
                a.message.isEmpty() ? translateDatabase("فشل حفظ عرض السعر", "Failed to save the quotation") : a.message,
                QStringLiteral("105"));
            // The cart has not been touched, so the user can correct the cause and save again.
            self->_setSaving(false);
            return;
        }
        self->_afterStored(a.value, print, amount);
    }));
}

void QuoteCartController::_afterStored(const QString& id, bool print, double amount) {
    // The stored cart goes before anything is printed: a stop during the
    // print leaves no cart to be saved a second time.
    clearCart();
    if (!print) {
        _showQuoteSuccessDialog(id, false, amount);
        _setSaving(false);
        return;
    }
    // The quotation is stored whatever the print does: a failed print says
    // why, and the success message then offers to print again.
    QPointer<QuoteCartController> self(this);
    printQuote(id, [self, id, amount](const PrintOutcome& outcome) {
        if (!self) return;
        if (!outcome.ok) CustomDefaultDialogs::error(txt("105"), outcome.error, QStringLiteral("105"));
        // A cancelled print can arrive with ok set, so both are asked: the dialog then shows no
        // error but still offers to print.
        self->_showQuoteSuccessDialog(id, outcome.ok && !outcome.cancelled, amount);
        self->_setSaving(false);
    });
}

void QuoteCartController::_showQuoteSuccessDialog(const QString& id, bool printed, double amount) {
    DialogPresenter* presenter = DialogPresenter::get();
    // Without a presenter no dialog can be shown; the quotation is stored already and the caller
    // still lowers isSaving.
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Success;
    r.id = QStringLiteral("quote_success");
    // A quotation's own words: "invoice saved" told the user a sale was made.
    r.title = txt(printed ? "7701" : "7700");
    r.message = _numberLine(id) + QLatin1Char('\n') + txt("103") + Money::text(amount);
    r.confirmText = translateDatabase("موافق", "OK");
    r.helpTopic = QStringLiteral("print_saved_quote");
    if (printed) {
        r.helpText = txt("387");
        r.helpDone = true;
    } else {
        r.helpText = txt("213");
        // The message comes back after the print (the button closed it), so
        // that it can be printed again.
        QPointer<QuoteCartController> self(this);
        r.onHelp = [self, id, amount] {
            if (!self) return;
            self->printQuote(id, [self, id, amount](const PrintOutcome& outcome) {
                // The failure is shown even when the controller has gone, as that needs nothing
                // from it. The dialog returns with printed false after a success too, which keeps
                // its print button.
                if (!outcome.ok) CustomDefaultDialogs::error(txt("105"), outcome.error, QStringLiteral("105"));
                if (self) self->_showQuoteSuccessDialog(id, false, amount);
            });
        };
    }
    presenter->show(r, {});
}

void QuoteCartController::printQuote(const QString& quoteId, std::function<void(const PrintOutcome&)> done) {
    bool ok = false;
    // Spaces around the number are allowed, so " 42 " gives 42. Text such as 12a leaves ok false,
    // and the store is then asked for 0.
    const qint64 id = quoteId.trimmed().toLongLong(&ok);
    const bool online = m_store->online();
    // A caller that passed done gets every outcome and must show failures itself; without one, a
    // failure is shown here. Doing both would show the same error twice.
    const auto tell = [done](const PrintOutcome& outcome) {
        if (done) {
            done(outcome);
            return;
        }
        if (!outcome.ok) CustomDefaultDialogs::error(txt("105"), outcome.error, QStringLiteral("105"));
    };
    m_store->printed(ok ? id : 0, StoreReply<QuoteToPrint>(this, [online, tell](StoreAnswer<QuoteToPrint> a) {
        if (!a.ok()) {
            tell(PrintOutcome::failure(a.message.isEmpty()
                                           ? translateDatabase("لم يتم العثور على عرض السعر", "Quotation not found")
                                           : a.message));
            return;
        }
        const QuoteInvoiceModel& quote = a.value.quote;
        // The date is written in the form of the system the quotation came from. tell is also the
        // end of the print, so a missing quotation and a failed print reach the caller by the same
        // road.
        DocumentPrintHelper::printDocument(
            QuoteDocument::data(quote, a.value.company, !online,
                                online ? QuoteDocument::onlineDate(quote.createdAt)
                                       : QuoteDocument::localDate(quote.createdAt),
                                a.value.logo),
            tell);
    }));
}

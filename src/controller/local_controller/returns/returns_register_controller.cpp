/*
 * Keeps a register of returns for one side, sales or purchases: it loads the rows from a store,
 * narrows them, counts them, opens one return and prints. allReturns holds the last good load and
 * filteredReturns the rows shown; replacing the shown rows also raises m_listVersion. The choices
 * in the filter dialog are held apart from the applied ones, which are what a printout names.
 * Dates are compared as whole numbers of local wall-clock microseconds. Store replies may outlive
 * the controller, so their callbacks hold a guarded pointer.
 */
#include "controller/local_controller/returns/returns_register_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "helper/returns_print/returns_print.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

// The cast makes the product 64-bit: 86,400,000,000 does not fit in a 32-bit int.
constexpr qint64 kRegisterMicrosPerDay = qint64(86400) * 1000000;

// A position past the end reads as a null character, which is below '0', so a short text fails
// here without an out-of-range read. The flag is only ever cleared, which lets several calls share
// it and be tested once.
int registerDigitsAt(const QString& s, qsizetype at, int count, bool* ok) {
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = at + i < s.size() ? s.at(at + i) : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            *ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// created_at without a zone: the common case, read without QDateTime (a
// filter reads every loaded row).
std::optional<qint64> registerPlainLocalKey(const QString& s) {
    bool ok = true;
    const int y = registerDigitsAt(s, 0, 4, &ok), mo = registerDigitsAt(s, 5, 2, &ok), d = registerDigitsAt(s, 8, 2, &ok);
    if (!ok || s.size() < 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-')) return std::nullopt;
    // QDate refuses days that do not exist, such as 30 February, which the digit test lets
    // through.
    const QDate date(y, mo, d);
    if (!date.isValid()) return std::nullopt;
    qint64 micros = 0;
    if (s.size() > 10) {
        // After the date a full HH:mm is required; seconds and a fraction are optional.
        if ((s.at(10) != QLatin1Char('T') && s.at(10) != QLatin1Char(' ')) || s.size() < 16 ||
            s.at(13) != QLatin1Char(':'))
            return std::nullopt;
        const int h = registerDigitsAt(s, 11, 2, &ok), mi = registerDigitsAt(s, 14, 2, &ok);
        int sec = 0;
        qsizetype at = 16;
        if (at < s.size() && s.at(at) == QLatin1Char(':')) {
            sec = registerDigitsAt(s, 17, 2, &ok);
            at = 19;
        }
        if (!ok || h > 23 || mi > 59 || sec > 59) return std::nullopt;
        qint64 fraction = 0;
        if (at < s.size() && s.at(at) == QLatin1Char('.')) {
            ++at;
            int taken = 0;
            while (at < s.size() && s.at(at).isDigit()) {
                // Digits after the sixth are read past but dropped, not rounded, since the key
                // holds microseconds.
                if (taken < 6) {
                    fraction = fraction * 10 + (s.at(at).unicode() - '0');
                    ++taken;
                }
                ++at;
            }
            // A point must be followed by a digit. A shorter fraction is then filled up with
            // zeros: ".25" gives 25, and four more steps make it 250000.
            if (taken == 0) return std::nullopt;
            while (taken++ < 6) fraction *= 10;
        }
        // Anything left over, such as "Z" or "+03:00", is not plain local time and is left to the
        // caller's slower reading.
        if (at != s.size()) return std::nullopt;
        micros = (qint64(h) * 3600 + mi * 60 + sec) * 1000000 + fraction;
    }
    // Days and time of day share one number, so 10:30:00.25 adds 37,800,250,000 to its day, and
    // later moments always compare greater.
    return date.toJulianDay() * kRegisterMicrosPerDay + micros;
}

}  // namespace

ReturnsRegisterController::ReturnsRegisterController(ReturnSide side, QObject* parent)
    : ReturnsRegisterController(side, std::make_unique<LocalReturnsRegisterStore>(side), parent) {}

// The controller takes ownership of the store given; the other constructor uses this one with the
// local store for the same side.
ReturnsRegisterController::ReturnsRegisterController(ReturnSide side, std::unique_ptr<ReturnsRegisterStore> store,
                                                     QObject* parent)
    : Controller(parent), m_side(side), m_store(std::move(store)) {}

ReturnsRegisterController::~ReturnsRegisterController() = default;

void ReturnsRegisterController::onInit() { getData(); }

void ReturnsRegisterController::onClose() { searchController.clear(); }

// A clock set in m_clock replaces the system time, for the period filters and today's count alike.
QDateTime ReturnsRegisterController::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

// Milliseconds are scaled to microseconds so this key compares directly with those read from text.
qint64 ReturnsRegisterController::localKey(const QDateTime& at) {
    const QDateTime local = at.toLocalTime();
    return local.date().toJulianDay() * kRegisterMicrosPerDay + qint64(local.time().msecsSinceStartOfDay()) * 1000;
}

// Text without a zone is taken as local time already and is not shifted. Text with one is
// converted: at UTC+3, 2024-05-01T22:30:00Z gets the key of 2 May, 01:30. Empty or unreadable text
// has no key.
std::optional<qint64> ReturnsRegisterController::localKey(const QString& createdAt) {
    if (createdAt.isEmpty()) return std::nullopt;
    if (std::optional<qint64> k = registerPlainLocalKey(createdAt)) return k;
    // A zone designator: converted to the local clock.
    QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    if (!at.isValid()) return std::nullopt;
    return localKey(at);
}

// On the purchases side a stored English label also answers to the Arabic choice of the same
// meaning, so "Cash" is found under "نقدي". On the sales side only an equal label matches, and a
// null one matches nothing on either side.
bool ReturnsRegisterController::refundMatches(ReturnSide side, const QString& stored, const QString& chosen) {
    if (stored.isNull()) return false;
    if (stored == chosen) return true;
    if (side != ReturnSide::Purchases) return false;
    static const struct {
        const char* arabic;
        const char* english;
    } labels[] = {{"نقدي", "Cash"}, {"تحويل بنكي", "Bank transfer"}, {"رصيد عميل", "Customer credit"},
                  {"إستبدال", "Exchange"}};
    for (const auto& l : labels)
        if (chosen == QString::fromUtf8(l.arabic)) return stored == QLatin1String(l.english);
    return false;
}

// The purchases side shows a fixed text and leaves the cause out; the sales side appends it.
QString ReturnsRegisterController::loadFailureMessage(const QString& why) const {
    return purchases() ? txt("479") : txt("502") + why;
}

QString ReturnsRegisterController::detailsMissingMessage() const { return purchases() ? txt("502") : txt("503"); }

QString ReturnsRegisterController::detailsRefundText(const QVariant& stored) const {
    if (!stored.isValid() || stored.isNull()) return QStringLiteral("غير محدد");
    return stored.toString();
}

// The signal goes out only when the value really changes, so setting the same state twice is
// silent.
void ReturnsRegisterController::setPrinting(bool on) {
    if (m_isPrinting == on) return;
    m_isPrinting = on;
    Q_EMIT printingChanged(on);
}

void ReturnsRegisterController::setPrintingReturn(bool on) {
    if (m_isPrintingReturn == on) return;
    m_isPrintingReturn = on;
    Q_EMIT printingReturnChanged(on);
}

// --- loading -------------------------------------------------------------

void ReturnsRegisterController::getData() {
    if (!mayLoad()) return;
    isLoading = true;
    Q_EMIT changed();
    // The store may answer after this controller is gone; the guarded pointer is then null and the
    // reply is dropped.
    QPointer<ReturnsRegisterController> self(this);
    try {
        m_store->load(this, [self](const ReturnsRegisterLoad& load) {
            if (self) self->takeLoad(load);
        });
    } catch (const std::exception& e) {
        // When the store throws, the flag raised above has to be lowered here, or the page would
        // stay in its loading state.
        isLoading = false;
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), loadFailureMessage(QString::fromUtf8(e.what())));
    }
}

// A failed load reports its error and leaves the rows and figures of the last good one in place.
// When filters hold after a good load, applyFilters does the counting and the signal itself, which
// is why that path returns early.
void ReturnsRegisterController::takeLoad(const ReturnsRegisterLoad& load) {
    isLoading = false;
    if (!load.ok) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), load.error.isEmpty() ? txt("502") : load.error);
        return;
    }
    allReturns = load.rows;
    if (!showsAllAfterLoad() && hasActiveFilters()) {
        // What the page says is applied stays applied after a reload.
        applyFilters();
        return;
    }
    filteredReturns = allReturns;
    ++m_listVersion;
    // Every row is shown again: nothing narrows them now, whatever the
    // filter dialog still holds.
    m_appliedPeriod = QStringLiteral("all");
    m_appliedMethod = QStringLiteral("all");
    m_appliedSearch.clear();
    // The store's own figures are used only on this path, where nothing narrows the rows; a
    // filtered list is counted from its rows.
    if (load.statistics) {
        totalReturns = load.statistics->totalReturns;
        totalReturnsAmount = load.statistics->totalAmount;
        todayReturns = load.statistics->todayReturns;
    } else {
        calculateStatistics();
    }
    Q_EMIT changed();
}

// --- filters -------------------------------------------------------------

void ReturnsRegisterController::keepFilterChoices(const QString&, const QString&, const QString&) {}

// Looks at what narrows the shown rows now, while hasActiveFilters looks at the choices held by
// the dialog, which may not be applied yet.
bool ReturnsRegisterController::hasAppliedFilters() const {
    return m_appliedPeriod != QLatin1String("all") || m_appliedMethod != QLatin1String("all") || !m_appliedSearch.isEmpty();
}

void ReturnsRegisterController::markApplied() {
    m_appliedPeriod = selectedDateFilter;
    m_appliedMethod = selectedRefundMethod;
    m_appliedSearch = searchController.text();
}

bool ReturnsRegisterController::hasActiveFilters() const {
    return selectedDateFilter != QLatin1String("all") || selectedRefundMethod != QLatin1String("all") ||
           !searchController.text().isEmpty();
}

// A row must pass every chosen test. The clock is read once, so all rows are measured against the
// same start.
void ReturnsRegisterController::filterInto(QList<ReturnRegisterRow>& out) const {
    const QDateTime at = now();
    std::optional<qint64> start;
    if (selectedDateFilter != QLatin1String("all")) {
        const QDate today = at.toLocalTime().date();
        // The week is a rolling one: at 15:00 on 10 May it starts at 15:00 on 3 May. Today and
        // month start at local midnight, of this day and of the first of this month. Any other
        // period starts in 2000.
        if (selectedDateFilter == QLatin1String("today")) start = localKey(today.startOfDay());
        else if (selectedDateFilter == QLatin1String("week")) start = localKey(at.addSecs(-7 * 24 * 3600));
        else if (selectedDateFilter == QLatin1String("month"))
            start = localKey(QDate(today.year(), today.month(), 1).startOfDay());
        else start = localKey(QDate(2000, 1, 1).startOfDay());
    }
    const bool byMethod = selectedRefundMethod != QLatin1String("all");
    const QString search = searchController.text();
    out.clear();
    // The cheap tests first: reading a date is the dearest step. No
    // reserve: a filter usually keeps a small part of a shop's history.
    for (const ReturnRegisterRow& r : allReturns) {
        if (byMethod && !matchesRefund(r.refundMethod, selectedRefundMethod)) continue;
        if (!search.isEmpty()) {
            // A row without an invoice number cannot answer a number search and is left out while
            // one is typed.
            if (!r.originalInvoiceNumber) continue;
            // The search matches anywhere in the number: "12" finds 12, 312 and 1205.
            if (!QString::number(*r.originalInvoiceNumber).contains(search)) continue;
        }
        if (start) {
            // A row whose date does not read stays: it is never hidden by a period.
            const std::optional<qint64> k = localKey(r.createdAt);
            if (k && !(*k > *start)) continue;
        }
        out.append(r);
    }
}

void ReturnsRegisterController::applyFilters() {
    QList<ReturnRegisterRow> kept;
    filterInto(kept);
    filteredReturns = std::move(kept);
    ++m_listVersion;
    // Marked before the signal, so a listener that asks for the applied filters already gets the
    // new ones.
    markApplied();
    calculateStatistics();
    Q_EMIT changed();
}

// All three choices are set before the single pass, so the list is never narrowed by a mix of old
// and new.
void ReturnsRegisterController::applyFilterChoices(const QString& period, const QString& refundMethod,
                                                   const QString& search) {
    selectedDateFilter = period;
    selectedRefundMethod = refundMethod;
    searchController.setText(search);
    applyFilters();
}

void ReturnsRegisterController::clearFilters() {
    selectedDateFilter = QStringLiteral("all");
    selectedRefundMethod = QStringLiteral("all");
    searchController.clear();
    filteredReturns = allReturns;
    ++m_listVersion;
    markApplied();
    calculateStatistics();
    Q_EMIT changed();
}

// The figures describe the shown rows, so they follow the filters. A row whose date cannot be read
// is left out of today's count, though a period filter keeps it in the list.
void ReturnsRegisterController::calculateStatistics() {
    totalReturns = filteredReturns.size();
    totalReturnsAmount = filteredTotal();
    const qint64 midnight = localKey(now().toLocalTime().date().startOfDay());
    qint64 today = 0;
    for (const ReturnRegisterRow& r : filteredReturns) {
        const std::optional<qint64> k = localKey(r.createdAt);
        if (k && *k > midnight) ++today;
    }
    todayReturns = today;
}

double ReturnsRegisterController::filteredTotal() const {
    double sum = 0;
    for (const ReturnRegisterRow& r : filteredReturns) sum += r.finalReturnAmount;
    return sum;
}

// --- details -------------------------------------------------------------

void ReturnsRegisterController::getReturnDetails(const QString& returnId) {
    Q_EMIT changed();
    QPointer<ReturnsRegisterController> self(this);
    try {
        m_store->details(returnId, this, [self](const QVariant& reply, const QString& failure) {
            if (self) self->takeDetails(reply, failure);
        });
    } catch (const std::exception& e) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), loadFailureMessage(QString::fromUtf8(e.what())));
    }
}

// The reply is tested in steps: it must be a map, report success, and hold the return itself.
// Failing either of the first two leaves the earlier selection alone; failing the last clears it,
// so printing then finds nothing selected.
void ReturnsRegisterController::takeDetails(const QVariant& replyValue, const QString& failure) {
    if (replyValue.typeId() != QMetaType::QVariantMap) {
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), loadFailureMessage(failure));
        return;
    }
    const QVariantMap reply = replyValue.toMap();
    if (reply.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        const QString message = reply.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? detailsMissingMessage() : message);
        return;
    }
    const QVariant info = reply.value(QStringLiteral("return_info"));
    selectedReturnLines = reply.value(QStringLiteral("return_details")).toList();
    // A reply without the return itself has nothing to show.
    if (info.typeId() != QMetaType::QVariantMap) {
        selectedReturn.reset();
        Q_EMIT changed();
        return;
    }
    selectedReturn = info.toMap();
    Q_EMIT changed();
    // Sent last, when the selection and its lines are in place for the dialog to read.
    Q_EMIT showReturnDetailsDialog();
}

// --- printing ------------------------------------------------------------

QVariantMap ReturnsRegisterController::filterMap() const {
    // These are the applied filters, not the dialog's current choices, so the printout names what
    // really narrowed its rows.
    return {{QStringLiteral("date_filter"), m_appliedPeriod},
            {QStringLiteral("refund_method"), m_appliedMethod},
            {QStringLiteral("search"), m_appliedSearch}};
}

QVariantList ReturnsRegisterController::filteredRows() const {
    QVariantList rows;
    rows.reserve(filteredReturns.size());
    for (const ReturnRegisterRow& r : filteredReturns) rows.append(r.toMap(m_side));
    return rows;
}

// The selection is read without a test, so a caller must first make sure there is one, as both
// printSelectedReturn methods do.
QVariantMap ReturnsRegisterController::selectedDetails() const {
    return {{QStringLiteral("return_info"), *selectedReturn}, {QStringLiteral("return_details"), selectedReturnLines}};
}

// A printer set in m_listPrinter takes the place of the standard one. An exception is turned into
// the returned text, so callers have one way of learning of an error.
QString ReturnsRegisterController::listPrinted(const QVariantList& rows, const QVariantMap& filters) const {
    try {
        return m_listPrinter ? m_listPrinter(purchases(), rows, filters)
                             : ReturnsPrint::printReturnsList(purchases(), rows, filters);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString ReturnsRegisterController::detailsPrinted(const QVariantMap& details) const {
    try {
        return m_detailsPrinter ? m_detailsPrinter(purchases(), details)
                                : ReturnsPrint::printReturnDetails(purchases(), details);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString ReturnsRegisterController::printFilteredResults() { return listPrinted(filteredRows(), filterMap()); }

QString ReturnsRegisterController::printSelectedReturn() {
    if (!selectedReturn) return txt("606");
    // Collected before the flag changes, so a listener reacting to that signal cannot alter what
    // is printed.
    const QVariantMap details = selectedDetails();
    setPrintingReturn(true);
    const QString error = detailsPrinted(details);
    setPrintingReturn(false);
    return error;
}

void ReturnsRegisterController::printList(const QVariantList& rows, const QVariantMap& filters,
                                          ReturnsRegisterStore::Printed done) {
    done(listPrinted(rows, filters));
}

// Here done runs before the call returns.
void ReturnsRegisterController::printDetails(const QVariantMap& details, ReturnsRegisterStore::Printed done) {
    done(detailsPrinted(details));
}

void ReturnsRegisterController::printFilteredResults(ReturnsRegisterStore::Printed done) {
    printList(filteredRows(), filterMap(), std::move(done));
}

// Without a selection, done receives the refusal text and the printing flag is never raised.
void ReturnsRegisterController::printSelectedReturn(ReturnsRegisterStore::Printed done) {
    if (!selectedReturn) {
        done(txt("606"));
        return;
    }
    const QVariantMap details = selectedDetails();
    setPrintingReturn(true);
    QPointer<ReturnsRegisterController> self(this);
    printDetails(details, [self, done = std::move(done)](const QString& error) {
        // The flag is lowered only if the controller still exists, but done is told the result
        // either way.
        if (self) self->setPrintingReturn(false);
        done(error);
    });
}

/*
 * Loads financial reports for a period, keeps one map per report kind, and prints them. A sequence
 * fetches its kinds one after another or side by side, but either way the answers are taken in the
 * order of the kinds. Each new sequence and clearMaps raise m_generation, and a load's answer that
 * carries an older number is dropped. takeAnswer files a successful map together with the period
 * it was asked for, and printing relies on that pair: it uses a loaded map with its own period, or
 * fetches a missing kind first.
 */
#include "controller/financial_reports/financial_reports_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/controller_field.h"
#include "core/class/crud_outcome.h"
#include "core/functions/latin_digits.h"
#include "core/localization/locale_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/financial_reports_print/financial_report_builders.h"
#include "data/model/financial_reports/financial_report.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <utility>
#include <stdexcept>

FinancialReportsController::FinancialReportsController(std::unique_ptr<FinancialReportsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Stays null for a store without branches. The other methods test this pointer instead of
    // asking the store again.
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

void FinancialReportsController::onInit() {
    if (!m_branches) {
        console(QStringLiteral("بدء تهيئة التقارير - onInit") + consoleSuffix());
        // The period is set before the load, because each fetch reads the dates at the moment it
        // asks.
        setPeriod(QStringLiteral("month"));
        loadAllReports();
        return;
    }
    QPointer<FinancialReportsController> self(this);
    // The branches come first because the branch id is part of each ask. The guard covers a
    // controller destroyed while they are still loading.
    m_branches->ensureBranchesInitialized([self] {
        if (!self) return;
        self->loadCompanyInfo();
        self->setPeriod(QStringLiteral("month"));
        self->loadAllReports();
    });
}

void FinancialReportsController::onClose() {
    if (!m_branches) clearAllData();
}

void FinancialReportsController::fetchReport(const QString& kind, AnswerDone done) {
    // The store gets the moment, not the controller's clock.
    const FinancialReportAsk ask{kind,       fromDate(),   toDate(), now(), !isArabicUi(),
                                 m_branches ? _getBranchIdForAPI() : std::nullopt};
    // Only a.value is passed on, so success is judged by the ok flag inside the report's answer
    // and not by the store's own status.
    m_store->fetch(ask, StoreReply<FinancialReportAnswer>(this, [done](StoreAnswer<FinancialReportAnswer> a) { done(a.value); }));
}

std::optional<qint64> FinancialReportsController::_getBranchIdForAPI() const {
    if (!m_branches) return std::nullopt;
    const auto& manager = m_branches->currentManager();
    // A user who may not view all branches and has a branch gets that branch, whatever is
    // selected. Otherwise the selection decides, and both "all" and no selection give nullopt.
    if (!m_branches->canViewAllBranches() && manager && manager->branchId && !manager->branchId->isEmpty())
        return typedWholeNumber(*manager->branchId);
    const auto& selected = m_branches->selectedBranchId();
    if (selected && !selected->isEmpty() && *selected != BranchesMixin::kAll) return typedWholeNumber(*selected);
    return std::nullopt;
}

void FinancialReportsController::onBranchChanged(const std::optional<QString>& branchId) {
    if (m_branches) m_branches->onBranchChanged(branchId);
    // All kinds are loaded again because the maps held belong to the previous branch. Each old map
    // stays until a successful answer replaces it.
    loadCompleteReports();
}

QString FinancialReportsController::sequenceStartNote() const {
    if (!m_branches) return QString();
    const auto id = _getBranchIdForAPI();
    return QStringLiteral(" - Branch: ") + (id ? QString::number(*id) : QStringLiteral("null"));
}

void FinancialReportsController::loadCompanyInfo(std::function<void()> done) {
    m_store->loadCompanyInfo(StoreReply<>(this, [done](StoreAnswer<>) {
        // done runs whatever the answer was, so a caller goes on even when the company could not
        // be loaded.
        if (done) done();
    }));
}

QString FinancialReportsController::getBranchNameForReport() const {
    if (!m_branches) return QString();
    const auto& manager = m_branches->currentManager();
    // For a user tied to a branch the manager's own record is tried first, and the branch list is
    // asked only when that record has an id but no name.
    if (!m_branches->canViewAllBranches() && manager) {
        const QString id = manager->branchId.value_or(QString());
        if (id.isEmpty()) return txt("1497");
        const QString ar = manager->branchNameAr.value_or(QString());
        const QString en = manager->branchNameEn.value_or(QString());
        // A missing language is filled from the other one: with only an English name, both
        // arguments are the English name.
        if (!ar.isEmpty() || !en.isEmpty()) return translateDatabase(ar.isEmpty() ? en : ar, en.isEmpty() ? ar : en);
        return m_branches->getBranchNameForPDF(id);
    }
    return m_branches->getBranchNameForPDF(m_branches->selectedBranchId());
}

void FinancialReportsController::gatherPrintCompany(std::function<void(const PrintCompany&)> done) {
    QPointer<FinancialReportsController> self(this);
    m_store->printCompany(StoreReply<FinancialReportsCompany>(this, [self, done](StoreAnswer<FinancialReportsCompany> a) {
        PrintCompany company = a.value;
        // The branch line is added here because the branch choice is held by this controller.
        if (self->m_branches) company.branchLine = self->getBranchNameForReport();
        done(company);
    }));
}

// Read at every call, so a screen rebuilt after a language switch names its
// tabs in the new language.
QStringList FinancialReportsController::reportTabs() const {
    return {txt("929"), txt("930"), txt("931"), txt("932")};
}

const QStringList& FinancialReportsController::basicKinds() {
    // The order is also the loading order, since sequences go through their kinds by index.
    static const QStringList kinds = {QStringLiteral("profit_loss"), QStringLiteral("sales"), QStringLiteral("purchases"),
                                      QStringLiteral("expenses"), QStringLiteral("salaries")};
    return kinds;
}

const QStringList& FinancialReportsController::advancedKinds() {
    static const QStringList kinds = {QStringLiteral("cash_flow"), QStringLiteral("inventory"),
                                      QStringLiteral("top_selling"), QStringLiteral("customers"),
                                      QStringLiteral("suppliers"), QStringLiteral("returns"),
                                      QStringLiteral("tax"), QStringLiteral("employee_performance")};
    return kinds;
}

const QStringList& FinancialReportsController::reportKinds() {
    // The basic kinds come first and the advanced ones after them. loadReport ignores a kind that
    // is not in this list.
    static const QStringList kinds = basicKinds() + advancedKinds();
    return kinds;
}

QString FinancialReportsController::loaderName(const QString& kind) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("profit_loss"), QStringLiteral("getProfitLossReport")},
        {QStringLiteral("sales"), QStringLiteral("getSalesReport")},
        {QStringLiteral("purchases"), QStringLiteral("getPurchasesReport")},
        {QStringLiteral("expenses"), QStringLiteral("getExpensesReport")},
        {QStringLiteral("salaries"), QStringLiteral("getSalariesReport")},
        {QStringLiteral("cash_flow"), QStringLiteral("getCashFlowReport")},
        {QStringLiteral("inventory"), QStringLiteral("getInventoryValuationReport")},
        {QStringLiteral("top_selling"), QStringLiteral("getTopSellingItemsReport")},
        {QStringLiteral("customers"), QStringLiteral("getCustomersReport")},
        {QStringLiteral("suppliers"), QStringLiteral("getSuppliersReport")},
        {QStringLiteral("returns"), QStringLiteral("getReturnsReport")},
        {QStringLiteral("tax"), QStringLiteral("getTaxReport")},
        {QStringLiteral("employee_performance"), QStringLiteral("getEmployeePerformanceReport")},
    };
    // These names appear in the console's error lines; an unknown kind is shown as it is.
    return names.value(kind, kind);
}

QString FinancialReportsController::progressText() const {
    return translateDatabase(QStringLiteral("%1 من %2"), QStringLiteral("%1 of %2")).arg(m_progressDone).arg(m_progressTotal);
}

void FinancialReportsController::console(const QString& line) {
    Console::print(line);
}

void FinancialReportsController::setPeriod(const QString& kind) {
    // A kind other than month, quarter or year keeps the dates and changes only the name. Nothing
    // is loaded here; that is up to the caller.
    m_selectedPeriod = kind;
    const QDate t = today();
    const QDate monthStart(t.year(), t.month(), 1);
    if (kind == QLatin1String("month")) {
        m_fromDate = monthStart;
        // Going to the next month's first day and back one day avoids month lengths: in February
        // 2024 that is 1 March, then 29 February.
        m_toDate = monthStart.addMonths(1).addDays(-1);
    } else if (kind == QLatin1String("quarter")) {
        // Integer division finds the quarter's first month: August gives (8 - 1) / 3 * 3 + 1 = 7,
        // so the period runs from 1 July to 30 September.
        const QDate start(t.year(), (t.month() - 1) / 3 * 3 + 1, 1);
        m_fromDate = start;
        m_toDate = start.addMonths(3).addDays(-1);
    } else if (kind == QLatin1String("year")) {
        m_fromDate = QDate(t.year(), 1, 1);
        m_toDate = QDate(t.year(), 12, 31);
    }
    emit changed();
}

void FinancialReportsController::setCustomDateRange(const QDate& from, const QDate& to) {
    m_selectedPeriod = QStringLiteral("custom");
    m_fromDate = from;
    m_toDate = to;
    emit changed();
}

void FinancialReportsController::changeTab(int index) { setAndRepaint(*this, m_selectedTab, index); }

void FinancialReportsController::clearMaps() {
    // Loads still running belong to a screen that is gone.
    ++m_generation;
    dropQueuedFetches();
    m_sequenceAnswers.clear();
    m_sequenceRunning = false;
    // Answers of the old generation never reach takeAnswer, which would count them down, so the
    // count is reset here.
    m_inFlight = 0;
    m_maps.clear();
    m_loadedPeriods.clear();
    m_status = StatusRequest::none;
    emit changed();
}

void FinancialReportsController::loadAllReports() {
    const QString op = QStringLiteral("loadAllReports") + consoleSuffix();
    runSequence(basicKinds(), op, QStringLiteral("بدء تحميل التقارير الأساسية - ") + op,
                QStringLiteral("انتهاء تحميل التقارير الأساسية بنجاح - ") + op);
}

void FinancialReportsController::loadAdvancedReports() {
    const QString op = QStringLiteral("loadAdvancedReports") + consoleSuffix();
    runSequence(advancedKinds(), op, QStringLiteral("بدء تحميل التقارير المتقدمة - ") + op + sequenceStartNote(),
                QStringLiteral("انتهاء تحميل التقارير المتقدمة بنجاح - ") + op);
}

void FinancialReportsController::loadCompleteReports() {
    const QString op = QStringLiteral("loadCompleteReports") + consoleSuffix();
    runSequence(reportKinds(), op, QStringLiteral("بدء تحميل جميع التقارير - ") + op + sequenceStartNote(),
                QStringLiteral("انتهاء تحميل جميع التقارير بنجاح - ") + op);
}

void FinancialReportsController::runSequence(const QStringList& kinds, const QString& operation,
                                             const QString& startLine, const QString& endLine) {
    // A new sequence supersedes whatever is running: its answers are dropped.
    const quint64 generation = ++m_generation;
    dropQueuedFetches();
    // The superseded fetches are no longer counted down by their answers, so counting starts again
    // from zero. The maps are left alone, and the screen keeps its figures until new ones arrive.
    m_inFlight = 0;
    m_sequenceRunning = true;
    m_sequenceKinds = kinds;
    m_sequenceAnswers.clear();
    m_progressDone = 0;
    m_progressTotal = int(kinds.size());
    m_sequenceOperation = operation;
    m_sequenceEndLine = endLine;
    console(startLine);
    // The state above has to be complete by now, because a fetch may answer on this thread before
    // it returns.
    if (fetchesSideBySide())
        runSideBySide(generation);
    else
        runNext(generation);
}

void FinancialReportsController::finishSequence() {
    // Cleared before the signals: takeInOrder tests it, so the end is announced once, and a slot
    // that starts a new sequence keeps the true it sets.
    m_sequenceRunning = false;
    console(m_sequenceEndLine);
    emit changed();
    emit sequenceFinished();
}

void FinancialReportsController::runNext(quint64 generation) {
    if (generation != m_generation) return;
    if (m_progressDone >= m_sequenceKinds.size()) return finishSequence();
    const QString kind = m_sequenceKinds.at(m_progressDone);
    // The callback runs after a failed answer too, so one failing kind does not stop the kinds
    // behind it.
    loadOne(kind, generation, [this, generation] {
        ++m_progressDone;
        runNext(generation);
    });
}

void FinancialReportsController::runSideBySide(quint64 generation) {
    // Taken once for the whole batch, so the maps are filed under the dates in force at the start,
    // even if others are picked while the answers are coming.
    const std::pair<QDate, QDate> period = currentPeriod();
    const int count = int(m_sequenceKinds.size());
    // One empty slot per kind. An answer fills the slot of its own index, in whatever order the
    // answers arrive.
    m_sequenceAnswers = QList<std::optional<Answer>>(count);
    m_status = StatusRequest::loading;
    m_inFlight += count;
    emit changed();
    for (int i = 0; i < count; ++i) {
        // An answer given inside fetchInto can run slots that start another sequence; the
        // remaining fetches of this one would then be wasted.
        if (generation != m_generation) return;
        fetchInto(m_sequenceKinds.at(i), generation, [this, generation, period, i](const Answer& a) {
            if (i >= m_sequenceAnswers.size()) return;
            m_sequenceAnswers[i] = a;
            takeInOrder(generation, period);
        });
    }
    // Needed for a sequence without kinds, which has no answer to finish it. If the answers have
    // already finished the sequence, m_sequenceRunning is false and this does nothing.
    takeInOrder(generation, period);
}

void FinancialReportsController::takeInOrder(quint64 generation, const std::pair<QDate, QDate>& period) {
    // A slot of the signals below may let answers in (an answer fetched on
    // this thread): the loop that runs already takes them in their turn.
    if (m_takingAnswers) return;
    m_takingAnswers = true;
    // Answers leave only from the front. If kinds 0, 1 and 2 answer in the order 2, 0, 1, then 2
    // waits, 0 is taken alone, and 1 and 2 follow together.
    while (generation == m_generation && m_progressDone < m_sequenceKinds.size() &&
           m_progressDone < m_sequenceAnswers.size() && m_sequenceAnswers.at(m_progressDone)) {
        // Taken out into a local before the signals run, because a slot may start a new sequence
        // that replaces m_sequenceAnswers. The emptied slot also keeps it from being taken twice.
        const Answer a = *std::exchange(m_sequenceAnswers[m_progressDone], std::nullopt);
        takeAnswer(m_sequenceKinds.at(m_progressDone), period, a);
        // The signals of takeAnswer may have started a new sequence. The progress counter then
        // belongs to that one and must not be raised here.
        if (generation != m_generation) break;
        ++m_progressDone;
        // As one after another: the next report of the sequence is loading.
        if (m_progressDone < m_sequenceKinds.size()) {
            m_status = StatusRequest::loading;
            emit changed();
        }
    }
    m_takingAnswers = false;
    // Finishing waits until m_takingAnswers is false again, since a slot of sequenceFinished may
    // start a sequence whose answers need this loop.
    if (generation == m_generation && m_sequenceRunning && m_progressDone >= m_sequenceKinds.size()) finishSequence();
}

void FinancialReportsController::loadReport(const QString& kind) {
    if (!reportKinds().contains(kind)) return;
    // Joins the current generation without raising it, so a running sequence goes on beside it. A
    // sequence started later drops this answer.
    loadOne(kind, m_generation, {});
}

void FinancialReportsController::loadOne(const QString& kind, quint64 generation, std::function<void()> then) {
    m_status = StatusRequest::loading;
    ++m_inFlight;
    emit changed();
    // Kept from the time of asking and stored beside the map, so a period picked while the fetch
    // runs is not mistaken for the map's own.
    const std::pair<QDate, QDate> period = currentPeriod();
    fetchInto(kind, generation, [this, kind, period, then](const Answer& a) {
        takeAnswer(kind, period, a);
        if (then) then();
    });
}

void FinancialReportsController::fetchInto(const QString& kind, quint64 generation,
                                           std::function<void(const Answer&)> onAnswer) {
    QPointer<FinancialReportsController> self(this);
    auto take = [self, generation, onAnswer](const Answer& a) {
        if (!self || generation != self->m_generation) return;  // superseded: the maps keep their period
        onAnswer(a);
    };
    try {
        fetchReport(kind, take);
    } catch (const std::exception& e) {
        // An exception from the fetch becomes an ordinary failed answer marked as raised, so it
        // takes the same way through takeAnswer and a sequence can go on.
        take({false, {}, QString::fromUtf8(e.what()), true, QStringLiteral("Exception")});
    }
}

void FinancialReportsController::takeAnswer(const QString& kind, const std::pair<QDate, QDate>& period, const Answer& a) {
    const QString name = loaderName(kind);
    // Never goes below zero, since a reset may already have cleared the count.
    if (m_inFlight > 0) --m_inFlight;
    if (a.ok) {
        m_maps.insert(kind, a.map);
        m_loadedPeriods.insert(kind, period);
        m_status = StatusRequest::success;
    } else {
        // The earlier map and its period stay in place, so a kind that loaded before keeps its
        // last figures after a failed reload.
        m_status = StatusRequest::failure;
        if (a.raised) {
            console(QStringLiteral("خطأ في %1 - التفاصيل: ").arg(name) + a.detail);
            console(QStringLiteral("خطأ في %1 - نوع الخطأ: ").arg(name) + a.errorKind);
        } else {
            console(QStringLiteral("خطأ في %1 - الاستجابة: ").arg(name) + a.detail);
        }
    }
    // Both signals come after the map, period and status are set, so a slot reads the finished
    // state.
    emit changed();
    emit reportLoaded(kind, a.ok);
}

double FinancialReportsController::getTotalRevenue() const {
    // This figure, like the costs, net profit and margin below, is parsed from the held map at
    // each call. No copy is kept that could fall behind a reload.
    return ProfitLossFigures::fromJson(profitLossData()).revenue;
}

double FinancialReportsController::getTotalCosts() const {
    return ProfitLossFigures::fromJson(profitLossData()).costs;
}

double FinancialReportsController::getNetProfit() const {
    return ProfitLossFigures::fromJson(profitLossData()).net;
}

double FinancialReportsController::getProfitMargin() const {
    return ProfitLossFigures::fromJson(profitLossData()).margin;
}

void FinancialReportsController::printFinancialReport(const QString& kind) {
    try {
        m_store->beforePrinting();
    } catch (const std::exception& e) {
        // Before the run starts: no overlay, no dialog; the error log keeps it.
        ErrorLogService::logError(QStringLiteral("Uncaught"), QString::fromUtf8(e.what()));
        // Emitted although printing never began, so whoever waits for the end is not left waiting.
        emit printFinished(false);
        return;
    }
    m_isPrinting = true;
    emit changed();
    // Fixed at the start, so the time spent loading a missing kind does not move the print date.
    const QDateTime at = now();
    // A kind already loaded prints the map shown, for the period it was
    // loaded for (not the one picked since).
    const auto loaded = m_loadedPeriods.constFind(kind);
    if (loaded != m_loadedPeriods.constEnd()) {
        printLoaded(kind, at, report(kind), *loaded);
        return;
    }
    // A printed report always holds its period's figures: a kind never
    // loaded (the screen loads the basic ones at opening, the others with
    // Show) is loaded for the period shown first, then printed.
    const std::pair<QDate, QDate> period = currentPeriod();
    QPointer<FinancialReportsController> self(this);
    const quint64 generation = m_generation;
    ++m_inFlight;
    emit changed();
    try {
        // Calls fetchReport directly and not fetchInto, which would drop the answer after a newer
        // load and leave the print without an end.
        fetchReport(kind, [self, kind, period, at, generation](const Answer& a) {
            if (!self) return;
            // A newer load of the screen keeps its own maps; the paper still
            // gets the figures of the period it was asked for.
            if (generation == self->m_generation) self->takeAnswer(kind, period, a);
            else if (self->m_inFlight > 0) --self->m_inFlight;
            // Without figures nothing is printed; the run ends here with the error, after the
            // failure has been recorded above.
            if (!a.ok) return self->finishPrint(false, a.detail);
            self->printLoaded(kind, at, a.map, period);
        });
    } catch (const std::exception& e) {
        // No answer came to count this fetch down, so it is done here before the print is ended.
        if (m_inFlight > 0) --m_inFlight;
        finishPrint(false, QString::fromUtf8(e.what()));
    }
}

void FinancialReportsController::printLoaded(const QString& kind, const QDateTime& at, const QVariantMap& loaded,
                                             const std::pair<QDate, QDate>& period) {
    // The map and period are captured by value for the later steps, because a newer load may
    // replace the controller's own before the document is built.
    QPointer<FinancialReportsController> self(this);
    // The printing overlay is on screen before a long document is laid out.
    QTimer::singleShot(0, this, [self, kind, at, loaded, period] {
        if (!self) return;
        self->gatherPrintCompany([self, kind, at, loaded, period](const PrintCompany& company) {
            if (!self) return;
            // The plain pointer serves this block and its catch handlers. The output callback runs
            // on its own time and goes back to the guarded pointer.
            FinancialReportsController* c = self.data();
            try {
                // An absent name throws, so it ends in finishPrint like the other errors of this
                // block.
                if (!company.nameAr || !company.nameEn)
                    throw std::runtime_error("the company's Arabic or English name is missing");
                const Print::PrintFont font = PrintHelper::loadArabicFont();
                const QImage currency = QImage::fromData(loadDynamicCurrencyImage());
                FinancialReportPrint::Header header;
                header.companyName = translateDatabase(*company.nameAr, *company.nameEn);
                header.logo = company.logo;
                header.title = FinancialReportPrint::reportTitle(kind);
                header.printDate = FinancialReportPrint::printDateText(at);
                // The period the printed map was loaded for, not the one picked since.
                const FinancialReport report = FinancialReports::fromJson(kind, c->m_store->printMap(kind, loaded));
                // The period line is left out unless both dates are valid.
                if (period.first.isValid() && period.second.isValid())
                    header.period = FinancialReportPrint::periodText(period.first, period.second);
                header.branchLine = company.branchLine;
                Print::Blocks body = FinancialReportBuilders::buildReportContent(report, font, currency);
                const Print::PrintDocument doc = FinancialReportPrint::buildDocument(header, font, std::move(body));
                // The outcome comes through the callback, so m_isPrinting stays set until then and
                // finishPrint is not called here.
                PrintHelper::output(doc, FinancialReportPrint::shareFileName(kind, AppClock::nowMSecs()),
                                    [self](const PrintOutcome& o) {
                                        if (!self) return;
                                        if (!o.ok) return self->finishPrint(false, o.error);
                                        // A cancelled print dialog printed nothing: no success to show.
                                        if (!o.cancelled) CustomDefaultDialogs::success(txt("24"), txt("1011"));
                                        // A cancelled dialog also ends as true: it is no error, it
                                        // only shows no success message.
                                        self->finishPrint(true, QString());
                                    });
            } catch (const PrintError& e) {
                // Caught apart from the standard exceptions because its text comes from message().
                c->finishPrint(false, e.message());
            } catch (const std::exception& e) {
                c->finishPrint(false, QString::fromUtf8(e.what()));
            }
        });
    });
}

// The common end of a print run once m_isPrinting is set. The dialog shows a fixed text, and the
// error's detail goes to the console only.
void FinancialReportsController::finishPrint(bool ok, const QString& error) {
    if (!ok) {
        console(QStringLiteral("خطأ في طباعة التقرير: ") + error);
        CustomDefaultDialogs::error(txt("105"), txt("1012"));
    }
    // Cleared before the signals, so a slot of printFinished already finds the controller idle and
    // can start the next print.
    m_isPrinting = false;
    emit changed();
    emit printFinished(ok);
}

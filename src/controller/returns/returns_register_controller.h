#pragma once

#include "core/class/controller.h"
#include "controller/returns/returns_register_store.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/returns/return_side.h"
#include "data/data_source/local/returns/returns_register_rows.h"
#include "data/model/returns/saved_return.h"
#include "documents/returns_print/returns_list_document.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// A register of one side's returns: every return newest first, the three
// figures, the filters (period, refund method, returned invoice number),
// one return's details and the two printouts that start from the register.
// The local file's returns are read as they are shown, the filters and
// figures in SQL; the company server's answer is held and narrowed here.
//
// The filter fields hold only what was applied: the filter dialog edits its
// own copy and hands it over on Apply, so what a list shows, what its figures
// count and what its printout names are always the same filters. A load
// re-applies them.
class ReturnsRegisterController : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    ReturnsRegisterController(ReturnSide side, QObject* parent = nullptr);
    ~ReturnsRegisterController() override;

    void onInit() override;
    void onClose() override;
    // Opened again from the menu: the list as it stands now.
    void onRevisit() override { getData(); }

    ReturnSide side() const { return m_side; }
    bool purchases() const { return m_side == ReturnSide::Purchases; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // The pause that keeps the list printout's dialog up (2 s in the program).
    void setPrintPauseForTesting(int ms) { m_printPauseMs = ms; }
    int printPauseMs() const { return m_printPauseMs; }
    // Stand-ins for the two printouts (the documents module when unset).
    using ListPrinter =
        std::function<QString(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters)>;
    using DetailsPrinter = std::function<QString(const SavedReturn& saved)>;
    void setPrintersForTesting(ListPrinter list, DetailsPrinter details) {
        m_listPrinter = std::move(list);
        m_detailsPrinter = std::move(details);
    }

    // --- state the page reads --------------------------------------------
    SqlPagedRows<ReturnRegisterRow> allReturns;
    SqlPagedRows<ReturnRegisterRow> filteredReturns;
    bool isLoading = false;
    qint64 totalReturns = 0;
    double totalReturnsAmount = 0;
    qint64 todayReturns = 0;
    QString selectedDateFilter = QStringLiteral("all");
    QString selectedRefundMethod = QStringLiteral("all");
    TextEditingController searchController;
    std::optional<QVariantMap> selectedReturn;
    QVariantList selectedReturnLines;

    // Changes whenever filteredReturns is replaced, so that a page redraws
    // its list only then (and keeps its scroll position otherwise).
    quint64 listVersion() const { return m_listVersion; }

    bool isPrinting() const { return m_isPrinting; }
    bool isPrintingReturn() const { return m_isPrintingReturn; }
    void setPrinting(bool on);
    void setPrintingReturn(bool on);

    // --- operations ----------------------------------------------------------
    void getData();
    void refreshData() { getData(); }
    void applyFilters();
    // The filter dialog's Apply: the three choices become the applied filters.
    void applyFilterChoices(const QString& period, const QString& refundMethod, const QString& search);
    void clearFilters();
    // The filter dialog closed without Apply: what it held (kept as the
    // next choices online; dropped by the local register).
    virtual void keepFilterChoices(const QString& period, const QString& refundMethod, const QString& search);
    bool hasActiveFilters() const;
    // Whether the shown rows were narrowed by any filter (what the print
    // dialog and the printed list name; filterMap() gives them).
    bool hasAppliedFilters() const;
    void getReturnDetails(const QString& returnId);

    // The printouts, for dialogs that wait for the outcome: done gets the
    // error (empty when printed), now or once the company's server has answered.
    void printFilteredResults(ReturnsRegisterStore::Printed done);
    void printSelectedReturn(ReturnsRegisterStore::Printed done);
    // The applied filters ("date_filter", "refund_method", "search").
    QVariantMap filterMap() const;
    // The same as the list printout names them.
    ReturnsListFilters listFilters() const;
    // The sum of final_return_amount of the shown rows.
    double filteredTotal() const;

    // created_at as a point on the local clock in microseconds, comparable
    // with localKey(QDateTime); nullopt when the text is no date.
    static std::optional<qint64> localKey(const QString& createdAt);
    static qint64 localKey(const QDateTime& at);
    // Whether a stored refund method is the chosen one: the same method as
    // ReturnSettlement reads them, or the same text where it knows neither.
    static bool refundMatches(ReturnSide side, const QString& stored, const QString& chosen);
    // The refund method's row of the details dialog: as stored, "غير محدد"
    // when missing.
    virtual QString detailsRefundText(const QVariant& stored) const;

Q_SIGNALS:
    void printingChanged(bool printing);
    void printingReturnChanged(bool printing);
    // A return's details were loaded: the page opens its dialog.
    void showReturnDetailsDialog();

protected:
    // The same register over another store (the company's server).
    ReturnsRegisterController(ReturnSide side, std::unique_ptr<ReturnsRegisterStore> store, QObject* parent);

    void setStore(std::unique_ptr<ReturnsRegisterStore> store) { m_store = std::move(store); }
    // Whether a load may go out now (it shows why not itself).
    virtual bool mayLoad() { return true; }
    // A load shows every row again and forgets what was applied (the
    // online register) rather than applying the filters again.
    virtual bool showsAllAfterLoad() const { return false; }
    // Whether a row's stored refund method is the chosen one.
    virtual bool matchesRefund(const QString& stored, const QString& chosen) const {
        return refundMatches(m_side, stored, chosen);
    }
    // The printouts with their outcome in done (the file's by default).
    virtual void printList(const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters,
                           ReturnsRegisterStore::Printed done);
    virtual void printDetails(const SavedReturn& saved, ReturnsRegisterStore::Printed done);
    // The selected return as its details printout takes it (the local file's
    // record of that number by default), or why there is none.
    virtual SavedReturnRead selectedRecord() const;
    // The selected details as loaded: "return_info" and "return_details".
    QVariantMap selectedDetails() const;

    // The texts that differ by side when a load or details read fails (a
    // purchases load names no cause).
    QString loadFailureMessage(const QString& why) const;
    QString detailsMissingMessage() const;

private:
    // A printout's error text, or "" when it went out.
    QString listPrinted(const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters) const;
    QString detailsPrinted(const SavedReturn& saved) const;
    void calculateStatistics();
    void filterInto(QList<ReturnRegisterRow>& out) const;
    // The applied choices as the store narrows by them.
    ReturnRegisterFilters currentFilters() const;
    // The rows of a load: held, or read through its query.
    static void showRows(SqlPagedRows<ReturnRegisterRow>& rows, const ReturnsRegisterLoad& load);
    // The filters narrowed by the store (false: it leaves that to us).
    bool filterInStore();
    void takeLoad(const ReturnsRegisterLoad& load);
    void takeDetails(const QVariant& reply, const QString& failure);
    void markApplied();

    ReturnSide m_side;
    Clock m_clock;
    bool m_isPrinting = false;
    bool m_isPrintingReturn = false;
    int m_printPauseMs = 2000;
    quint64 m_listVersion = 0;
    ListPrinter m_listPrinter;
    DetailsPrinter m_detailsPrinter;
    std::unique_ptr<ReturnsRegisterStore> m_store;
    QString m_appliedPeriod = QStringLiteral("all");
    QString m_appliedMethod = QStringLiteral("all");
    QString m_appliedSearch;
};

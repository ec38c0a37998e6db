#pragma once

#include "core/class/controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/model/company_info_model.h"
#include "data/store/returns_store.h"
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
// The online register differs where the server's register does: the
// branch the list keeps to, the server's figures after a load, a load shows
// every row again while the filter dialog keeps its choices (Cancel keeps
// them too), refund methods match exactly, and the printouts take the
// company's record and logo from the server.
//
// The filter fields hold only what was applied: the filter dialog edits its
// own copy and hands it over on Apply, so what a list shows, what its figures
// count and what its printout names are always the same filters. A load
// re-applies them.
class ReturnsRegisterController : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit ReturnsRegisterController(std::unique_ptr<ReturnsStore> store, QObject* parent = nullptr);
    ~ReturnsRegisterController() override;

    ReturnsStore& store() const { return *m_store; }
    // The branch the online list keeps to (a store with branches only).
    BranchesMixin& branches() { return *m_branches; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }
    void loadCompanyInfo();
    void setCompanyInfo(const std::optional<CompanyInfoModel>& info) { m_companyInfo = info; }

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
    void keepFilterChoices(const QString& period, const QString& refundMethod, const QString& search);
    bool hasActiveFilters() const;
    // Whether the shown rows were narrowed by any filter (what the print
    // dialog and the printed list name; filterMap() gives them).
    bool hasAppliedFilters() const;
    void getReturnDetails(const QString& returnId);

    // The printouts, for dialogs that wait for the outcome: done gets the
    // error (empty when printed), now or once the company's server has answered.
    void printFilteredResults(ReturnsStore::Printed done);
    void printSelectedReturn(ReturnsStore::Printed done);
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
    // The refund method's row of the details dialog (its store's words).
    QString detailsRefundText(const QVariant& stored) const { return m_store->refundText(stored); }

Q_SIGNALS:
    void printingChanged(bool printing);
    void printingReturnChanged(bool printing);
    // A return's details were loaded: the page opens its dialog.
    void showReturnDetailsDialog();

protected:
    // Whether a load may go out now (it shows why not itself): online,
    // once the branch it keeps to is known.
    virtual bool mayLoad();
    // The printouts with their outcome in done.
    void printList(const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters, ReturnsStore::Printed done);
    void printDetails(const SavedReturn& saved, ReturnsStore::Printed done);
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
    std::unique_ptr<ReturnsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    std::optional<CompanyInfoModel> m_companyInfo;
    QString m_appliedPeriod = QStringLiteral("all");
    QString m_appliedMethod = QStringLiteral("all");
    QString m_appliedSearch;
};

#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/company_info_model.h"
#include "data/model/tax_report_figures.h"
#include "data/store/advanced_reports_store.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The VAT report's state in both systems: the range (a preset or custom),
// the detail tab, the four figures and three lists of one load, and whether
// a print runs. A load stores all its figures and lists together, and only
// the newest load started is kept, so what is shown always belongs to one
// range; a failed load shows no figures (online: a failed request or a
// reply other than "success" too, never the previous range's figures under
// a success). The online store's report is a branch's: the branches load
// first, and a picked branch reloads it.
class TaxReportController : public Controller {
    Q_OBJECT
public:
    explicit TaxReportController(std::unique_ptr<AdvancedReportsStore> store, QObject* parent = nullptr);
    void onInit() override;

    StatusRequest statusRequest() const { return m_status; }
    const QString& period() const { return m_period; }
    const QDateTime& fromDate() const { return m_from; }
    const QDateTime& toDate() const { return m_to; }
    int currentTab() const { return m_tab; }
    double outputTax() const { return m_figures.outputTax; }
    double inputTax() const { return m_figures.inputTax; }
    double returnsTax() const { return m_figures.returnsTax; }
    // The two kinds of returns apart: a sales return's tax lowers the
    // output tax, a purchase return's lowers the input tax.
    double salesReturnsTax() const { return m_figures.salesReturnsTax; }
    double purchaseReturnsTax() const { return m_figures.purchaseReturnsTax; }
    double netTax() const { return m_figures.netTax; }
    const QList<TaxInvoiceRow>& salesRows() const { return m_figures.salesRows; }
    const QList<TaxInvoiceRow>& purchaseRows() const { return m_figures.purchaseRows; }
    const QList<TaxReturnRow>& returnRows() const { return m_figures.returnRows; }
    bool isPrinting() const { return m_printing; }

    // The menu opened the screen again over an older page of it: load again,
    // as a fresh opening would.
    void onRevisit() override { onInit(); }
    void loadReport();
    // "month", "quarter" or "year" from now; another value keeps the dates.
    void setPeriod(const QString& period);
    void setCustomRange(const QDateTime& from, const QDateTime& to);
    void changeTab(int index);
    void printReport();

    bool isOnline() const { return m_store->online(); }
    BranchesMixin* branchesMixin() { return m_branches.get(); }
    BranchesMixin& branches() { return *m_branches; }
    // "all" clears the selected branch, a branch id sets it; reloads.
    void onBranchPicked(const QString& value);

    void setClockForTesting(std::function<QDateTime()> now) { m_now = std::move(now); }
    QString fromText() const { return m_from.date().toString(QStringLiteral("yyyy-MM-dd")); }
    QString toText() const { return m_to.date().toString(QStringLiteral("yyyy-MM-dd")); }

protected:
    quint64 startLoad();
    bool isCurrent(quint64 load) const { return m_loads.isNewest(load); }
    // Stores one load's results at once (failure: none).
    void finishLoad(quint64 load, StatusRequest status, const TaxReportFigures* figures);
    // The company block of the printed header, then print: online the
    // company's name and VAT number from the server's company information.
    void withCompany(std::function<void(std::optional<CompanyInfoModel>)> next);

private:
    void setPrinting(bool on);

    std::function<QDateTime()> m_now;
    StatusRequest m_status = StatusRequest::none;
    QString m_period = QStringLiteral("month");
    QDateTime m_from;
    QDateTime m_to;
    int m_tab = 0;
    TaxReportFigures m_figures;
    bool m_printing = false;
    NewestLoad m_loads;
    std::unique_ptr<AdvancedReportsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
};

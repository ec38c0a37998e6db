/*
 * Feeds the shared financial reports controller from the company server. Start-up waits for the
 * branch list, then fixes the period and loads; each report request carries the branch from
 * _getBranchIdForAPI and the base class's dates, and its reply becomes an Answer. Printing chains
 * two requests, the company record and then the logo, before it hands over a header. The callbacks
 * that use the controller itself hold a QPointer to it, so they do nothing once it is gone.
 */
#include "controller/online_controller/financial_reports/online_financial_reports_controller.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/functions/latin_digits.h"

#include <QFile>
#include <QJsonDocument>
#include <QPointer>

OnlineFinancialReportsControllerImp::OnlineFinancialReportsControllerImp(QObject* parent)
    : FinancialReportsController(parent) {}

void OnlineFinancialReportsControllerImp::onInit() {
    QPointer<OnlineFinancialReportsControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->loadCompanyInfo();
        // The period is set before the load because fetchReport reads fromDate() and toDate() at
        // the moment it sends.
        self->setPeriod(QStringLiteral("month"));
        self->loadAllReports();
    });
}

// A restricted manager's own branch wins over the selection: own "7" with "3" selected gives 7. If
// that own id is no number the result is nullopt at once, without trying the selection; only a
// missing or empty own id falls through to it.
std::optional<qint64> OnlineFinancialReportsControllerImp::_getBranchIdForAPI() const {
    const auto parse = [](const QString& text) -> std::optional<qint64> {
        return typedWholeNumber(text);
    };
    const auto& manager = m_branches.currentManager();
    if (!m_branches.canViewAllBranches() && manager && manager->branchId && !manager->branchId->isEmpty())
        return parse(*manager->branchId);
    const auto& selected = m_branches.selectedBranchId();
    if (selected && !selected->isEmpty() && *selected != BranchesMixin::kAll) return parse(*selected);
    return std::nullopt;
}

void OnlineFinancialReportsControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    // The mixin takes the pick first, since the requests of the load below read the branch back
    // from it.
    m_branches.onBranchChanged(branchId);
    loadCompleteReports();
}

QString OnlineFinancialReportsControllerImp::sequenceStartNote() const {
    const auto id = _getBranchIdForAPI();
    return QStringLiteral(" - Branch: ") + (id ? QString::number(*id) : QStringLiteral("null"));
}

void OnlineFinancialReportsControllerImp::fetchReport(const QString& kind, AnswerDone done) {
    const auto text = [](const std::optional<QDate>& d) {
        return d ? std::optional<QString>(d->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
    };
    m_data.getReport(kind, _getBranchIdForAPI(), text(fromDate()), text(toDate()), this,
                     [done](const QJsonObject& reply) {
                         Answer a;
                         if (CrudOutcome::succeeded(reply)) {
                             const QJsonValue data = reply.value(QStringLiteral("data"));
                             // A success whose "data" is missing or a list counts as a raised
                             // error. Converted blindly it would become an empty map and pass for
                             // a report with no figures.
                             if (data.isObject()) {
                                 a.ok = true;
                                 a.map = data.toObject().toVariantMap();
                             } else {
                                 a.raised = true;
                                 a.detail = QStringLiteral("the report's data is not a map");
                                 a.errorKind = QStringLiteral("TypeError");
                             }
                         } else {
                             // A refused report keeps the whole reply as compact JSON in the
                             // detail, and raised is not set, which tells it apart from a
                             // malformed success.
                             a.detail = QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
                         }
                         done(a);
                     });
}

void OnlineFinancialReportsControllerImp::loadCompanyInfo(std::function<void()> done) {
    QPointer<OnlineFinancialReportsControllerImp> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self, done](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (info) self->m_companyInfo = info;
        else console(QStringLiteral("خطأ في تحميل معلومات الشركة: ") + error);
        // Runs after a failure too, so a print goes on with the company record read earlier, or
        // with none.
        if (done) done();
    });
}

void OnlineFinancialReportsControllerImp::_loadCompanyLogo(std::function<void(const QImage&)> done) {
    // Gives a null image when the resource cannot be opened, so the receiver of done must accept
    // one.
    const auto fallback = [] {
        QFile f(QStringLiteral(":/assets/images/company_logo.png"));
        return f.open(QIODevice::ReadOnly) ? QImage::fromData(f.readAll()) : QImage();
    };
    const QString name = m_companyInfo ? m_companyInfo->logo.value_or(QString()) : QString();
    if (name.isEmpty()) {
        done(fallback());
        return;
    }
    CompanyInfoRemote::loadLogo(name, this, [done, fallback](const QByteArray& bytes, const QString& error) {
        const QImage logo = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
        // Covers both a failed download and bytes that do not decode as an image; only a failure
        // that brings an error text is logged.
        if (logo.isNull()) {
            if (!error.isEmpty()) console(QStringLiteral("خطأ في تحميل الشعار: ") + error);
            done(fallback());
            return;
        }
        done(logo);
    });
}

QString OnlineFinancialReportsControllerImp::getBranchNameForReport() const {
    const auto& manager = m_branches.currentManager();
    if (!m_branches.canViewAllBranches() && manager) {
        const QString id = manager->branchId.value_or(QString());
        if (id.isEmpty()) return txt("1497");
        const QString ar = manager->branchNameAr.value_or(QString());
        const QString en = manager->branchNameEn.value_or(QString());
        // A name missing in one language is replaced by the other one. With both missing, the name
        // is looked up by id instead.
        if (!ar.isEmpty() || !en.isEmpty()) return translateDatabase(ar.isEmpty() ? en : ar, en.isEmpty() ? ar : en);
        return m_branches.getBranchNameForPDF(id);
    }
    return m_branches.getBranchNameForPDF(m_branches.selectedBranchId());
}

void OnlineFinancialReportsControllerImp::gatherPrintCompany(std::function<void(const PrintCompany&)> done) {
    QPointer<OnlineFinancialReportsControllerImp> self(this);
    loadCompanyInfo([self, done] {
        // Checked again after each of the two waits, because the controller can go away during
        // either; done is then not called.
        if (!self) return;
        self->_loadCompanyLogo([self, done](const QImage& logo) {
            if (!self) return;
            PrintCompany company;
            if (self->m_companyInfo) {
                company.nameAr = self->m_companyInfo->nameAr;
                company.nameEn = self->m_companyInfo->nameEn;
            }
            company.logo = logo;
            company.branchLine = self->getBranchNameForReport();
            done(company);
        });
    });
}

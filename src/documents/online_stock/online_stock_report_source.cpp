/*
 * Collects the company record, logo, name and colours for the online stock report. The record
 * comes first, because both the logo and the name are derived from it, and each of them has a
 * fallback when the record is absent. Read failures are logged and not passed on, so a caller sees
 * only usable values or an empty record.
 */
#include "documents/online_stock/online_stock_report_source.h"

#include "core/localization/my_translation.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QDebug>
#include "core/constant/kit_palette.h"

// done also runs after a failure, then with an empty optional; the error text goes to the debug
// log only.
void OnlineStockReportSource::loadCompanyInfo(QObject* receiver,
                                              std::function<void(std::optional<CompanyInfoModel>)> done) {
    CompanyInfoRemote::viewCompanyInfo(
        receiver, [done = std::move(done)](const std::optional<CompanyInfoModel>& info, const QString& error) {
            if (!info) qDebug().noquote() << "stock report: company information not read:" << error;
            done(info);
        });
}

QImage OnlineStockReportSource::assetLogo() { return QImage(QStringLiteral(":/assets/images/logo.png")); }

// With no record or no logo name, done runs before this function returns, so the caller must have
// its state ready before calling.
void OnlineStockReportSource::loadCompanyLogo(const std::optional<CompanyInfoModel>& info, QObject* receiver,
                                              std::function<void(QImage)> done) {
    const QString file = info ? info->logo.value_or(QString()) : QString();
    if (file.isEmpty()) {
        done(assetLogo());
        return;
    }
    CompanyInfoRemote::loadLogo(file, receiver, [done = std::move(done)](const QByteArray& bytes, const QString& error) {
        QImage image = QImage::fromData(bytes);
        // Empty or undecodable bytes both give a null image, so a failed download and a damaged
        // file end in the same shipped logo.
        if (image.isNull()) {
            qDebug().noquote() << "stock report: company logo not read:" << error;
            image = assetLogo();
        }
        done(image);
    });
}

// Prepares a name for both languages before translateDatabase chooses. An empty name counts as
// missing. In the Arabic interface a missing Arabic name gets the Arabic placeholder; in any
// other, both placeholders are "Company Name".
QString OnlineStockReportSource::companyName(const std::optional<CompanyInfoModel>& info) {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    const QString ar = info && info->nameAr && !info->nameAr->isEmpty()
                           ? *info->nameAr
                           : (arabic ? QStringLiteral("اسم الشركة") : QStringLiteral("Company Name"));
    const QString en = info && info->nameEn && !info->nameEn->isEmpty() ? *info->nameEn : QStringLiteral("Company Name");
    return translateDatabase(ar, en);
}

// The summary and the table share their signals: red500 marks the out figure and low quantities,
// gold the low figure and middle quantities.
StockReportLook OnlineStockReportSource::look() {
    StockReportLook l;
    l.itemsColor = KitPalette::Material::blue500;
    l.lowColor = KitPalette::gold;
    l.outColor = KitPalette::Material::red500;
    l.entriesColor = KitPalette::Material::green500;
    l.summaryBackground = KitPalette::Material::grey100;
    l.summaryRadius = 6;
    l.summaryPadding = 12;
    l.noteKey = QStringLiteral("1450");
    l.noteText = KitPalette::Material::blue800;
    l.noteBackground = KitPalette::Material::blue50;
    l.noteBorder = KitPalette::Material::blue200;
    l.noteRadius = 6;
    l.tableHeader = KitPalette::Material::blue800;
    l.evenRow = KitPalette::Material::blue50;
    l.headerCellPadding = {4, 4};
    l.bodyCellPadding = 3;
    l.quantityLow = KitPalette::Material::red500;
    l.quantityMid = KitPalette::gold;
    l.quantityHigh = KitPalette::Material::green500;
    l.footer = KitPalette::Material::grey500;
    l.headerBoxPadding = 10;
    return l;
}

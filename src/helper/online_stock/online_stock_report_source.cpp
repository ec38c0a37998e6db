#include "helper/online_stock/online_stock_report_source.h"

#include "core/localization/my_translation.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QDebug>

void OnlineStockReportSource::loadCompanyInfo(QObject* receiver,
                                              std::function<void(std::optional<CompanyInfoModel>)> done) {
    CompanyInfoRemote::viewCompanyInfo(
        receiver, [done = std::move(done)](const std::optional<CompanyInfoModel>& info, const QString& error) {
            if (!info) qDebug().noquote() << "stock report: company information not read:" << error;
            done(info);
        });
}

QImage OnlineStockReportSource::assetLogo() { return QImage(QStringLiteral(":/assets/images/logo.png")); }

void OnlineStockReportSource::loadCompanyLogo(const std::optional<CompanyInfoModel>& info, QObject* receiver,
                                              std::function<void(QImage)> done) {
    const QString file = info ? info->logo.value_or(QString()) : QString();
    if (file.isEmpty()) {
        done(assetLogo());
        return;
    }
    CompanyInfoRemote::loadLogo(file, receiver, [done = std::move(done)](const QByteArray& bytes, const QString& error) {
        QImage image = QImage::fromData(bytes);
        if (image.isNull()) {
            qDebug().noquote() << "stock report: company logo not read:" << error;
            image = assetLogo();
        }
        done(image);
    });
}

QString OnlineStockReportSource::companyName(const std::optional<CompanyInfoModel>& info) {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    const QString ar = info && info->nameAr && !info->nameAr->isEmpty()
                           ? *info->nameAr
                           : (arabic ? QStringLiteral("اسم الشركة") : QStringLiteral("Company Name"));
    const QString en = info && info->nameEn && !info->nameEn->isEmpty() ? *info->nameEn : QStringLiteral("Company Name");
    return translateDatabase(ar, en);
}

StockReportLook OnlineStockReportSource::look() {
    StockReportLook l;
    l.itemsColor = QColor(0x21, 0x96, 0xF3);
    l.lowColor = QColor(0xC9, 0xA8, 0x4C);
    l.outColor = QColor(0xF4, 0x43, 0x36);
    l.entriesColor = QColor(0x4C, 0xAF, 0x50);
    l.summaryBackground = QColor(0xF5, 0xF5, 0xF5);
    l.summaryRadius = 6;
    l.summaryPadding = 12;
    l.noteKey = QStringLiteral("1450");
    l.noteText = QColor(0x15, 0x65, 0xC0);
    l.noteBackground = QColor(0xE3, 0xF2, 0xFD);
    l.noteBorder = QColor(0x90, 0xCA, 0xF9);
    l.noteRadius = 6;
    l.tableHeader = QColor(0x15, 0x65, 0xC0);
    l.evenRow = QColor(0xE3, 0xF2, 0xFD);
    l.headerCellPadding = {4, 4};
    l.bodyCellPadding = 3;
    l.quantityLow = QColor(0xF4, 0x43, 0x36);
    l.quantityMid = QColor(0xC9, 0xA8, 0x4C);
    l.quantityHigh = QColor(0x4C, 0xAF, 0x50);
    l.footer = QColor(0x9E, 0x9E, 0x9E);
    l.headerBoxPadding = 10;
    return l;
}

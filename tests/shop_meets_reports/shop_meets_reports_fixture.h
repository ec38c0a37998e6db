#pragma once

#include "ledger/shop_days_fixture.h"
#include "core/functions/app_clock.h"

#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"

#include <QImage>

// The figures a shop's reports give, on a day of real documents (sales,
// returns, expenses, assets) written through the program's own stores and
// controllers, each checked against what the documents give by hand.
class WhatTheShopMeets : public BooksAddUp {
protected:
    void SetUp() override {
        BooksAddUp::SetUp();
        if (HasFatalFailure()) return;
        // The report papers print under the company's logo.
        const QString logo = tempPath() + QStringLiteral("/logo.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(logo));
        run("UPDATE company_info SET logo = ?", {logo});
    }

    static QString today() { return AppClock::today().toString(QStringLiteral("yyyy-MM-dd")); }

    // An electricity bill paid from the cash box, with 15 % VAT on top of amount.
    void spendWithVat(const char* amount) { spend(amount, "15", "Electricity"); }

    static TaxReportFigures vatOfToday() {
        QSqlDatabase db = SqliteService::db();
        return LocalTaxReportData::load(db, today(), today());
    }
    static QVariantMap cashFlowOfToday() {
        QSqlDatabase db = SqliteService::db();
        return LocalCashFlowHelper::calculateCashFlow(db, today(), today());
    }
    static double at(const QVariantMap& r, const char* section, const char* key) {
        return r.value(QLatin1String(section)).toMap().value(QLatin1String(key)).toDouble();
    }
};

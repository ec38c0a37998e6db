#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QVariantMap>

// The company server's accounting periods: one form post per endpoint, the
// answer handed back as Crud gives it.
class OnlinePeriodsData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // Sends the caller's fields with fiscal_year set to year.
    void getPeriodsByYear(int year, QVariantMap fields, QObject* receiver, Crud::Callback done);
    void getPeriodsSummary(const QVariantMap& fields, QObject* receiver, Crud::Callback done);
    void getClosingLog(const QVariantMap& fields, QObject* receiver, Crud::Callback done);
    void closePeriod(const QVariantMap& fields, QObject* receiver, Crud::Callback done);
    void reopenPeriod(const QVariantMap& fields, QObject* receiver, Crud::Callback done);
    void lockPeriod(const QVariantMap& fields, QObject* receiver, Crud::Callback done);
    void generateFiscalYear(const QVariantMap& fields, QObject* receiver, Crud::Callback done);

private:
    void post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done,
              Crud::Sending sending = Crud::Sending::MayRepeat);
};

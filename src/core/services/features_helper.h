#pragma once

#include <QString>

class MyServices;

// Whether an operation posts its automatic journal entry: a master switch
// and one switch per kind of document. A switch never written counts as on;
// a kind is on only while the master switch is on.
class FeaturesHelper {
public:
    static MyServices* _s();

    static bool journalAuto();
    static bool _typeOn(const QString& key);

    static bool journalAutoSales();
    static bool journalAutoPurchases();
    static bool journalAutoReturns();
    static bool journalAutoExpenses();
    static bool journalAutoVouchers();
    static bool journalAutoOpeningBalance();
    static bool journalAutoAssets();
    static bool journalAutoDepreciation();
    static bool journalAutoSalary();
    static bool journalAutoTransfer();
    static bool journalAutoBadDebt();
};

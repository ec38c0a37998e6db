/*
 * Maps a CashKind to the fixed table and column names from which SQL for cash boxes and banks is
 * built. of() hands out one of two constant records, so code written against CashTables serves
 * both twins.
 */
#include "data/data_source/local/treasury/cash_kind.h"

const CashTables& CashTables::of(CashKind kind) {
    // Built once, on the first call, and kept until the program ends, so a caller may hold the
    // reference. The values fill the members by position and must follow their declaration order.
    static const CashTables treasury{QStringLiteral("treasuries"),
                                     QStringLiteral("treasury_transactions"),
                                     QStringLiteral("treasury_id"),
                                     QStringLiteral("name_ar"),
                                     QStringLiteral("name_en"),
                                     {QStringLiteral("name_ar"), QStringLiteral("name_en"), QStringLiteral("description"),
                                      QStringLiteral("account_id"), QStringLiteral("is_active"),
                                      QStringLiteral("is_default")}};
    static const CashTables bank{QStringLiteral("banks"),
                                 QStringLiteral("bank_transactions"),
                                 QStringLiteral("bank_id"),
                                 QStringLiteral("bank_name_ar"),
                                 QStringLiteral("bank_name_en"),
                                 {QStringLiteral("bank_name_ar"), QStringLiteral("bank_name_en"),
                                  QStringLiteral("account_number"), QStringLiteral("iban"), QStringLiteral("swift_code"),
                                  QStringLiteral("branch_name"), QStringLiteral("account_type"),
                                  QStringLiteral("description"), QStringLiteral("account_id"),
                                  QStringLiteral("is_active"), QStringLiteral("is_default")}};
    // Whatever is not Treasury gets the bank names; a third kind would need its own case.
    return kind == CashKind::Treasury ? treasury : bank;
}

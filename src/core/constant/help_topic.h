#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The topics of the help center, in the order of its sections.
enum class HelpTopic {
    companyInfo,
    managers,
    branchSetup,
    printingSetup,
    lockScreen,
    createSalesInvoice,
    reprintInvoice,
    editInvoice,
    salesReturns,
    commonSalesErrors,
    createPurchaseInvoice,
    purchaseOrders,
    purchaseReturns,
    quotes,
    commonPurchaseErrors,
    addItem,
    categories,
    customersSuppliers,
    warehouses,
    stockManagement,
    chartOfAccounts,
    journalEntries,
    costCenters,
    budgets,
    fixedAssetsDepreciation,
    employeesSalaries,
    financialReports,
    salesPurchasesReports,
    zatcaOverview,
    zatcaSetup,
    zatcaSending,
    zatcaErrors,
    zatcaImportantNotes,
    printingOverview,
    thermalPrinter,
    barcodePrinting,
    backupRestore,
    faq,
    favorites,
    excelImport,
    accountStatement,
    settingsNew,
};

// "createSalesInvoice".
QString helpTopicName(HelpTopic topic);
// "HelpTopic.createSalesInvoice".
QString helpTopicText(HelpTopic topic);
// The topic of a name as helpTopicName gives it; nothing for any other text.
std::optional<HelpTopic> helpTopicFromName(const QString& name);
const QList<HelpTopic>& allHelpTopics();

Q_DECLARE_METATYPE(HelpTopic)

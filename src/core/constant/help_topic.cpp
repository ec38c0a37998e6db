/*
 * Converts help topics to and from their names by using the enumerator's number as an index into
 * one array. Writing a name indexes the array, reading one back searches it, and the full list
 * counts through the same positions, so they rely on the array and the enum having the same order
 * and length.
 */
#include "core/constant/help_topic.h"

#include <array>

namespace {
// Entry i must spell the enumerator with value i: companyInfo is 0, createSalesInvoice is 5. The
// compiler rejects more than 42 names but can't notice a swapped order.
constexpr std::array<const char*, 42> kNames = {
    "companyInfo",
    "managers",
    "branchSetup",
    "printingSetup",
    "lockScreen",
    "createSalesInvoice",
    "reprintInvoice",
    "editInvoice",
    "salesReturns",
    "commonSalesErrors",
    "createPurchaseInvoice",
    "purchaseOrders",
    "purchaseReturns",
    "quotes",
    "commonPurchaseErrors",
    "addItem",
    "categories",
    "customersSuppliers",
    "warehouses",
    "stockManagement",
    "chartOfAccounts",
    "journalEntries",
    "costCenters",
    "budgets",
    "fixedAssetsDepreciation",
    "employeesSalaries",
    "financialReports",
    "salesPurchasesReports",
    "zatcaOverview",
    "zatcaSetup",
    "zatcaSending",
    "zatcaErrors",
    "zatcaImportantNotes",
    "printingOverview",
    "thermalPrinter",
    "barcodePrinting",
    "backupRestore",
    "faq",
    "favorites",
    "excelImport",
    "accountStatement",
    "settingsNew",
};
}  // namespace

QString helpTopicName(HelpTopic topic) {
    const auto i = static_cast<size_t>(topic);
    // A number cast from outside the enum gives an empty string instead of a read past the array.
    return i < kNames.size() ? QString::fromLatin1(kNames[i]) : QString();
}

QString helpTopicText(HelpTopic topic) { return QStringLiteral("HelpTopic.") + helpTopicName(topic); }

std::optional<HelpTopic> helpTopicFromName(const QString& name) {
    // The comparison is case-sensitive, so "FAQ" finds nothing.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i])) return static_cast<HelpTopic>(i);
    return std::nullopt;
}

const QList<HelpTopic>& allHelpTopics() {
    static const QList<HelpTopic> list = [] {
        QList<HelpTopic> l;
        for (size_t i = 0; i < kNames.size(); ++i) l.append(static_cast<HelpTopic>(i));
        return l;
    }();
    return list;
}

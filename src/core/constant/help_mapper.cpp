/*
 * Turns the numeric text key of an error message into the help topic to offer with it. The pairs
 * sit in one hash table that is built once and not changed afterwards; the lookup reads it and
 * reports a key it doesn't hold as an empty optional, not as some default topic. Several keys
 * share a topic, so a topic can't be traced back to a single error.
 */
#include "core/constant/help_mapper.h"

const QHash<QString, HelpTopic>& HelpMapper::map() {
    // Filled on the first call and then shared by reference until the program ends. Keys are text
    // and must match exactly, so "08" would not find "8". Neighbouring numbers may differ in
    // topic: "484" leads to salesReturns but "483" to commonSalesErrors. Each key stands here
    // once; of a repeated one the hash would keep just one topic.
    static const QHash<QString, HelpTopic> table = {
        {QStringLiteral("8"), HelpTopic::companyInfo},
        {QStringLiteral("47"), HelpTopic::companyInfo},
        {QStringLiteral("35"), HelpTopic::companyInfo},
        {QStringLiteral("380"), HelpTopic::managers},
        {QStringLiteral("1355"), HelpTopic::managers},
        {QStringLiteral("1352"), HelpTopic::branchSetup},
        {QStringLiteral("1351"), HelpTopic::branchSetup},
        {QStringLiteral("1523"), HelpTopic::printingSetup},
        {QStringLiteral("1524"), HelpTopic::printingSetup},
        {QStringLiteral("1517"), HelpTopic::printingSetup},
        {QStringLiteral("1528"), HelpTopic::printingSetup},
        {QStringLiteral("1530"), HelpTopic::printingSetup},
        {QStringLiteral("479"), HelpTopic::printingSetup},
        {QStringLiteral("1784"), HelpTopic::lockScreen},
        {QStringLiteral("2146"), HelpTopic::lockScreen},
        {QStringLiteral("176"), HelpTopic::createSalesInvoice},
        {QStringLiteral("605"), HelpTopic::createSalesInvoice},
        {QStringLiteral("606"), HelpTopic::createSalesInvoice},
        {QStringLiteral("695"), HelpTopic::createSalesInvoice},
        {QStringLiteral("225"), HelpTopic::createSalesInvoice},
        {QStringLiteral("177"), HelpTopic::commonSalesErrors},
        {QStringLiteral("249"), HelpTopic::createSalesInvoice},
        {QStringLiteral("237"), HelpTopic::editInvoice},
        {QStringLiteral("238"), HelpTopic::editInvoice},
        {QStringLiteral("265"), HelpTopic::editInvoice},
        {QStringLiteral("266"), HelpTopic::editInvoice},
        {QStringLiteral("477"), HelpTopic::salesReturns},
        {QStringLiteral("484"), HelpTopic::salesReturns},
        {QStringLiteral("485"), HelpTopic::salesReturns},
        {QStringLiteral("488"), HelpTopic::salesReturns},
        {QStringLiteral("494"), HelpTopic::salesReturns},
        {QStringLiteral("106"), HelpTopic::createPurchaseInvoice},
        {QStringLiteral("173"), HelpTopic::addItem},
        {QStringLiteral("172"), HelpTopic::addItem},
        {QStringLiteral("539"), HelpTopic::addItem},
        {QStringLiteral("1936"), HelpTopic::addItem},
        {QStringLiteral("1558"), HelpTopic::warehouses},
        {QStringLiteral("1564"), HelpTopic::warehouses},
        {QStringLiteral("1567"), HelpTopic::warehouses},
        {QStringLiteral("1573"), HelpTopic::warehouses},
        {QStringLiteral("1575"), HelpTopic::warehouses},
        {QStringLiteral("1374"), HelpTopic::stockManagement},
        {QStringLiteral("1370"), HelpTopic::stockManagement},
        {QStringLiteral("1387"), HelpTopic::stockManagement},
        {QStringLiteral("1877"), HelpTopic::barcodePrinting},
        {QStringLiteral("1011"), HelpTopic::financialReports},
        {QStringLiteral("1012"), HelpTopic::financialReports},
        {QStringLiteral("1449"), HelpTopic::salesPurchasesReports},
        {QStringLiteral("123"), HelpTopic::commonSalesErrors},
        {QStringLiteral("105"), HelpTopic::commonSalesErrors},
        {QStringLiteral("483"), HelpTopic::commonSalesErrors},
    };
    return table;
}

std::optional<HelpTopic> HelpMapper::getTopicForError(const QString& errorKey) {
    if (errorKey.isNull()) return std::nullopt;
    // value() would answer an unknown key with a default-built HelpTopic, which is companyInfo,
    // the enumerator with value 0. constFind() keeps "not found" apart from that topic.
    const auto it = map().constFind(errorKey);
    // Comparing the two iterators is valid because map() returns the same hash at each call.
    if (it == map().cend()) return std::nullopt;
    return *it;
}

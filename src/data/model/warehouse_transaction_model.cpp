/*
 * Converts a store voucher between its row and its record, with the lines kept in a single column
 * as JSON text. Reading goes through readLines, which tries the quick scanner on a text and then
 * Qt's JSON parser, or takes a list element by element. Writing goes through linesText, so a map
 * made by toJson comes back by the text route.
 */
#include "data/model/warehouse_transaction_model.h"

#include "core/functions/app_clock.h"

#include "core/functions/json_read.h"
#include "data/model/warehouse_json_read.h"
#include "data/model/warehouse_lines_scanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// Lines text may hold its quotes as entities, as in [{&quot;item_id&quot;:&quot;7&quot;}], which
// no JSON reader accepts until they are turned back.
QString unescapeHtml(QString t) {
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return t;
}

QList<TransactionItemModel> linesOfList(const QVariantList& list) {
    QList<TransactionItemModel> out;
    for (const QVariant& element : list) {
        // The check comes before toMap, which would turn any other kind into an empty map and so
        // into a blank line.
        if (element.typeId() != QMetaType::QVariantMap && element.typeId() != QMetaType::QVariantHash)
            throw JsonRead::RecordReadError(QStringLiteral("a line of \"items\" is not an object"));
        out.append(TransactionItemModel::fromJson(element.toMap()));
    }
    return out;
}

// Straight from the decoded array: a voucher's lines are read for every
// voucher at every load, so they skip the detour through variant maps.
QList<TransactionItemModel> linesOfArray(const QJsonArray& array) {
    QList<TransactionItemModel> out;
    out.reserve(array.size());
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            throw JsonRead::RecordReadError(QStringLiteral("a line of \"items\" is not an object"));
        out.append(TransactionItemModel::fromJsonObject(element.toObject()));
    }
    return out;
}

}  // namespace

// The two input forms fail differently. A text that cannot be read gives an empty list and a
// console message, while a list with a bad line, or a value of another kind, throws and fails the
// whole voucher.
QList<TransactionItemModel> WarehouseTransactionModel::readLines(const QVariant& items) {
    if (JsonRead::isNull(items)) return {};
    if (items.typeId() == QMetaType::QString) {
        // A voucher with unreadable lines is still listed: it only loses its lines.
        QString text = items.toString();
        // The test for "&" spares the usual text the four replacement passes.
        if (text.contains(QLatin1Char('&'))) text = unescapeHtml(text);
        // An empty list from the scanner is a result too; only nothing leads on to the full
        // parser.
        if (std::optional<QList<TransactionItemModel>> fast = scanVoucherLines(text)) return *fast;
        try {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !doc.isArray())
                throw JsonRead::RecordReadError(QStringLiteral("\"items\" is not a JSON array"));
            // Still inside the try, so one bad line, such as a numeric item_code, drops all the
            // lines of this voucher, including those already read.
            return linesOfArray(doc.array());
        } catch (const JsonRead::RecordReadError& e) {
            JsonRead::console(QStringLiteral("voucher lines not read: ") + e.message());
            return {};
        }
    }
    if (JsonRead::isList(items)) return linesOfList(items.toList());
    throw JsonRead::RecordReadError(QStringLiteral("\"items\" must be a list or a text"));
}

// Qt escapes quotes and backslashes inside names, so lines with such names are refused by the
// scanner and read back by the full parser.
QString WarehouseTransactionModel::linesText(const QList<TransactionItemModel>& lines) {
    QJsonArray array;
    for (const TransactionItemModel& line : lines) array.append(QJsonObject::fromVariantMap(line.toJson()));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// A voucher without a type is read as "in". A bad kind in a text column, or a date that cannot be
// parsed, throws; the current time stands in only for a date that is missing or null.
WarehouseTransactionModel WarehouseTransactionModel::fromJson(const QVariantMap& json) {
    using namespace WarehouseJsonRead;
    WarehouseTransactionModel m;
    m.id = idText(json, QStringLiteral("id"));
    m.type = textOr(json, QStringLiteral("type"), QStringLiteral("in"));
    m.invoiceNumber = textOr(json, QStringLiteral("invoice_number"));
    // Not value_or: the clock (and its zone lookup) is read only when needed.
    if (std::optional<QDateTime> d = dateTime(json, QStringLiteral("date"))) m.date = *d;
    else m.date = AppClock::now();
    m.branchId = idText(json, QStringLiteral("branch_id"));
    m.branchNameAr = optionalText(json, QStringLiteral("branch_name_ar"));
    m.branchNameEn = optionalText(json, QStringLiteral("branch_name_en"));
    m.items = readLines(json.value(QStringLiteral("items")));
    m.notes = optionalText(json, QStringLiteral("notes"));
    m.createdBy = optionalText(json, QStringLiteral("created_by"));
    m.createdAt = dateTime(json, QStringLiteral("created_at"));
    return m;
}

// The lines go out as one JSON text, not as a list. An absent creation time is written as null,
// while the voucher's date always has a value to write.
QVariantMap WarehouseTransactionModel::toJson() const {
    return {{QStringLiteral("id"), JsonRead::value(id)},
            {QStringLiteral("type"), type},
            {QStringLiteral("invoice_number"), invoiceNumber},
            {QStringLiteral("date"), WarehouseJsonRead::isoText(date)},
            {QStringLiteral("branch_id"), JsonRead::value(branchId)},
            {QStringLiteral("branch_name_ar"), JsonRead::value(branchNameAr)},
            {QStringLiteral("branch_name_en"), JsonRead::value(branchNameEn)},
            {QStringLiteral("items"), linesText(items)},
            {QStringLiteral("notes"), JsonRead::value(notes)},
            {QStringLiteral("created_by"), JsonRead::value(createdBy)},
            {QStringLiteral("created_at"),
             createdAt ? QVariant(WarehouseJsonRead::isoText(*createdAt)) : QVariant()}};
}

// Adds up the quantities of all lines whatever the item, so lines of 2 and 1.5 give 3.5 and a
// voucher without lines gives 0.
double WarehouseTransactionModel::totalQuantity() const {
    double sum = 0;
    for (const TransactionItemModel& line : items) sum += line.quantity;
    return sum;
}

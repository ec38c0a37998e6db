/*
 * Gathers the number, notes and lines of a stock voucher, checks them, and builds the map that is
 * saved. A form starts with reset, is edited line by line, and should pass check before voucher is
 * called, because voucher builds its result without checking again. The lines go through
 * savedLines, which adds each item's code and names, and then through voucherLinesText, which
 * writes them as one JSON text inside the voucher.
 */
#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

QString WarehouseVoucherForm::nextInvoiceNumber(const QString& type,
                                                const QList<WarehouseTransactionModel>& transactions) {
    // Any type other than "in" is numbered as OUT.
    const QString prefix = type == QLatin1String("in") ? QStringLiteral("IN") : QStringLiteral("OUT");
    const QString dashed = prefix + QLatin1Char('-');
    qlonglong highest = 0;
    for (const WarehouseTransactionModel& t : transactions) {
        // Both the type and the prefix must fit, so a voucher whose number follows another pattern
        // does not influence the sequence.
        if (t.type != type || !t.invoiceNumber.startsWith(prefix)) continue;
        QString rest = t.invoiceNumber;
        const int at = rest.indexOf(dashed);
        if (at < 0) continue;
        rest.remove(at, dashed.size());
        bool ok = false;
        // "IN-0007" leaves "0007", read as 7. A remainder such as "12A" does not convert and is
        // passed over.
        const qlonglong n = rest.toLongLong(&ok);
        if (ok) highest = std::max(highest, n);
    }
    // Four is a minimum width: a highest of 7 gives "IN-0008", 12345 gives "IN-12346", and no
    // earlier voucher gives "IN-0001".
    return dashed + QStringLiteral("%1").arg(highest + 1, 4, 10, QLatin1Char('0'));
}

QString WarehouseVoucherForm::formatQuantity(double value) {
    // The finite test comes first because infinity equals its own truncation and has no integer to
    // be cast to.
    if (std::isfinite(value) && value == std::trunc(value)) return QString::number(static_cast<qlonglong>(value));
    // Fifteen significant digits hide binary rounding: a sum of 0.1 and 0.2 shows as 0.3.
    return QString::number(value, 'g', 15);
}

std::optional<double> WarehouseVoucherForm::readQuantity(const QString& text) {
    const std::optional<double> v = typedNumber(text);
    // Written as "not above zero" so that NaN, for which every comparison is false, is refused
    // together with 0 and negatives.
    if (!v || !(*v > 0)) return std::nullopt;
    return v;
}

void WarehouseVoucherForm::reset(const QString& type, const QList<WarehouseTransactionModel>& transactions) {
    // One blank line is ready to fill in; check refuses the voucher until it has an item and a
    // quantity.
    lines = {Line{}};
    invoiceNumber = nextInvoiceNumber(type, transactions);
    notes.clear();
}

void WarehouseVoucherForm::removeLine(int index) {
    if (canRemoveLines() && index >= 0 && index < lines.size()) lines.removeAt(index);
}

// The pointer leads into the caller's list, so it holds only while that list lives and is not
// changed. Null means that no item was chosen or that it is not in the list.
const WarehouseItemModel* WarehouseVoucherForm::findItem(const QList<WarehouseItemModel>& items,
                                                         const std::optional<QString>& id) {
    if (!id) return nullptr;
    for (const WarehouseItemModel& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

std::optional<WarehouseVoucherForm::Refusal> WarehouseVoucherForm::check(const QString& type,
                                                                          const QList<WarehouseItemModel>& items) const {
    if (invoiceNumber.isEmpty() || lines.isEmpty()) return Refusal{QStringLiteral("105"), txt("1567")};
    // This pass over every line must stay ahead of the stock check, which dereferences the item id
    // and the quantity without testing them.
    for (const Line& line : lines)
        if (!line.itemId || line.quantity.isEmpty() || !readQuantity(line.quantity))
            return Refusal{QStringLiteral("105"), txt("1572")};
    if (type != QLatin1String("out")) return std::nullopt;
    // Lines of one item are added up: the data layer refuses their sum.
    QHash<QString, double> asked;
    for (const Line& line : lines) {
        // The total runs per item. With 10 in stock, lines of 6 and 5 pass at 6 and are refused at
        // 11, and the message names 11 rather than 5. A total equal to the stock is allowed.
        const double total = (asked[*line.itemId] += *readQuantity(line.quantity));
        const WarehouseItemModel* item = findItem(items, line.itemId);
        // An item that is not in the loaded list counts as having no stock, so any quantity of it
        // is refused, with a blank name in the message.
        const double stock = item ? item->currentStock : 0;
        if (total <= stock) continue;
        const QString name = item ? translateDatabase(item->nameAr, item->nameEn) : QString();
        const QString message = txt("188") + QStringLiteral(": ") + name + QLatin1Char('\n') + txt("1574") +
                                QStringLiteral(": ") + formatQuantity(total) + QLatin1Char('\n') + txt("1380") +
                                QStringLiteral(": ") + formatQuantity(stock) + QLatin1Char('\n') + txt("1575");
        return Refusal{QStringLiteral("1573"), message, true};
    }
    return std::nullopt;
}

QVariantList WarehouseVoucherForm::savedLines(const QList<WarehouseItemModel>& items,
                                              const std::optional<QString>& branchId) const {
    QVariantList out;
    for (const Line& line : lines) {
        // A line whose item is not found is still kept, with its id and quantity but blank code
        // and names.
        const WarehouseItemModel* item = findItem(items, line.itemId);
        QVariantMap m;
        m.insert(QStringLiteral("item_id"), line.itemId.value_or(QString()));
        m.insert(QStringLiteral("item_code"), item ? item->code : QString());
        m.insert(QStringLiteral("item_name_ar"), item ? item->nameAr : QString());
        m.insert(QStringLiteral("item_name_en"), item ? item->nameEn : QString());
        // As the check read it: a quantity typed in Arabic-Indic digits is kept in 0-9.
        m.insert(QStringLiteral("quantity"), latinDigits(line.quantity).trimmed());
        if (branchId) m.insert(QStringLiteral("branch_id"), *branchId);
        out.append(m);
    }
    return out;
}

namespace {
// QJsonObject sorts its keys; the saved text keeps the members in line order.
QString voucherLinesText(const QVariantList& lines) {
    // Only the members named here are written, so a new member of savedLines must be added to this
    // list too.
    static const char* const kOrder[] = {"item_id", "item_code", "item_name_ar", "item_name_en", "quantity", "branch_id"};
    QString text = QStringLiteral("[");
    for (int i = 0; i < lines.size(); ++i) {
        const QVariantMap m = lines.at(i).toMap();
        if (i) text += QLatin1Char(',');
        text += QLatin1Char('{');
        bool first = true;
        for (const char* key : kOrder) {
            const QString k = QString::fromLatin1(key);
            // A line without a branch has no branch_id member at all, rather than a blank one.
            if (!m.contains(k)) continue;
            if (!first) text += QLatin1Char(',');
            first = false;
            const QJsonArray pair{k, m.value(k).toString()};
            // ["k","v"] -> "k":"v", escaped by the JSON writer itself.
            QString encoded = QString::fromUtf8(QJsonDocument(pair).toJson(QJsonDocument::Compact));
            encoded = encoded.mid(1, encoded.size() - 2);
            // For quantity 2.5 the text is now "quantity","2.5". The first quote-comma-quote is
            // the end of the key, since no key holds a quote or comma; whatever the value contains
            // comes later. Replacing that comma by a colon gives "quantity":"2.5", so the number
            // is saved as a JSON string.
            const int comma = encoded.indexOf(QStringLiteral("\",\""));
            text += encoded.left(comma + 1) + QLatin1Char(':') + encoded.mid(comma + 2);
        }
        text += QLatin1Char('}');
    }
    return text + QLatin1Char(']');
}
}  // namespace

QVariantMap WarehouseVoucherForm::voucher(const QString& type, const QDateTime& date,
                                          const QList<WarehouseItemModel>& items,
                                          const std::optional<QString>& lineBranchId,
                                          const std::optional<QString>& voucherBranchId) const {
    QVariantMap v;
    v.insert(QStringLiteral("type"), type);
    v.insert(QStringLiteral("invoice_number"), invoiceNumber);
    v.insert(QStringLiteral("date"), date.toString(Qt::ISODateWithMs));
    // The branch of the voucher and the branch of its lines are separate arguments; giving one
    // does not fill in the other.
    if (voucherBranchId) v.insert(QStringLiteral("branch_id"), *voucherBranchId);
    v.insert(QStringLiteral("items"), voucherLinesText(savedLines(items, lineBranchId)));
    // Nothing typed is empty text, never NULL.
    v.insert(QStringLiteral("notes"), notes.isNull() ? QStringLiteral("") : notes);
    return v;
}

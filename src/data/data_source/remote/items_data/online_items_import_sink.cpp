/*
 * Sends each imported item as one request and reports through its Written callback whether the
 * server took it. addItem() builds the form with fieldsFor(), which puts the units in as JSON text
 * from unitsJson(), and judges the reply in the callback. Branch and category are fixed at
 * construction and shared by the whole import, while the receiver is watched because it can go
 * away in between.
 */
#include "data/data_source/remote/items_data/online_items_import_sink.h"

#include "core/class/crud_outcome.h"
#include "core/excel/items_excel_texts.h"
#include "core/functions/console_print.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

// QJsonDocument holds an array or an object, not a bare string, so the text is wrapped in an array
// and the brackets are cut off: ["a"] is 5 bytes, and mid(1, 3) leaves "a" with its quotes.
QString importJsonString(const QString& s) {
    const QByteArray one = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(one.mid(1, one.size() - 2));
}

QString importJsonPrice(double price) {
    // JSON has no form for infinity or NaN, so such a price is written as zero.
    if (!std::isfinite(price)) return QStringLiteral("0.0");
    QString text = QString::number(price, 'g', 15);
    // 12 becomes "12.0" and 12.5 stays as it is. Exponent forms such as 1e+20 are left alone,
    // since "1e+20.0" would not be a JSON number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

QString importFieldText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

OnlineItemsImportSink::OnlineItemsImportSink(Crud* crud, QObject* receiver, QString branchId, QString categoryId)
    : m_data(crud), m_receiver(receiver), m_branchId(std::move(branchId)), m_categoryId(std::move(categoryId)) {}

QString OnlineItemsImportSink::unitsJson(const QList<const ItemsExcelUnitRow*>& units) {
    QStringList rows;
    rows.reserve(units.size());
    // The texts go into one arg() call, which fills the markers in a single pass; chained calls
    // would also replace a "%4" that stands inside an imported name.
    for (const ItemsExcelUnitRow* u : units)
        rows.append(QStringLiteral("{\"item_name_ar\":%1,\"unit_name_ar\":%2,\"unit_name_en\":%3,\"unit_price\":%4,"
                                   "\"quantity\":%5}")
                        .arg(importJsonString(u->itemNameAr), importJsonString(u->unitNameAr),
                             importJsonString(u->unitNameEn), importJsonPrice(u->unitPrice), QString::number(u->quantity)));
    return QLatin1Char('[') + rows.join(QLatin1Char(',')) + QLatin1Char(']');
}

QVariantMap OnlineItemsImportSink::fieldsFor(const ItemsExcelItemRow& item,
                                             const QList<const ItemsExcelUnitRow*>& units) const {
    return {{QStringLiteral("namear"), importFieldText(item.nameAr)},
            {QStringLiteral("nameen"), importFieldText(item.nameEn)},
            {QStringLiteral("descriptionar"), importFieldText(item.descriptionAr)},
            {QStringLiteral("descriptionen"), importFieldText(item.descriptionEn)},
            {QStringLiteral("categoriesid"), m_categoryId},
            {QStringLiteral("branch_id"), m_branchId},
            {QStringLiteral("barcode"), importFieldText(item.barcode)},
            {QStringLiteral("units"), unitsJson(units)},
            {QStringLiteral("addons"), QStringLiteral("[]")}};
}

void OnlineItemsImportSink::addItem(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units,
                                    Written done) {
    // The QPointer turns null when the receiver is destroyed; the item is then reported as not
    // written and no request goes out.
    if (!m_receiver) return done({false, QStringLiteral("the import was closed")});
    // Copied because the callback runs on its own time and must not lean on the caller's row.
    const QString name = item.nameAr;
    m_data.addData(fieldsFor(item, units), QString(), m_receiver, [done, name](const CrudResult& r) {
        const QString status = CrudOutcome::word(r.data);
        // Both must hold: the request got through, and the status word in the reply means success.
        if (r.isSuccess() && CrudOutcome::meansSuccess(status)) return done({true, QString()});
        QString why;
        if (!r.isSuccess())
            why = ItemsExcelTexts::pick("تعذّر الوصول إلى الخادم", "the server could not be reached") +
                  (r.error.isEmpty() ? QString() : QStringLiteral(" (") + r.error + QLatin1Char(')'));
        else
            why = r.data.value(QStringLiteral("message")).toString().isEmpty()
                      ? QString::fromUtf8(QJsonDocument(r.data).toJson(QJsonDocument::Compact))
                      : r.data.value(QStringLiteral("message")).toString();
        Console::print(QStringLiteral("⚠️ ") + name + QStringLiteral(": ") + why);
        done({false, why});
    });
}

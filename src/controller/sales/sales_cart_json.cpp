/*
 * Turns cart lines, side records and cart terms into JSON text and back, and keeps the lines in
 * the preferences. Saving runs from encode, which builds the array by hand, to store, which writes
 * it together with its companion keys. Restoring runs through decodeArray and lineFromJson, which
 * throw on a wrong shape, and restore turns the exception into a console line and false. Records
 * and terms report unreadable text by their return value instead. The only state held here is the
 * set of keys whose failed write the user was already told about.
 */
#include "controller/sales/sales_cart_json.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <QVariant>

#include <exception>
#include <optional>

namespace {

// One JSON value as compact text (strings escaped the way QJsonDocument does).
QByteArray cartJsonScalar(const QJsonValue& v) {
    // A QJsonDocument holds only an array or an object, so the value is wrapped in a one-element
    // array and the brackets are cut off again: 2.5 becomes [2.5], then 2.5.
    const QByteArray arr = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return arr.mid(1, arr.size() - 2);
}

// The flag matters only for a missing text. A text that is present but empty is written as an
// empty string either way.
QByteArray cartJsonText(const std::optional<QString>& s, bool emptyText = false) {
    if (!s) return emptyText ? QByteArrayLiteral("\"\"") : QByteArrayLiteral("null");
    return cartJsonScalar(QJsonValue(*s));
}

// The key goes out unescaped, so it must be a plain literal, and value must already be valid JSON
// text. Pass first for the opening key of an object, or it would start with a comma.
void cartJsonKey(QByteArray& out, const char* key, const QByteArray& value, bool first = false) {
    if (!first) out.append(',');
    out.append('"').append(key).append("\":").append(value);
}

}  // namespace

// An empty cart encodes as [], which is not an empty text, so restore still treats it as a stored
// cart. Apart from the item id, each missing line text, the unit included, follows the missing
// setting.
QByteArray SalesCartJson::encode(const QList<CartItemsModel>& lines, Missing missing) {
    const bool e = missing == Missing::EmptyText;
    QByteArray out("[");
    for (int i = 0; i < lines.size(); ++i) {
        const CartItemsModel& line = lines[i];
        if (i > 0) out.append(',');
        out.append('{');
        cartJsonKey(out, "items_id", cartJsonText(line.items.itemsId), true);
        cartJsonKey(out, "items_name_ar", cartJsonText(line.items.itemsNameAr, e));
        cartJsonKey(out, "items_name_en", cartJsonText(line.items.itemsNameEn, e));
        cartJsonKey(out, "items_barcode", cartJsonText(line.items.itemsBarcode, e));
        cartJsonKey(out, "items_image", cartJsonText(line.items.itemsImage, e));
        cartJsonKey(out, "items_categories_id", cartJsonText(line.items.itemsCategoriesId, e));
        cartJsonKey(out, "quantity", cartJsonScalar(line.quantity));
        cartJsonKey(out, "price", cartJsonScalar(line.price));
        cartJsonKey(out, "unit", cartJsonText(line.unit, e));
        cartJsonKey(out, "addons_total", cartJsonScalar(line.addonsTotal));
        // The add-ons are built in a buffer of their own and then inserted as a finished value. A
        // line without add-ons still gets the key, with an empty array.
        QByteArray addons("[");
        for (int a = 0; a < line.selectedAddons.size(); ++a) {
            const InvoiceAddonsModel& addon = line.selectedAddons[a];
            if (a > 0) addons.append(',');
            addons.append('{');
            cartJsonKey(addons, "addons_name", cartJsonScalar(addon.addonsName), true);
            cartJsonKey(addons, "addons_price", cartJsonScalar(addon.addonsPrice));
            cartJsonKey(addons, "addons_quantity", cartJsonScalar(addon.addonsQuantity));
            addons.append('}');
        }
        addons.append(']');
        cartJsonKey(out, "addons", addons);
        out.append('}');
    }
    out.append(']');
    return out;
}

QVariantList SalesCartJson::decodeArray(const QString& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // The syntax error is tested before the shape: a failed parse leaves a null document, which
    // would otherwise be reported as not being a list.
    if (error.error != QJsonParseError::NoError) throw JsonRead::RecordReadError(error.errorString());
    if (!doc.isArray()) throw JsonRead::RecordReadError(QStringLiteral("the saved cart is not a list"));
    return doc.array().toVariantList();
}

CartItemsModel SalesCartJson::lineFromJson(const QVariant& element) {
    // Without this check a number or a text in the array would convert to an empty map and come
    // back as a line without an item, with quantity 1 and price 0.
    if (element.typeId() != QMetaType::QVariantMap)
        throw JsonRead::RecordReadError(QStringLiteral("a saved cart line is not an object"));
    const QVariantMap m = element.toMap();
    // The key names must match those encode writes. If "quantity" were renamed there alone, stored
    // carts would read quantity 1 here without an error.
    CartItemsModel line;
    line.items.itemsId = JsonRead::string(m, QStringLiteral("items_id"));
    line.items.itemsNameAr = JsonRead::string(m, QStringLiteral("items_name_ar"));
    line.items.itemsNameEn = JsonRead::string(m, QStringLiteral("items_name_en"));
    line.items.itemsBarcode = JsonRead::string(m, QStringLiteral("items_barcode"));
    line.items.itemsImage = JsonRead::string(m, QStringLiteral("items_image"));
    line.items.itemsCategoriesId = JsonRead::string(m, QStringLiteral("items_categories_id"));
    const auto addons = JsonRead::listOf<InvoiceAddonsModel>(
        m, QStringLiteral("addons"),
        [](const QVariantMap& a) {
            InvoiceAddonsModel addon;
            addon.addonsName = JsonRead::string(a, QStringLiteral("addons_name")).value_or(QString());
            addon.addonsPrice = JsonRead::numberAsReal(a, QStringLiteral("addons_price")).value_or(0.0);
            addon.addonsQuantity = JsonRead::numberAsReal(a, QStringLiteral("addons_quantity")).value_or(1.0);
            return addon;
        },
        QList<InvoiceAddonsModel>{});
    // A line without an "addons" key gets an empty list, so it is restored rather than refused.
    line.selectedAddons = addons.value_or(QList<InvoiceAddonsModel>{});
    line.quantity = JsonRead::numberAsReal(m, QStringLiteral("quantity")).value_or(1.0);
    line.price = JsonRead::numberAsReal(m, QStringLiteral("price")).value_or(0.0);
    line.unit = JsonRead::string(m, QStringLiteral("unit"));
    line.addonsTotal = JsonRead::numberAsReal(m, QStringLiteral("addons_total")).value_or(0.0);
    return line;
}

// A refused write and an exception both leave written false, and so lead to the same warning. Only
// the exception is also printed.
bool SalesCartJson::store(const QString& key, const QList<CartItemsModel>& lines, const QString& cartName,
                          const QList<QPair<QString, QString>>& alongside) {
    bool written = false;
    try {
        QList<QPair<QString, QString>> values{{key, QString::fromUtf8(encode(lines))}};
        values += alongside;
        written = prefs().setStrings(values);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في حفظ ") + cartName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    // The cashier is told once, when the copy stops being kept, and again
    // only after it was kept once more: each line added would say it again.
    static QSet<QString> untold;
    // The set is kept per preference key and lasts until the program ends. If writes fail, fail,
    // succeed and fail again, the user is warned at the first and the fourth; another cart's key
    // is counted apart.
    if (written) {
        untold.remove(key);
    } else if (!untold.contains(key)) {
        untold.insert(key);
        CustomDefaultDialogs::warning(
            translateDatabase("لم تُحفظ السلة على القرص", "The cart was not kept on disk"),
            translateDatabase("تعذّر حفظ نسخة السلة على القرص (قد يكون ممتلئاً). تبقى السلة على الشاشة، لكنها تضيع إن "
                              "أُغلق البرنامج قبل حفظها. أفرغ مساحة على القرص الذي يحمل مجلد البيانات:\n",
                              "The cart's copy could not be written to the disk (it may be full). The cart stays on "
                              "screen, but it would be lost if the program closed before it is saved. Free space "
                              "on the disk that holds the data folder:\n") +
                ltrIsolate(QDir::toNativeSeparators(QFileInfo(prefs().filePath()).absolutePath())));
    }
    return written;
}

// An empty record is not the same as none: it is written as {} and recordOf returns it as an empty
// map.
QString SalesCartJson::recordText(const std::optional<QVariantMap>& record) {
    if (!record) return QString();
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(*record)).toJson(QJsonDocument::Compact));
}

// Blank text, broken JSON and a JSON array all give nothing, without an exception or a console
// line, so a damaged record looks the same to the caller as a missing one.
std::optional<QVariantMap> SalesCartJson::recordOf(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return doc.object().toVariantMap();
}

namespace {

// These names are shared by termsText and readTerms and are already in stored carts. After a
// rename, the old field would be skipped and the term would keep its starting value.
constexpr QLatin1StringView kDiscountTerm{"discount_percent"};
constexpr QLatin1StringView kTaxPercentTerm{"tax_percent"};
constexpr QLatin1StringView kTaxInclusiveTerm{"tax_inclusive"};
constexpr QLatin1StringView kTaxEnabledTerm{"tax_enabled"};
constexpr QLatin1StringView kRoundDownTerm{"round_down"};

}  // namespace

// The percents are stored as text, not as numbers, so that the field shows again exactly what was
// typed: "5.0" does not come back as "5".
QString SalesCartJson::termsText(const Terms& terms) {
    const QJsonObject o{{kDiscountTerm, terms.discount},
                        {kTaxPercentTerm, terms.taxPercent},
                        {kTaxInclusiveTerm, terms.taxInclusive},
                        {kTaxEnabledTerm, terms.taxEnabled},
                        {kRoundDownTerm, terms.roundDown}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The return value tells only whether a JSON object was found. For {} it is true although no term
// changed.
bool SalesCartJson::readTerms(const QString& text, Terms& terms) {
    const std::optional<QVariantMap> kept = recordOf(text);
    if (!kept) return false;
    // The type test keeps a missing key from overwriting the term with an empty text; a percent
    // stored as a number is skipped as well.
    const auto text_ = [&kept](QLatin1StringView key, QString& into) {
        const QVariant v = kept->value(key);
        if (v.typeId() == QMetaType::QString) into = v.toString();
    };
    // Without the type test a missing "tax_enabled" would read false and switch the tax off in a
    // cart that starts with it on.
    const auto flag = [&kept](QLatin1StringView key, bool& into) {
        const QVariant v = kept->value(key);
        if (v.typeId() == QMetaType::Bool) into = v.toBool();
    };
    text_(kDiscountTerm, terms.discount);
    text_(kTaxPercentTerm, terms.taxPercent);
    flag(kTaxInclusiveTerm, terms.taxInclusive);
    flag(kTaxEnabledTerm, terms.taxEnabled);
    flag(kRoundDownTerm, terms.roundDown);
    return true;
}

// The try surrounds the whole loop, so a removal that throws leaves the keys after it in place.
void SalesCartJson::dropKeys(const QStringList& keys, const QString& cartName) {
    try {
        for (const QString& key : keys) prefs().remove(key);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في مسح ") + cartName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

// Removes the lines alone; keys that were written alongside them need dropKeys.
void SalesCartJson::drop(const QString& key, const QString& cartName) {
    try {
        prefs().remove(key);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في مسح ") + cartName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

bool SalesCartJson::restore(const QString& key, QList<CartItemsModel>& lines, const QString& cartName) {
    const QString saved = prefs().getString(key);
    // Nothing stored leaves the caller's lines untouched and prints nothing.
    if (saved.isEmpty()) return false;
    try {
        // The text is decoded before the lines are cleared, so a text that is no list leaves the
        // cart as it was. Once cleared, lines are added one at a time: if the third of five is
        // bad, the cart holds two and the result is false. A false result therefore does not mean
        // that lines is unchanged.
        const QVariantList elements = decodeArray(saved);
        lines.clear();
        for (const QVariant& element : elements) lines.append(lineFromJson(element));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في تحميل ") + cartName + QStringLiteral(": ") +
                       QString::fromUtf8(e.what()));
        return false;
    }
    Console::print(QStringLiteral("✅ تم تحميل ") + QString::number(lines.size()) + QStringLiteral(" عنصر من ") +
                   cartName + QStringLiteral(" المحفوظة"));
    return true;
}

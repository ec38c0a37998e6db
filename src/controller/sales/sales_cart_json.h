#pragma once

#include "data/model/cart_items_model.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The saved form of the sales cart's lines: one JSON array, one object per
// line. The keys are written in a fixed order (QJsonObject would sort them),
// so that the text stays the same from one version to the next. Only the six
// item fields a line needs to be shown and sold again are kept.
class SalesCartJson {
public:
    // How a missing item text is written: null (the till's carts) or the
    // empty text (the quotation carts; the item id stays null).
    enum class Missing { Null, EmptyText };
    static QByteArray encode(const QList<CartItemsModel>& lines, Missing missing = Missing::Null);

    // The elements of a JSON array; throws JsonRead::RecordReadError when the
    // text is no JSON or no array.
    static QVariantList decodeArray(const QString& text);
    // One saved line; throws JsonRead::RecordReadError when an element is no
    // object or a key holds the wrong type. A missing "quantity" reads 1, a
    // missing "price" or "addons_total" 0, a missing add-on quantity 1.
    static CartItemsModel lineFromJson(const QVariant& element);

    // The copy of a cart's lines kept in the preferences under key, so that
    // a restart finds them. cartName names the cart in the console ("السلة",
    // "سلة المشتريات"); a failure is printed there and the cart on screen
    // stays as it is. A copy not written to the disk (a full disk) is said
    // to the user, once until a copy is written again; false then.
    // alongside: keys written in the same write as the lines.
    static bool store(const QString& key, const QList<CartItemsModel>& lines, const QString& cartName,
                      const QList<QPair<QString, QString>>& alongside = {});
    static void drop(const QString& key, const QString& cartName);
    // Replaces lines with the stored copy when there is one and it is a JSON
    // list: true when every line read. A bad line stops the restore there,
    // keeping the lines read before it.
    static bool restore(const QString& key, QList<CartItemsModel>& lines, const QString& cartName);

    // A record kept beside a cart (its customer, its supplier) as JSON text,
    // the empty text for none; and back, nothing when the text is empty or
    // no JSON object.
    static QString recordText(const std::optional<QVariantMap>& record);
    static std::optional<QVariantMap> recordOf(const QString& text);
    // Removes keys kept beside a cart; a failure is printed, naming the cart.
    static void dropKeys(const QStringList& keys, const QString& cartName);

    // The terms of a kept cart that change its total, kept beside its lines
    // as one JSON object, so that the cart comes back with the total it had:
    // the discount and tax percents as typed, whether the prices include the
    // tax, whether the tax is on and whether the total is rounded down.
    struct Terms {
        QString discount;
        QString taxPercent;
        bool taxInclusive = false;
        bool taxEnabled = true;
        bool roundDown = false;
        bool operator==(const Terms&) const = default;
    };
    static QString termsText(const Terms& terms);
    // Overwrites terms with each field text holds: false when it holds none
    // (a cart kept by an older version keeps the terms it starts with).
    static bool readTerms(const QString& text, Terms& terms);
};

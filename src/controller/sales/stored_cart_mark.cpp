/*
 * Ties a cart kept in the preferences to the document made from it, so that one cart does not
 * become two documents. The mark lives in memory and beside the stored cart; it is drawn when
 * first needed and stays the same until the cart is dropped or forgotten. At start, takeStored
 * looks the stored mark up among the saved documents, and tellSavedAlready words the message for a
 * match.
 */
#include "controller/sales/stored_cart_mark.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QUuid>

#include <exception>

namespace {

QString newCartMark() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

StoredCartMark::StoredCartMark(QString cartKey, QString markKey, CartMarks::Document kind)
    : m_cartKey(std::move(cartKey)), m_markKey(std::move(markKey)), m_kind(kind) {}

// Three cases: a mark without a cart is removed, a cart already saved is removed with its mark and
// its document number returned, and any other stored cart keeps its mark in memory.
std::optional<QString> StoredCartMark::takeStored() {
    const QString mark = prefs().getString(m_markKey);
    const bool stored = !prefs().getString(m_cartKey).isEmpty();
    // A mark without its cart belongs to no document to come.
    if (!mark.isEmpty() && !stored) prefs().remove(m_markKey);
    const std::optional<QString> saved = stored ? CartMarks::documentOf(m_kind, mark) : std::nullopt;
    if (saved) {
        m_mark.clear();
        prefs().removeAll({m_cartKey, m_markKey});
        return saved;
    }
    // The mark can be empty here, for a cart stored without one; forDocument or alongside then
    // draws it.
    if (stored) m_mark = mark;
    return std::nullopt;
}

// Draws the mark on first use and repeats it afterwards, so that successive writes of one cart
// carry the same value.
QList<QPair<QString, QString>> StoredCartMark::alongside() const {
    if (m_mark.isEmpty()) m_mark = newCartMark();
    return {{m_markKey, m_mark}};
}

// The mark is written only when the stored one differs, so asking again for the same cart costs no
// further write.
QString StoredCartMark::forDocument() const {
    if (m_mark.isEmpty()) m_mark = newCartMark();
    // A cart that is not stored is not restored either: it needs no stored mark.
    if (!prefs().getString(m_cartKey).isEmpty() && prefs().getString(m_markKey) != m_mark)
        prefs().setString(m_markKey, m_mark);
    return m_mark;
}

// The mark in memory goes first, outside the try: even if the removal throws, the next cart draws
// a new one.
void StoredCartMark::dropStored(const QString& cartName) const {
    m_mark.clear();
    try {
        prefs().removeAll({m_cartKey, m_markKey});
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ ") + cartName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

void StoredCartMark::tellSavedAlready(CartMarks::Document kind, const QString& number) {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    QString arabicDocument = QStringLiteral("الفاتورة رقم %1");
    QString englishDocument = QStringLiteral("invoice %1");
    if (kind == CartMarks::Document::Purchase) {
        arabicDocument = QStringLiteral("فاتورة المشتريات رقم %1");
        englishDocument = QStringLiteral("purchase invoice %1");
    } else if (kind == CartMarks::Document::Quotation) {
        arabicDocument = QStringLiteral("عرض السعر رقم %1");
        englishDocument = QStringLiteral("quotation %1");
    }
    // Only a sale is said to be sold twice. Purchase 17 reads "purchase invoice 17" and "saved
    // twice".
    const QString twice = kind == CartMarks::Document::Sale ? QStringLiteral("sold twice") : QStringLiteral("saved twice");
    const QString twiceAr = kind == CartMarks::Document::Sale ? QStringLiteral("تُباع مرتين") : QStringLiteral("تُحفظ مرتين");
    CustomDefaultDialogs::warning(
        arabic ? QStringLiteral("السلة محفوظة من قبل") : QStringLiteral("The cart was saved already"),
        arabic ? QStringLiteral("السلة التي بقيت من التشغيل السابق حُفظت من قبل في %1، فلم تُسترجع كي لا %2.")
                     .arg(arabicDocument.arg(number), twiceAr)
               : QStringLiteral("The cart left by the last run was already saved as %1. It was not restored, so that "
                                "it is not %2.")
                     .arg(englishDocument.arg(number), twice));
}

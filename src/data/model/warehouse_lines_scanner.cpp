/*
 * Walks the text once from left to right with a single position, m_i, and builds the lines as it
 * goes. Methods for the array, the object and the single tokens call one another in that order,
 * and assign puts each value into its field. One refusal at any level ends the whole scan with
 * nothing, so no partial list gets out. Tokens are views into the text, which must therefore
 * outlive the scan; assign copies what a line keeps.
 */
#include "data/model/warehouse_lines_scanner.h"

#include "core/functions/json_read.h"

#include <cmath>

namespace {

class VoucherLinesScanner {
public:
    explicit VoucherLinesScanner(QStringView text) : m_t(text) {}

    std::optional<QList<TransactionItemModel>> run() {
        QList<TransactionItemModel> lines;
        skip();
        if (!eat(u'[')) return std::nullopt;
        skip();
        // "[]" succeeds with an empty list, which is not the same as nothing: the caller then has
        // its answer and does not try the full reader.
        if (eat(u']')) return atEnd() ? std::optional(lines) : std::nullopt;
        for (;;) {
            TransactionItemModel line;
            if (!object(line)) return std::nullopt;
            lines.append(std::move(line));
            skip();
            // After a comma another object must follow, so "[{},]" is refused when object meets
            // the bracket.
            if (eat(u',')) {
                skip();
                continue;
            }
            if (eat(u']')) break;
            return std::nullopt;
        }
        // Text left over after the closing bracket refuses the whole input, although all lines
        // were read.
        return atEnd() ? std::optional(lines) : std::nullopt;
    }

private:
    struct Value {
        enum Kind { Text, Number, Null } kind = Null;
        QStringView text;
        double number = 0;
    };

    void skip() {
        while (m_i < m_t.size() && (m_t[m_i] == u' ' || m_t[m_i] == u'\n' || m_t[m_i] == u'\r' || m_t[m_i] == u'\t'))
            ++m_i;
    }
    bool eat(char16_t c) {
        if (m_i < m_t.size() && m_t[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    bool atEnd() {
        skip();
        return m_i == m_t.size();
    }
    std::optional<QStringView> string() {
        if (!eat(u'"')) return std::nullopt;
        const qsizetype from = m_i;
        while (m_i < m_t.size() && m_t[m_i] != u'"') {
            // A backslash would need decoding, which a plain view cannot hold, and raw control
            // characters are not allowed in JSON strings.
            if (m_t[m_i] == u'\\' || m_t[m_i] < u' ') return std::nullopt;
            ++m_i;
        }
        if (m_i == m_t.size()) return std::nullopt;
        // The length is taken before m_i steps over the closing quote. For "ab" at position 0,
        // from is 1, the quote is at 3, the length is 2 and m_i ends at 4.
        return m_t.mid(from, m_i++ - from);
    }
    std::optional<Value> value() {
        if (m_i >= m_t.size()) return std::nullopt;
        const QChar c = m_t[m_i];
        if (c == u'"') {
            const auto s = string();
            if (!s) return std::nullopt;
            return Value{Value::Text, *s, 0};
        }
        // What follows the word is not checked here: "nullx" is refused by object, which then
        // finds neither a comma nor a closing brace.
        if (m_t.mid(m_i).startsWith(u"null")) {
            m_i += 4;
            return Value{};
        }
        const qsizetype from = m_i;
        while (m_i < m_t.size() && (m_t[m_i].isDigit() || m_t[m_i] == u'-' || m_t[m_i] == u'+' || m_t[m_i] == u'.' ||
                                    m_t[m_i] == u'e' || m_t[m_i] == u'E'))
            ++m_i;
        bool ok = false;
        const double d = m_t.mid(from, m_i - from).toDouble(&ok);
        // Anything that starts no number, such as true or a nested "{" or "[", leaves the run
        // empty and ends the scan here.
        if (!ok || from == m_i) return std::nullopt;
        return Value{Value::Number, {}, d};
    }
    // A quantity written as text: plain decimal digits only; anything
    // fancier goes to the full reader.
    static std::optional<double> quantityText(QStringView t) {
        t = t.trimmed();
        if (t.isEmpty()) return 0.0;
        for (const QChar c : t)
            if (!(c.isDigit() || c == u'-' || c == u'+' || c == u'.')) return std::nullopt;
        bool ok = false;
        const double d = t.toDouble(&ok);
        // A text made of the right characters that is still no number, such as "1-2", counts as 0.
        // "1e3" was already handed to the full reader above, because of its "e".
        return ok ? d : 0.0;
    }
    bool object(TransactionItemModel& line) {
        if (!eat(u'{')) return false;
        skip();
        // An empty object is a valid line with empty texts and a quantity of 0.
        if (eat(u'}')) return true;
        for (;;) {
            const auto key = string();
            if (!key) return false;
            skip();
            if (!eat(u':')) return false;
            skip();
            const auto v = value();
            if (!v || !assign(line, *key, *v)) return false;
            skip();
            if (eat(u',')) {
                skip();
                continue;
            }
            return eat(u'}');
        }
    }
    // Returning false gives up the whole scan, not just this field. If a key occurs twice in one
    // object, the later value replaces the earlier one.
    static bool assign(TransactionItemModel& line, QStringView key, const Value& v) {
        QString* text = nullptr;
        if (key == u"item_code") text = &line.itemCode;
        else if (key == u"item_name_ar") text = &line.itemNameAr;
        else if (key == u"item_name_en") text = &line.itemNameEn;
        if (text) {
            // A number in a text column is left to the full reader, which refuses it; null gives
            // an empty text.
            if (v.kind == Value::Number) return false;
            *text = v.kind == Value::Text ? v.text.toString() : QString();
            return true;
        }
        if (key == u"item_id") {
            // Numeric ids follow the rule of idTextValue, so 7.0 is stored as "7" by either
            // reader. The two must stay in step, or an item's id would depend on which reader took
            // the voucher.
            if (v.kind == Value::Text) line.itemId = v.text.toString();
            else if (v.kind == Value::Null) line.itemId.clear();
            else if (v.number == std::floor(v.number) && std::fabs(v.number) < 9e15)
                line.itemId = QString::number(qint64(v.number));
            else line.itemId = JsonRead::realText(v.number);
            return true;
        }
        if (key == u"quantity") {
            if (v.kind == Value::Number) line.quantity = v.number;
            else if (v.kind == Value::Null) line.quantity = 0;
            else if (const auto q = quantityText(v.text)) line.quantity = *q;
            else return false;
            return true;
        }
        return true;  // other keys (the online "branch_id") are not kept
    }

    QStringView m_t;
    qsizetype m_i = 0;
};

}  // namespace

std::optional<QList<TransactionItemModel>> scanVoucherLines(QStringView text) { return VoucherLinesScanner(text).run(); }

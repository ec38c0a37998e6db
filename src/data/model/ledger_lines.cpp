/*
 * Holds ledger lines either as packed rows or as a list of maps and answers the same questions
 * from both. append() turns each value into an 8-byte slot and a kind byte, with texts going to
 * chunked stores and unusual values to a side list; unpack() and textOf() reverse that for the
 * readers. Copies share the rows through shared pointers, and first() only sets a limit on its
 * copy. Appending therefore has to be finished before copies are handed out or read from other
 * threads.
 */
#include "data/model/ledger_lines.h"

#include "core/functions/json_read.h"
#include "data/model/packed_blocks.h"

#include <algorithm>
#include <vector>

namespace {

// Field numbers below RunningBalance, which is 6, index a row's cells and kinds directly, so this
// count, the enum and the order of values in append() have to change together.
constexpr int kLedgerValues = 6;  // EntryNumber … LineDescription, in Field order

enum class LedgerKind : quint8 { Null, Text, NarrowText, Integer, Real, Stored };

// A number, or where a text lies: its chunk, start and length.
union LedgerSlot {
    qint64 integer;
    double real;
    struct {
        quint32 chunk : 11;
        quint32 at : 21;
        quint32 length;
    } text;
};
static_assert(sizeof(LedgerSlot) == 8);

struct LedgerRow {
    LedgerSlot cells[kLedgerValues];
    double running;
    LedgerKind kinds[kLedgerValues];
};

// A row takes 48 bytes of slots, 8 of balance and 6 of kinds, padded to 64, so a block of 2 MiB
// holds 32768 rows.
constexpr qsizetype kLedgerBlockRows = qsizetype(PackedBlocks::kBytes / sizeof(LedgerRow));
constexpr qsizetype kLedgerFirstBlockRows = 256;

// The null text the SQLite driver gives for a null column.
bool isLedgerNullText(const QVariant& v) { return v.isNull() && v.typeId() == QMetaType::QString; }

// Texts laid end to end in chunks that are never moved once made (a growing
// buffer would copy everything read so far each time it grows). The first
// chunk grows as needed, so a short ledger stays small.
template <typename Char>
struct LedgerTextStore {
    static constexpr size_t kChunk = PackedBlocks::kBytes / sizeof(Char);
    static constexpr size_t kFirstChunk = 4096;
    static_assert(kChunk <= (size_t(1) << 21), "a text's start takes 21 bits");
    std::vector<PackedBlocks::Block<Char>> chunks;

    // False when the text is too long for a chunk or the chunks run out.
    bool add(const Char* text, size_t length, LedgerSlot& slot) {
        // A chunk of char16_t holds 1048576 characters, so a text over 262144 is refused here and
        // pack() keeps the whole value in its stored list instead.
        if (length > kChunk / 4) return false;
        // Chunks after the first get their full reserve at once and are closed when the next text
        // does not fit, so insert() never reallocates them.
        const bool full = !chunks.empty() && chunks.back().capacity() - chunks.back().size() < length &&
                          (chunks.size() > 1 || chunks.back().size() + length > kChunk);
        if (chunks.empty() || full) {
            if (chunks.size() >= (size_t(1) << 11)) return false;
            chunks.emplace_back();
            chunks.back().reserve(chunks.size() > 1 ? kChunk : kFirstChunk);
        }
        auto& chunk = chunks.back();
        slot.text.chunk = quint32(chunks.size() - 1);
        slot.text.at = quint32(chunk.size());
        slot.text.length = quint32(length);
        chunk.insert(chunk.end(), text, text + length);
        return true;
    }
    const Char* at(const LedgerSlot& slot) const { return chunks[slot.text.chunk].data() + slot.text.at; }
};

}  // namespace

// Rows in blocks that are never moved once made, for the same reason as
// the texts; texts of one byte a character (entry numbers, dates) take half.
struct LedgerLines::Packed {
    std::vector<PackedBlocks::Block<LedgerRow>> blocks;
    LedgerTextStore<char16_t> wide;
    LedgerTextStore<char> narrow;
    qsizetype size = 0;
    QVariantList stored;  // values that are neither null, a text nor a plain number

    // Row 40000 is row 7232 of block 1. The division works because every block but the last is
    // full.
    const LedgerRow& row(qsizetype i) const { return blocks[size_t(i / kLedgerBlockRows)][size_t(i % kLedgerBlockRows)]; }

    // The reference holds only until the next add(), since the first block moves as it grows from
    // 256 rows.
    LedgerRow& add() {
        if (size % kLedgerBlockRows == 0) {
            blocks.emplace_back();
            blocks.back().reserve(size_t(blocks.size() > 1 ? kLedgerBlockRows : kLedgerFirstBlockRows));
        }
        ++size;
        return blocks.back().emplace_back();
    }

    // Up to 64 characters, all below 0x100, go to the narrow store as Latin-1; a longer text, or
    // one with an Arabic letter, goes to the wide store. On false neither store has taken the
    // text.
    bool addText(const QString& text, LedgerSlot& slot, LedgerKind& kind) {
        const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
        const size_t length = size_t(text.size());
        char narrowed[64];
        bool fits = length <= sizeof narrowed;
        for (size_t i = 0; i < length && fits; ++i) {
            fits = chars[i] < 0x100;
            narrowed[i] = char(chars[i]);
        }
        if (fits && narrow.add(narrowed, length, slot)) {
            kind = LedgerKind::NarrowText;
            return true;
        }
        if (wide.add(chars, length, slot)) {
            kind = LedgerKind::Text;
            return true;
        }
        return false;
    }

    void pack(const QVariant& v, LedgerSlot& slot, LedgerKind& kind) {
        slot.integer = 0;
        if (isLedgerNullText(v)) {
            kind = LedgerKind::Null;
            return;
        }
        // The type is matched exactly, so an int or a bool goes to the stored list, as null
        // numbers do, and unpack() can give back the same type.
        switch (v.typeId()) {
        case QMetaType::QString:
            if (addText(*static_cast<const QString*>(v.constData()), slot, kind)) return;
            break;
        case QMetaType::LongLong:
            if (v.isNull()) break;
            kind = LedgerKind::Integer;
            slot.integer = *static_cast<const qlonglong*>(v.constData());
            return;
        case QMetaType::Double:
            if (v.isNull()) break;
            kind = LedgerKind::Real;
            slot.real = *static_cast<const double*>(v.constData());
            return;
        default:
            break;
        }
        kind = LedgerKind::Stored;
        slot.integer = stored.size();
        stored.append(v);
    }

    QString textOf(const LedgerSlot& slot, LedgerKind kind) const {
        // An empty text is answered without looking at its chunk or start, and comes back empty
        // rather than null, which is what LedgerKind::Null stands for.
        if (slot.text.length == 0) return QStringLiteral("");
        if (kind == LedgerKind::NarrowText) return QString::fromLatin1(narrow.at(slot), qsizetype(slot.text.length));
        return QString(reinterpret_cast<const QChar*>(wide.at(slot)), qsizetype(slot.text.length));
    }

    QVariant unpack(const LedgerSlot& slot, LedgerKind kind) const {
        switch (kind) {
        case LedgerKind::Null: return QVariant(QMetaType::fromType<QString>());
        case LedgerKind::Text:
        case LedgerKind::NarrowText: return QVariant(textOf(slot, kind));
        case LedgerKind::Integer: return QVariant(qlonglong(slot.integer));
        case LedgerKind::Real: return QVariant(slot.real);
        case LedgerKind::Stored: break;
        }
        return stored.at(qsizetype(slot.integer));
    }
};

LedgerLines::LedgerLines(QVariantList maps) : m_maps(std::make_shared<const QVariantList>(std::move(maps))) {}

void LedgerLines::append(const QVariant& entryNumber, const QVariant& entryDate, const QVariant& description,
                         const QVariant& debit, const QVariant& credit, const QVariant& lineDescription,
                         double runningBalance) {
    // Lines are appended while the ledger is read, before anyone shares it.
    if (!m_packed) {
        m_packed = std::make_shared<Packed>();
        // value() and map() look at m_maps first, so a leftover list would hide the packed lines.
        // Lines held as maps are dropped here, not converted.
        m_maps.reset();
    }
    Packed& p = *m_packed;
    LedgerRow& r = p.add();
    const QVariant* values[kLedgerValues] = {&entryNumber, &entryDate, &description, &debit, &credit, &lineDescription};
    for (int f = 0; f < kLedgerValues; ++f) p.pack(*values[f], r.cells[f], r.kinds[f]);
    r.running = runningBalance;
}

qsizetype LedgerLines::size() const {
    const qsizetype all = m_packed ? m_packed->size : m_maps ? m_maps->size() : 0;
    return m_limit < 0 ? all : std::min(all, m_limit);
}

QString LedgerLines::keyOf(Field field) {
    switch (field) {
    case EntryNumber: return QStringLiteral("entry_number");
    case EntryDate: return QStringLiteral("entry_date");
    case Description: return QStringLiteral("description");
    case Debit: return QStringLiteral("debit");
    case Credit: return QStringLiteral("credit");
    case LineDescription: return QStringLiteral("line_description");
    case RunningBalance: return QStringLiteral("running_balance");
    case EntryDescription: return QStringLiteral("entry_description");
    case CostCenterName: return QStringLiteral("cost_center_name");
    }
    return {};
}

// i must lie below size(): the packed blocks are indexed without a check, and a ledger with
// neither maps nor rows has nothing to read.
QVariant LedgerLines::value(qsizetype i, Field field) const {
    if (m_maps) return m_maps->at(i).toMap().value(keyOf(field));
    const LedgerRow& r = m_packed->row(i);
    if (field == RunningBalance) return QVariant(r.running);
    if (field > RunningBalance) return {};
    return m_packed->unpack(r.cells[field], r.kinds[field]);
}

QString LedgerLines::text(qsizetype i, Field field) const {
    if (m_packed && field < RunningBalance) {
        const LedgerRow& r = m_packed->row(i);
        if (r.kinds[field] == LedgerKind::Text || r.kinds[field] == LedgerKind::NarrowText)
            return m_packed->textOf(r.cells[field], r.kinds[field]);
        if (r.kinds[field] == LedgerKind::Null) return {};
    }
    return value(i, field).toString();
}

// Null, real and integer cells are answered straight from the slot; texts, stored values and lines
// held as maps go through value() and safeDouble().
double LedgerLines::amount(qsizetype i, Field field) const {
    if (m_packed) {
        const LedgerRow& r = m_packed->row(i);
        if (field == RunningBalance) return r.running;
        if (field < RunningBalance) {
            switch (r.kinds[field]) {
            case LedgerKind::Null: return 0.0;
            case LedgerKind::Real: return r.cells[field].real;
            case LedgerKind::Integer: return double(r.cells[field].integer);
            default: break;
            }
        }
    }
    return JsonRead::safeDouble(value(i, field));
}

// A packed line gives seven keys, null values included; a line that came as a map keeps whatever
// keys it had.
QVariantMap LedgerLines::map(qsizetype i) const {
    if (m_maps) return m_maps->at(i).toMap();
    QVariantMap out;
    for (Field f : {EntryNumber, EntryDate, Description, Debit, Credit, LineDescription, RunningBalance})
        out.insert(keyOf(f), value(i, f));
    return out;
}

QVariantList LedgerLines::toList() const {
    if (m_maps && m_limit < 0) return *m_maps;
    QVariantList out;
    const qsizetype n = size();
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) out.append(map(i));
    return out;
}

LedgerLines LedgerLines::first(qsizetype n) const {
    LedgerLines out = *this;
    // With 3 lines, first(5) sees 3 and first(-2) sees none. Because size() already counts an
    // earlier limit, first(10).first(20) never shows more than 10.
    out.m_limit = std::max<qsizetype>(0, std::min(n, size()));
    return out;
}

// The function-local static registers the converter once, on the first call and before the
// QVariant is returned, so toList() on that QVariant finds it.
QVariant LedgerLines::toVariant() const {
    // A statement's "transactions" still answers toList() with the maps.
    static const bool registered = [] {
        return QMetaType::registerConverter<LedgerLines, QVariantList>([](const LedgerLines& lines) { return lines.toList(); });
    }();
    Q_UNUSED(registered);
    return QVariant::fromValue(*this);
}

LedgerLines LedgerLines::of(const QVariant& transactions) {
    // The type is checked before toList(), which would unpack every line into a map. A QVariant
    // that is no list gives an empty ledger.
    if (transactions.metaType() == QMetaType::fromType<LedgerLines>()) return transactions.value<LedgerLines>();
    return LedgerLines(transactions.toList());
}

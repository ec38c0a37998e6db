/*
 * Packs movement rows into fixed-size records as they are appended and rebuilds full rows on
 * request. append() turns numbers into tagged 8-byte slots, type words into one-byte places and
 * texts into positions in chunked stores; at() reverses each step. Values that fit none of these
 * go to side containers, found again by an index or by the row number. Both directions must
 * therefore agree on slot order, word numbering and row number.
 */
#include "data/data_source/local/treasury/cash_movement_rows.h"

#include "data/model/packed_blocks.h"

#include <QMetaType>

#include <algorithm>
#include <array>

namespace {

// The type words rows repeat; a row keeps its word's place in this list and
// every unpacked row shares the one text.
const std::array<QString, 10>& cashMovementWords() {
    // A packed row holds only the index, so "out" is stored as 1. The list must stay shorter than
    // 255 words, because 0xFF is kOwnWord.
    static const std::array<QString, 10> words{
        QStringLiteral("in"),           QStringLiteral("out"),            QStringLiteral("receipt_voucher"),
        QStringLiteral("payment_voucher"), QStringLiteral("transfer"),    QStringLiteral("initial"),
        QStringLiteral("adjustment"),   QStringLiteral("asset_purchase"), QStringLiteral("asset_disposal"),
        QStringLiteral("reversal")};
    return words;
}

}  // namespace

void* CashMovementRows::allocateBlock(size_t bytes) { return PackedBlocks::allocate(bytes); }

void CashMovementRows::freeBlock(void* block, size_t bytes) { PackedBlocks::release(block, bytes); }

void CashMovementRows::pack(const QVariant& value, Number& number, Kind& kind) {
    number.integer = 0;
    if (value.isNull()) {
        kind = Kind::Null;
        return;
    }
    // Only qlonglong and double are unpacked into the slot. Any other type, a plain int or a text
    // included, is kept whole so that it comes back with its own type.
    switch (value.typeId()) {
    case QMetaType::LongLong:
        kind = Kind::Integer;
        number.integer = *static_cast<const qlonglong*>(value.constData());
        return;
    case QMetaType::Double:
        kind = Kind::Real;
        number.real = *static_cast<const double*>(value.constData());
        return;
    default:
        kind = Kind::Stored;
        // The slot holds the value's index in m_stored, so the size must be read before the
        // append.
        number.integer = m_stored.size();
        m_stored.append(value);
    }
}

QVariant CashMovementRows::unpack(Number number, Kind kind) const {
    switch (kind) {
    case Kind::Null:
        // SQLite's driver gives a null column as a null text.
        return QVariant(QMetaType::fromType<QString>());
    case Kind::Integer:
        return QVariant(qlonglong(number.integer));
    case Kind::Real:
        return QVariant(number.real);
    case Kind::Stored:
        break;
    }
    return m_stored.at(qsizetype(number.integer));
}

quint8 CashMovementRows::packWord(const QString& word, qsizetype row, int which) {
    const auto& words = cashMovementWords();
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return quint8(i);
    // Each row owns two keys: row 3 uses 6 for its transaction type and 7 for its reference type.
    // A null word is not inserted, and the lookup in unpackWord() then yields a null QString
    // again.
    if (!word.isNull()) m_ownWords.insert(row * 2 + which, word);
    return kOwnWord;
}

QString CashMovementRows::unpackWord(quint8 place, qsizetype row, int which) const {
    return place == kOwnWord ? m_ownWords.value(row * 2 + which) : cashMovementWords()[place];
}

void CashMovementRows::append(const CashMovementRow& row) {
    append(row.id, row.transactionType, row.amount, row.referenceType, row.referenceId, row.balanceBefore,
           row.balanceAfter, row.description, row.createdAt);
}

template <typename Char>
CashMovementRows::TextPlace CashMovementRows::TextStore<Char>::add(const Char* text, size_t length) {
    if (length == 0) return {0, 0, 0};
    // The first chunk grows as needed, so a short list stays small; once it
    // is full, each next chunk is made at its whole size and never grows.
    const bool full = !chunks.empty() && chunks.back().capacity() - chunks.back().size() < length &&
                      (chunks.size() > 1 || chunks.back().size() >= kChunk);
    // A later chunk counts as full when the text does not fit in its spare capacity, so a text is
    // never split across chunks. One longer than kChunk gets a chunk of its own length.
    if (chunks.empty() || full) {
        chunks.emplace_back();
        chunks.back().reserve(chunks.size() > 1 ? std::max(kChunk, length) : std::max(kFirstChunk, length));
    }
    auto& chunk = chunks.back();
    // Taken before the insert, while the chunk's size is still the offset where this text begins.
    // Places are offsets, not pointers, so they survive the first chunk's growth.
    const TextPlace place{quint32(chunks.size() - 1), quint32(chunk.size()), quint32(length)};
    chunk.insert(chunk.end(), text, text + length);
    return place;
}

void CashMovementRows::append(const QVariant& id, const QString& transactionType, const QVariant& amount,
                              const QString& referenceType, const QVariant& referenceId, const QVariant& balanceBefore,
                              const QVariant& balanceAfter, const QString& description, const QString& createdAt) {
    // A block is started only when the previous one holds exactly kBlockRows rows; packed() relies
    // on this when it finds a row by division and remainder.
    if (m_size % kBlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(size_t(m_blocks.size() > 1 ? kBlockRows : kFirstBlockRows));
    }
    Packed& p = m_blocks.back().emplace_back();
    p.words[0] = packWord(transactionType, m_size, 0);
    p.words[1] = packWord(referenceType, m_size, 1);
    p.description = m_text.add(reinterpret_cast<const char16_t*>(description.constData()), size_t(description.size()));
    // Stored times are ISO text: one byte a character halves what they hold.
    const size_t timeLength = size_t(createdAt.size());
    const auto* time = reinterpret_cast<const char16_t*>(createdAt.constData());
    char narrow[64];
    // A time longer than 64 characters also goes to m_text, even when all of it is Latin-1;
    // wideTime records which store was used.
    bool fits = timeLength <= sizeof narrow;
    for (size_t i = 0; i < timeLength && fits; ++i) {
        fits = time[i] < 0x100;
        narrow[i] = char(time[i]);
    }
    p.wideTime = !fits;
    p.createdAt = fits ? m_times.add(narrow, timeLength) : m_text.add(time, timeLength);
    pack(id, p.numbers[0], p.kinds[0]);
    pack(amount, p.numbers[1], p.kinds[1]);
    pack(referenceId, p.numbers[2], p.kinds[2]);
    pack(balanceBefore, p.numbers[3], p.kinds[3]);
    pack(balanceAfter, p.numbers[4], p.kinds[4]);
    // Raised last, because the packWord() calls above use m_size as the number of the row being
    // added.
    ++m_size;
}

// The index must lie in 0 to size() - 1; nothing here checks it, so first() and last() need a
// non-empty list.
CashMovementRow CashMovementRows::at(qsizetype i) const {
    const Packed& p = packed(i);
    CashMovementRow row;
    row.transactionType = unpackWord(p.words[0], i, 0);
    row.referenceType = unpackWord(p.words[1], i, 1);
    // The stores hold no terminators, so the length must be passed. An empty text was given no
    // chunk and must not be looked up.
    if (p.description.length > 0) row.description = QString::fromUtf16(m_text.at(p.description), p.description.length);
    if (p.createdAt.length > 0)
        row.createdAt = p.wideTime ? QString::fromUtf16(m_text.at(p.createdAt), p.createdAt.length)
                                   : QString::fromLatin1(m_times.at(p.createdAt), p.createdAt.length);
    row.id = unpack(p.numbers[0], p.kinds[0]);
    row.amount = unpack(p.numbers[1], p.kinds[1]);
    row.referenceId = unpack(p.numbers[2], p.kinds[2]);
    row.balanceBefore = unpack(p.numbers[3], p.kinds[3]);
    row.balanceAfter = unpack(p.numbers[4], p.kinds[4]);
    return row;
}

QVector<CashMovementRow> CashMovementRows::toVector() const {
    QVector<CashMovementRow> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) out.append(at(i));
    return out;
}

#pragma once

#include "data/data_source/local/treasury/cash_movement_row.h"
#include "data/model/packed_blocks.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>

#include <cstddef>
#include <iterator>
#include <vector>

// The movements of one load, held packed: numbers as numbers and the texts
// of all rows in one buffer. A box with half a million movements then costs
// a few allocations instead of two per row, and the memory touched is a
// third of full rows; a row is unpacked only when it is drawn or printed.
// What comes back from at() is exactly what was appended.
class CashMovementRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CashMovementRow;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = CashMovementRow;

        const_iterator() = default;
        const_iterator(const CashMovementRows* rows, qsizetype at) : m_rows(rows), m_at(at) {}
        CashMovementRow operator*() const { return m_rows->at(m_at); }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        const CashMovementRows* m_rows = nullptr;
        qsizetype m_at = 0;
    };

    void append(const CashMovementRow& row);
    // The same from the columns as read, without making a row first.
    void append(const QVariant& id, const QString& transactionType, const QVariant& amount, const QString& referenceType,
                const QVariant& referenceId, const QVariant& balanceBefore, const QVariant& balanceAfter,
                const QString& description, const QString& createdAt);

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    CashMovementRow at(qsizetype i) const;
    CashMovementRow first() const { return at(0); }
    CashMovementRow last() const { return at(size() - 1); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Every row unpacked (the printed statement takes full rows).
    QVector<CashMovementRow> toVector() const;

private:
    enum class Kind : quint8 { Null, Integer, Real, Stored };
    union Number {
        qint64 integer;
        double real;
    };
    // Large blocks come on whole huge pages (PackedBlocks).
    static void* allocateBlock(size_t bytes);
    static void freeBlock(void* block, size_t bytes);
    template <typename T>
    struct BlockAllocator {
        using value_type = T;
        BlockAllocator() = default;
        template <typename U>
        BlockAllocator(const BlockAllocator<U>&) {}
        T* allocate(size_t n) { return static_cast<T*>(allocateBlock(n * sizeof(T))); }
        void deallocate(T* p, size_t n) { freeBlock(p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const BlockAllocator<U>&) const { return true; }
    };
    template <typename T>
    using Block = std::vector<T, BlockAllocator<T>>;
    static constexpr size_t kBlockBytes = PackedBlocks::kBytes;

    // Where a text lies in a store.
    struct TextPlace {
        quint32 chunk;
        quint32 at;
        quint32 length;
    };
    // Texts laid end to end in chunks that are never moved once made: a
    // growing buffer would copy everything read so far each time it grows.
    template <typename Char>
    struct TextStore {
        static constexpr size_t kChunk = kBlockBytes / sizeof(Char);
        static constexpr size_t kFirstChunk = 4096;
        std::vector<Block<Char>> chunks;
        TextPlace add(const Char* text, size_t length);
        const Char* at(const TextPlace& place) const { return chunks[place.chunk].data() + place.at; }
    };
    static constexpr int kValues = 5;
    static constexpr quint8 kOwnWord = 0xFF;

    // A row: its five numbers, its type words as places in a fixed list, its
    // description in m_text and its time in m_times (one byte a character)
    // or, when it has a character beyond Latin-1, in m_text.
    struct Packed {
        TextPlace description;
        TextPlace createdAt;
        Number numbers[kValues];
        Kind kinds[kValues];
        quint8 words[2];
        bool wideTime;
    };

    void pack(const QVariant& value, Number& number, Kind& kind);
    QVariant unpack(Number number, Kind kind) const;
    quint8 packWord(const QString& word, qsizetype row, int which);
    QString unpackWord(quint8 place, qsizetype row, int which) const;
    static constexpr qsizetype kBlockRows = qsizetype(kBlockBytes / sizeof(Packed));
    static constexpr qsizetype kFirstBlockRows = 256;
    const Packed& packed(qsizetype i) const { return m_blocks[size_t(i / kBlockRows)][size_t(i % kBlockRows)]; }

    // Rows in blocks of kBlockRows, for the same reason as the text chunks.
    std::vector<Block<Packed>> m_blocks;
    qsizetype m_size = 0;
    TextStore<char16_t> m_text;
    TextStore<char> m_times;
    // Values that are neither null nor a plain number, kept as they came.
    QVector<QVariant> m_stored;
    // Type words outside the fixed list, by row and which word (rare).
    QHash<qsizetype, QString> m_ownWords;
};

#include "data/model/ledger_lines.h"

#include "data/model/json_read.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kLedgerValues = 6;  // EntryNumber … LineDescription, in Field order
constexpr qsizetype kLedgerChunkChars = qsizetype(1) << 20;
constexpr qsizetype kLedgerBlockRows = 1 << 15;

enum class LedgerKind : quint8 { Null, Text, Integer, Real, Stored };

// A number, or where a text lies: its chunk, start and length.
union LedgerSlot {
    qint64 integer;
    double real;
    struct {
        quint32 chunk : 12;
        quint32 at : 20;
        quint32 length;
    } text;
};
static_assert(sizeof(LedgerSlot) == 8);
static_assert(kLedgerChunkChars == (qsizetype(1) << 20), "a text's start takes 20 bits");

struct LedgerRow {
    LedgerSlot cells[kLedgerValues];
    double running;
    LedgerKind kinds[kLedgerValues];
};

// The null text the SQLite driver gives for a null column.
bool isLedgerNullText(const QVariant& v) { return v.isNull() && v.typeId() == QMetaType::QString; }

}  // namespace

// Rows in fixed blocks and texts in fixed chunks: neither is ever moved once
// made, so filling a long ledger copies nothing it has read.
struct LedgerLines::Packed {
    std::vector<std::unique_ptr<LedgerRow[]>> blocks;
    std::vector<std::unique_ptr<char16_t[]>> chunks;
    qsizetype chunkUsed = 0;  // the last chunk's characters in use
    qsizetype size = 0;
    QVariantList stored;  // values that are neither null, a text nor a plain number

    const LedgerRow& row(qsizetype i) const { return blocks[size_t(i / kLedgerBlockRows)][size_t(i % kLedgerBlockRows)]; }

    LedgerRow& add() {
        if (size % kLedgerBlockRows == 0) blocks.emplace_back(new LedgerRow[size_t(kLedgerBlockRows)]);
        return blocks.back()[size_t(size++ % kLedgerBlockRows)];
    }

    bool addText(const QString& text, LedgerSlot& slot) {
        const qsizetype length = text.size();
        if (length > kLedgerChunkChars / 4) return false;
        if (chunks.empty() || chunkUsed + length > kLedgerChunkChars) {
            chunks.emplace_back(new char16_t[size_t(kLedgerChunkChars)]);
            chunkUsed = 0;
            if (chunks.size() > (1u << 12)) return false;
        }
        std::memcpy(chunks.back().get() + chunkUsed, text.constData(), size_t(length) * sizeof(char16_t));
        slot.text.chunk = quint32(chunks.size() - 1);
        slot.text.at = quint32(chunkUsed);
        slot.text.length = quint32(length);
        chunkUsed += length;
        return true;
    }

    void pack(const QVariant& v, LedgerSlot& slot, LedgerKind& kind) {
        slot.integer = 0;
        if (isLedgerNullText(v)) {
            kind = LedgerKind::Null;
            return;
        }
        switch (v.typeId()) {
        case QMetaType::QString:
            if (addText(*static_cast<const QString*>(v.constData()), slot)) {
                kind = LedgerKind::Text;
                return;
            }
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

    QString textOf(const LedgerSlot& slot) const {
        if (slot.text.length == 0) return QStringLiteral("");
        return QString(reinterpret_cast<const QChar*>(chunks[slot.text.chunk].get() + slot.text.at), qsizetype(slot.text.length));
    }

    QVariant unpack(const LedgerSlot& slot, LedgerKind kind) const {
        switch (kind) {
        case LedgerKind::Null: return QVariant(QMetaType::fromType<QString>());
        case LedgerKind::Text: return QVariant(textOf(slot));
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
        if (r.kinds[field] == LedgerKind::Text) return m_packed->textOf(r.cells[field]);
        if (r.kinds[field] == LedgerKind::Null) return {};
    }
    return value(i, field).toString();
}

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
    out.m_limit = std::max<qsizetype>(0, std::min(n, size()));
    return out;
}

QVariant LedgerLines::toVariant() const {
    // A statement's "transactions" still answers toList() with the maps.
    static const bool registered = [] {
        return QMetaType::registerConverter<LedgerLines, QVariantList>([](const LedgerLines& lines) { return lines.toList(); });
    }();
    Q_UNUSED(registered);
    return QVariant::fromValue(*this);
}

LedgerLines LedgerLines::of(const QVariant& transactions) {
    if (transactions.metaType() == QMetaType::fromType<LedgerLines>()) return transactions.value<LedgerLines>();
    return LedgerLines(transactions.toList());
}

#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// The lines of one account's ledger, read by the ledger screen's model and
// its printed document. The local ledger's lines are held packed: numbers as
// numbers and the texts of every line laid end to end in shared buffers, so
// a decade's ledger costs a few allocations instead of a map per line; a
// line's map is made only when someone asks for it. Lines that came as maps
// (the server's reply) are read as they are.
// Copies share the lines; reading is safe from any thread.
//
// Kept in a statement's "transactions" as a QVariant; toList() on that
// QVariant still gives the maps (entry_number, entry_date, description,
// debit, credit, line_description, running_balance), each value exactly as
// it was appended.
class LedgerLines {
public:
    enum Field {
        EntryNumber,
        EntryDate,
        Description,  // the entry's
        Debit,
        Credit,
        LineDescription,
        RunningBalance,
        // Only lines that came as maps may hold these.
        EntryDescription,
        CostCenterName,
    };

    LedgerLines() = default;
    // Lines read as maps.
    explicit LedgerLines(QVariantList maps);

    // Packs one line (its values as the query gave them).
    void append(const QVariant& entryNumber, const QVariant& entryDate, const QVariant& description, const QVariant& debit,
                const QVariant& credit, const QVariant& lineDescription, double runningBalance);

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // The line's value under the field's key, as its map would give it
    // (an invalid QVariant when the line has none).
    QVariant value(qsizetype i, Field field) const;
    // value(i, field).toString(), without a QVariant for packed texts.
    QString text(qsizetype i, Field field) const;
    // The amount as FinancialReportHelpers::safeDouble reads value(i, field).
    double amount(qsizetype i, Field field) const;
    // The line as a map.
    QVariantMap map(qsizetype i) const;
    QVariantList toList() const;
    // The first n lines (sharing them).
    LedgerLines first(qsizetype n) const;

    // Into a statement's "transactions", and back from it (packed lines or a
    // list of maps).
    QVariant toVariant() const;
    static LedgerLines of(const QVariant& transactions);

    static QString keyOf(Field field);

private:
    struct Packed;
    std::shared_ptr<Packed> m_packed;
    std::shared_ptr<const QVariantList> m_maps;
    qsizetype m_limit = -1;  // first(n): how many of the shared lines are seen
};

Q_DECLARE_METATYPE(LedgerLines)

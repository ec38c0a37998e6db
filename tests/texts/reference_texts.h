#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Where a text was found in the reference documents: "file.md:123 (4.106)".
struct TextSource {
    QString file;
    int line = 0;
    QString section;  // the number of the numbered heading above it
    QString toString() const;
};

// A key of the text table as another description cites it, together with the
// Arabic wording (and the English one when the citation gives it).
struct TextQuote {
    QString key;
    QString ar;
    QString en;
    bool hasEn = false;
    TextSource source;
};

// A row of the reference text tables: the English text of a key and, where
// the Arabic matters beyond translation, the Arabic text too.
struct ReferenceRow {
    QString en;
    QString ar;
    bool hasEn = false;
    bool hasAr = false;
    TextSource source;
};

// Reads the reference documents (Markdown) that describe the program: the
// reference text tables, and every place elsewhere that cites a key with its
// wording. Citations come in several layouts, all read here:
//   "60" ("ابحث بالاسم او الرقم" / "Search by name or number")   either order
//   "264" (الكمية :  / Quantity : )                                 no quotes
//   "788" ("ثانوي", "Secondary")  "1335" ("E"; Arabic "A")  "389" (Arabic "A", English "E")
//   "179" ("E" in English, "A" in Arabic)  "1948" (in Arabic "A", ...)  "3014" ("A")
//   "45": "الرقم" / "Number"   "33" reads "A" / "E"   "1784" reads "A" in Arabic and "E" in English
//   "145", "A" / "E"   "23" "A" / "E"   "70", "Name", "الاسم"
//   tables with a key column and Arabic and English columns.
// The loose layouts without parentheses ("145", "A" / "E" and "70", "E", "A")
// also appear as a title key followed by a message of its own, so they count
// only when their English half is the key's English text.
class ReferenceTexts {
public:
    // <repository>/../shared/spec, found from this source file's location.
    static QString defaultFolder();

    // Reads every *.md file of folder; false when the folder has none.
    bool readFolder(const QString& folder);
    // Reads documents given as (file name, text) pairs; used by readFolder
    // and by tests of the reader itself.
    void readDocuments(const QList<QPair<QString, QString>>& documents);

    const QHash<QString, ReferenceRow>& rows() const { return m_rows; }
    const QList<TextQuote>& quotes() const { return m_quotes; }

private:
    struct Document {
        QString file;
        QString text;
        QList<int> lineStarts;
        QList<QPair<int, QString>> sections;  // offset, number
        QList<QPair<int, QString>> titles;    // offset, title
    };
    static Document index(const QString& file, const QString& text);
    static TextSource sourceAt(const Document& doc, int offset);
    static QString titleAt(const Document& doc, int offset);
    void readRows(const Document& doc);
    void readInlineQuotes(const Document& doc);
    void readTables(const Document& doc);
    void add(const QString& key, const QString& ar, const QString& en, bool hasEn, const TextSource& source);
    bool englishIs(const QString& key, const QString& en) const;

    QHash<QString, ReferenceRow> m_rows;
    QList<TextQuote> m_quotes;
};

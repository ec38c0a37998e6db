/*
 * Reads Markdown documents into two stores: m_rows, the reference wording by key, and m_quotes,
 * the list of citations. readFolder loads the files and hands them to readDocuments, which indexes
 * each one, reads the rows of all of them, and after that collects the citations from running text
 * and from tables. Matches are kept as character offsets into the document, and sourceAt and
 * titleAt turn an offset into a line, a section and a title. Nothing is cleared between calls, so
 * a second read adds to what the first one found.
 */
#include "reference_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// A quoted text: backslash escapes a double quote or stands before "n".
const char* const kText = R"re("((?:[^"\\]|\\.)*)")re";
// kKey and kText hold one capture group each, so in a pattern built from them the groups count in
// order: the key is 1 and the texts are 2 and 3.
const char* const kKey = R"re("([0-9]+)")re";

// One character of the Arabic block is enough, so a mixed text such as "إيميل Gmail" counts as
// Arabic.
bool hasArabic(const QString& s) {
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    return arabic.match(s).hasMatch();
}

// Handles the two escapes the documents use; a backslash before another letter stays as it is.
QString unescape(QString s) {
    s.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    s.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return s;
}

// How the captured texts of a layout map to the two languages.
enum class Layout {
    ArabicFirst,   // two texts, Arabic first unless the script says otherwise
    EnglishFirst,  // two texts, English first unless the script says otherwise
    // The first text must hold Arabic and the two are never swapped. This drops a rule about a
    // digit, such as "3": "Must start with 3" / "يجب أن يبدأ بـ 3", which otherwise looks just
    // like a key with its wording.
    ArabicFirstStrict,
    // There is a single text, and it must hold Arabic; "105" ("❌ Error") is dropped.
    ArabicOnly,
};

// Group 1 of re must be the key, and groups 2 and 3 the texts in the order they are written.
// readInlineQuotes relies on this for each layout.
struct Form {
    QRegularExpression re;
    Layout layout;
    bool loose;  // counts only when its English half is the key's English
};

QRegularExpression rx(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::MultilineOption);
}

// Most specific first: a citation is read by the first layout that matches at
// its key.
const QList<Form>& forms() {
    static const QList<Form> all = [] {
        const QString k = QString::fromLatin1(kKey), t = QString::fromLatin1(kText);
        // A text without quotes, holding at least one Arabic character. It is matched as short as
        // possible and ends before a slash with a blank on each side, so "إضافي/ملاحظة /
        // Additional Number" splits at the second slash, and "الكمية :  / Quantity : " keeps one
        // blank after each colon.
        const QString arabicRun = QStringLiteral(R"([^"()\n]*?[\x{0600}-\x{06FF}][^"()\n]*?)");
        // The first layout looks ahead for what follows the second text, so more words may come
        // before the closing parenthesis, as in "141" ("إلغاء" / "Cancel", outlined).
        return QList<Form>{
            {rx(k + " \\(" + t + " / " + t + "(?=[),;])"), Layout::ArabicFirst, false},
            {rx(k + " \\(" + t + ", " + t + "\\)"), Layout::ArabicFirst, false},
            {rx(k + " \\(" + t + "[,;] Arabic " + t), Layout::EnglishFirst, false},
            {rx(k + " \\(Arabic " + t + ", English " + t), Layout::ArabicFirst, false},
            {rx(k + " \\(" + t + " in English, " + t + " in Arabic\\)"), Layout::EnglishFirst, false},
            {rx(k + " \\(in Arabic " + t), Layout::ArabicOnly, false},
            {rx(k + " \\((" + arabicRun + ") / ([^\"()\\n]*?)\\)"), Layout::ArabicFirst, false},
            {rx(k + ": " + t + " / " + t), Layout::ArabicFirstStrict, false},
            {rx(k + " (?:reads|is) " + t + " / " + t), Layout::ArabicFirst, false},
            {rx(k + " reads " + t + " in Arabic and " + t + " in English"), Layout::ArabicFirst, false},
            {rx(k + ",? " + t + " / " + t), Layout::ArabicFirst, true},
            {rx(k + ", " + t + ", " + t), Layout::EnglishFirst, true},
            {rx(k + " \\(which reads " + t + "\\)"), Layout::ArabicOnly, false},
            {rx(k + " \\(" + t + "\\)"), Layout::ArabicOnly, false},
        };
    }();
    return all;
}

// The outer bars go first, as they would give an empty cell at each end. A bar inside a quoted
// text splits it too; the row then has more cells than its header and readTables passes over it.
QStringList cells(const QString& line) {
    QString s = line.trimmed();
    if (s.startsWith('|')) s.remove(0, 1);
    if (s.endsWith('|')) s.chop(1);
    QStringList out = s.split('|');
    for (QString& c : out) c = c.trimmed();
    return out;
}

int columnOf(const QStringList& header, const QRegularExpression& name) {
    for (int i = 0; i < header.size(); ++i)
        if (name.match(header[i]).hasMatch()) return i;
    return -1;
}

// Whatever stands between the quoted texts is ignored, so "Auto" / "Enter" and "Auto", "Enter"
// both give two. A cell without quotes gives an empty list.
QStringList texts(const QString& cell) {
    static const QRegularExpression text(QString::fromLatin1(kText));
    QStringList out;
    for (auto it = text.globalMatch(cell); it.hasNext();) out << unescape(it.next().captured(1));
    return out;
}

}  // namespace

QString TextSource::toString() const {
    return QStringLiteral("%1:%2 (%3)").arg(file).arg(line).arg(section);
}

QString ReferenceTexts::defaultFolder() {
    // CTest names the source tree (objects keep no absolute paths, so that a
    // clone in another folder reuses the compiler cache); run by hand, the
    // tree is found from this file's path when that is absolute.
    QString source = qEnvironmentVariable("NAVO_SOURCE_DIR");
    if (source.isEmpty()) {
        // tests/texts/<this file> -> repository root
        QDir dir = QFileInfo(QStringLiteral(__FILE__)).absoluteDir();
        dir.cdUp();
        dir.cdUp();
        source = dir.absolutePath();
    }
    // The documents lie beside the repository, not in it: a source tree at /src/app gives
    // /src/shared/spec. Whether the folder exists is left to the caller to check.
    return QDir::cleanPath(QDir(source).absoluteFilePath(QStringLiteral("../shared/spec")));
}

bool ReferenceTexts::readFolder(const QString& folder) {
    const QDir dir(folder);
    // Sorting by name keeps the order of the quotes the same from run to run.
    const QStringList names = dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    QList<QPair<QString, QString>> documents;
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        // A file that cannot be opened is left out, so the result is also false when there are
        // *.md files but none could be read.
        if (!f.open(QIODevice::ReadOnly)) continue;
        documents.append({name, QString::fromUtf8(f.readAll())});
    }
    readDocuments(documents);
    return !documents.isEmpty();
}

void ReferenceTexts::readDocuments(const QList<QPair<QString, QString>>& documents) {
    QList<Document> docs;
    for (const auto& d : documents) docs.append(index(d.first, d.second));
    // Rows first: the loose layouts are checked against the rows' English.
    for (const Document& d : docs) readRows(d);
    // Within a document the quotes come layout by layout and those from tables come last, so
    // m_quotes does not follow the order of the text.
    for (const Document& d : docs) {
        readInlineQuotes(d);
        readTables(d);
    }
}

ReferenceTexts::Document ReferenceTexts::index(const QString& file, const QString& text) {
    Document doc{file, text, {0}, {}, {}};
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == '\n') doc.lineStarts.append(i + 1);
    static const QRegularExpression heading(QStringLiteral(R"(^# [A-Za-z]+ ([0-9]+\.[0-9]+): (.*)$)"),
                                            QRegularExpression::MultilineOption);
    // Matches come in text order, so both lists are sorted by offset; sourceAt and titleAt need
    // that to stop at the first heading beyond their offset.
    for (auto it = heading.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        doc.sections.append({int(m.capturedStart()), m.captured(1)});
        doc.titles.append({int(m.capturedStart()), m.captured(2)});
    }
    return doc;
}

TextSource ReferenceTexts::sourceAt(const Document& doc, int offset) {
    const auto line = std::upper_bound(doc.lineStarts.begin(), doc.lineStarts.end(), offset);
    QString section;
    for (const auto& s : doc.sections) {
        if (s.first > offset) break;
        section = s.second;
    }
    return {doc.file, int(line - doc.lineStarts.begin()), section};
}

QString ReferenceTexts::titleAt(const Document& doc, int offset) {
    QString title;
    for (const auto& t : doc.titles) {
        if (t.first > offset) break;
        title = t.second;
    }
    return title;
}

void ReferenceTexts::readRows(const Document& doc) {
    // A list entry that looks like a row counts only under a heading with such a title, so similar
    // lists in other sections are not taken for reference wording.
    static const QRegularExpression tableTitle(QStringLiteral("^(?:Interface|Help-center) texts, keys "));
    // Group 2 is the English text, group 3 the Arabic after it, and group 4 the Arabic of a row
    // without English.
    static const QRegularExpression row(
        QStringLiteral(R"re(^- "([0-9]+)": (?:%1(?: — Arabic %1)?|Arabic %1 \(no English text\))$)re").arg(QString::fromLatin1(kText)),
        QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(doc.text); it.hasNext();) {
        const auto m = it.next();
        if (!tableTitle.match(titleAt(doc, int(m.capturedStart()))).hasMatch()) continue;
        ReferenceRow r;
        // A group that took no part has the start -1, which tells a missing text from an empty one
        // written as "".
        r.hasEn = m.capturedStart(2) >= 0;
        r.en = unescape(m.captured(2));
        r.hasAr = m.capturedStart(3) >= 0 || m.capturedStart(4) >= 0;
        r.ar = unescape(m.capturedStart(3) >= 0 ? m.captured(3) : m.captured(4));
        r.source = sourceAt(doc, int(m.capturedStart()));
        // When a key has several rows, the one read last replaces the others.
        m_rows.insert(m.captured(1), r);
    }
}

// False also for a key without a row or without English there, so a loose citation of such a key
// is never accepted.
bool ReferenceTexts::englishIs(const QString& key, const QString& en) const {
    const auto r = m_rows.constFind(key);
    return r != m_rows.constEnd() && r->hasEn && r->en == en;
}

void ReferenceTexts::readInlineQuotes(const Document& doc) {
    // Offsets of the keys already read. An offset is added after a match has passed all checks, so
    // a match that is turned down leaves its key open to the later layouts.
    QSet<int> taken;
    for (const Form& form : forms()) {
        for (auto it = form.re.globalMatch(doc.text); it.hasNext();) {
            const auto m = it.next();
            const int at = int(m.capturedStart());
            if (taken.contains(at)) continue;
            const QString key = m.captured(1);
            QString ar = unescape(m.captured(2));
            QString en = unescape(m.captured(3));
            bool hasEn = form.layout != Layout::ArabicOnly;
            if (form.layout == Layout::EnglishFirst) std::swap(ar, en);
            if (form.layout == Layout::ArabicOnly) {
                if (!hasArabic(ar)) continue;
            } else if (form.layout == Layout::ArabicFirstStrict) {
                if (!hasArabic(ar)) continue;
            } else {
                // The script decides over the written order: "316" ("Debit" / "مدين (عليه دين
                // لك)") arrives with Arabic second and is swapped. A pair without Arabic is no
                // citation, and when both hold Arabic the order of the layout stands.
                const bool a = hasArabic(ar), e = hasArabic(en);
                if (!a && !e) continue;
                if (!a && e) std::swap(ar, en);
            }
            if (form.loose && (hasArabic(en) || !englishIs(key, en))) continue;
            taken.insert(at);
            add(key, ar, en, hasEn, sourceAt(doc, at));
        }
    }
}

void ReferenceTexts::readTables(const Document& doc) {
    static const QRegularExpression rule(QStringLiteral(R"(^\|[\s|:-]+\|\s*$)"));
    static const QRegularExpression keyHeader(QStringLiteral("^(?:[Tt]ext |[Gg]roup )?(?:[Kk]ey|[Ll]abel)$"));
    static const QRegularExpression arHeader(QStringLiteral("^Arabic$"));
    static const QRegularExpression enHeader(QStringLiteral("^English(?: text)?$"));
    // The whole cell must be quoted numbers parted by slashes or commas; a cell such as "inline"
    // passes its row over.
    static const QRegularExpression keyList(QStringLiteral(R"(^"[0-9]+"(?:\s*[/,]\s*"[0-9]+")*$)"));
    static const QRegularExpression keyRe(QString::fromLatin1(kKey));
    const QStringList lines = doc.text.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].startsWith('|') || !rule.match(lines[i + 1]).hasMatch()) continue;
        const QStringList header = cells(lines[i]);
        const int kc = columnOf(header, keyHeader), ac = columnOf(header, arHeader),
                  ec = columnOf(header, enHeader);
        int j = i + 2;
        for (; j < lines.size() && lines[j].startsWith('|'); ++j) {
            // A table without all three columns is still walked to its end, so that the outer loop
            // can go on after it.
            if (kc < 0 || ac < 0 || ec < 0) continue;
            const QStringList c = cells(lines[j]);
            if (c.size() != header.size() || !keyList.match(c[kc]).hasMatch()) continue;
            QStringList keys;
            for (auto it = keyRe.globalMatch(c[kc]); it.hasNext();) keys << it.next().captured(1);
            const QStringList ar = texts(c[ac]), en = texts(c[ec]);
            // Texts belong to keys by position, so a row with unequal counts cannot be paired and
            // is left out.
            if (ar.size() != keys.size() || en.size() != keys.size()) continue;
            // The lines and lineStarts are both cut at line feeds, so index j means the same line
            // in each.
            const TextSource source = sourceAt(doc, int(doc.lineStarts.value(j)));
            for (int n = 0; n < keys.size(); ++n) add(keys[n], ar[n], en[n], true, source);
        }
        // The loop's own step then lands on the first line after the table.
        i = j - 1;
    }
}

void ReferenceTexts::add(const QString& key, const QString& ar, const QString& en, bool hasEn,
                         const TextSource& source) {
    // Citations are not merged: a key cited twice gives two quotes, which is what lets
    // resolveCitedTexts compare them.
    m_quotes.append({key, ar, hasEn ? en : QString(), hasEn, source});
}

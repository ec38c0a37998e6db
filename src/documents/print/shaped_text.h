#pragma once

// One line of text shaped once and drawn from its glyphs: measuring a text
// and painting it then cost one shaping, not two, and a text a document
// repeats (a unit, a price) is shaped once for all its cells.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPaintDevice;
class QPainter;

namespace Print {

class LayoutContext;

// The text as the print face should be given it so that a PDF reader reads
// back what the page shows: the face draws the lam-alef ligature through
// glyphs its character map does not name, and Qt's PDF writer names a glyph
// only through that map, so "لا" would be copied and searched as a blank.
// Each lam-alef becomes its presentation form (isolated, or final after a
// letter that joins onward, kept joined by a zero-width joiner), which the
// map names and which looks the same.
QString withNamedLamAlef(QString text);
// The text withNamedLamAlef was given back: what a run of it stands for.
QString withPlainLamAlef(const QString& text);

// A layout of text in font (the print face: the Arabic family, then the
// Latin one) whose every glyph reads back: lam-alef as above, and "." and
// "!" of a text with Latin letters in the Latin face. The Arabic face draws
// those two signs beside Latin letters with glyphs of its own that its map
// does not name either ("a@b.c" would read "a@b c", "Total: 5.5" "5 5").
std::unique_ptr<QTextLayout> readableLayout(const QString& text, const QFont& font, QPaintDevice* device);

struct ShapedLine {
    // The shaper's layout of the text, drawn as it is; or, for figures set
    // without the shaper, their glyphs positioned from the line's top-left
    // corner (baselines at the ascent).
    std::unique_ptr<QTextLayout> layout;
    QList<QGlyphRun> runs;
    // The text the line shows.
    QString text;
    double width = 0;
    bool isEmpty() const { return !layout && runs.isEmpty(); }
};

// The texts shaped during one layout (LayoutContext::shapedTexts), by face,
// text and base direction. Bounded: a document of thousands of distinct
// names keeps only the newest few thousand lines.
class ShapedTexts {
public:
    // font: a face whose size is already in the device's units; face: an
    // object standing for that face (and device), kept alive by the cache
    // so that no other face takes its place. direction: the paragraph's
    // base direction, as a painter's layout direction gives it to its own text.
    // keep: whether the line is kept for the next time the text is asked
    // for: always (a text measured now and painted later), or from the
    // second time it is asked for (a list's cell shaped only to be painted:
    // a name printed once is let go as soon as it is drawn, a unit repeated
    // down the list is kept).
    enum class Keep { Always, WhenAskedAgain };
    std::shared_ptr<const ShapedLine> line(const std::shared_ptr<const void>& face, const QFont& font,
                                           QPaintDevice* device, const QString& text, Qt::LayoutDirection direction,
                                           Keep keep = Keep::Always);

    static std::shared_ptr<const ShapedLine> shape(const QFont& font, QPaintDevice* device, const QString& text,
                                                   Qt::LayoutDirection direction);
    // Draws the line with its top-left corner at topLeft in the painter's
    // pen, as one run of the context's text layer.
    static void draw(LayoutContext& ctx, QPainter& painter, const QPointF& topLeft, const ShapedLine& line);

private:
    // Figures alone ("1250.00", "12"): the face's own glyphs side by side,
    // without the shaper (digits neither join nor reorder); null when the
    // face lacks one of them.
    std::shared_ptr<const ShapedLine> figures(const void* faceKey, const QFont& font, QPaintDevice* device,
                                              const QString& text);

    struct Key {
        const void* face;
        QString text;
        bool rtl;
        bool operator==(const Key& o) const { return face == o.face && rtl == o.rtl && text == o.text; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.face, k.text, k.rtl); }
    QHash<Key, std::shared_ptr<const ShapedLine>> m_lines;
    QSet<size_t> m_askedOnce;  // the keys' hashes of lines let go the first time
    struct RawFace {
        QRawFont raw;
        double ascent = 0;
    };
    QHash<const void*, RawFace> m_raw;
    QHash<const void*, std::shared_ptr<const void>> m_faces;
};

}  // namespace Print

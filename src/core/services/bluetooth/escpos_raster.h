#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Receipt printers print Arabic only as pictures: their own character sets
// have no shaping. Every text line is therefore drawn with the document
// font into a 1-bit image as wide as the paper and sent as an ESC/POS
// raster (GS v 0).
class EscPosRaster {
public:
    // Size codes of the printer interface.
    enum Size { Normal = 0, Bold = 1, MediumBold = 2 };
    // Alignment codes; 2 (right) is ours, beyond the interface's two.
    enum Align { Left = 0, Center = 1, Right = 2 };

    // Dots across the paper: 576 for "80mm", 384 for "58mm" and anything else.
    static int widthForPaper(const QString& thermalPaperSize);

    // One text line (no line feeds) as a Format_Mono image widthDots wide,
    // pixel index 1 = a printed dot. Right to left unless the text starts
    // with a left-to-right letter. A line a little too wide is drawn
    // smaller to keep it on one line (a 32-character rule); a longer one
    // wraps onto further rows of the same image.
    static QImage renderLine(const QString& text, int widthDots, int sizeCode, int alignCode);

    // The image as GS v 0 commands, in bands of at most bandRows rows.
    static QByteArray encode(const QImage& mono, int bandRows = 256);

    static QByteArray initialize();  // ESC @
    static QByteArray lineFeed();    // LF
    static QByteArray cut();         // GS V 66 0: feed to the cutter and cut

    // The family of the bundled document font, registered on first use.
    static QString fontFamily();
};

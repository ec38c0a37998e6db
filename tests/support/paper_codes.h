#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// What a scanner reads off a paper: page 1 rendered (pdftoppm, 400 dpi) and
// read by zbarimg, and the e-invoice QR's tag-length-value fields.
namespace PaperCodes {

// The texts of the symbols of `symbology` ("qrcode", "code128", ...) on page 1,
// one per symbol; the files go to dir. A step that fails gives its name.
inline QStringList scan(const QByteArray& pdf, const QString& dir, const QString& symbology = QStringLiteral("qrcode")) {
    const QString pdfPath = QDir(dir).filePath("scan.pdf");
    QFile f(pdfPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {"write failed"};
    f.close();
    QProcess render;
    render.start("pdftoppm", {"-r", "400", "-png", "-singlefile", "-f", "1", pdfPath, QDir(dir).filePath("scan")});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {"pdftoppm failed"};
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--raw", "-Sdisable", "-S" + symbology + ".enable", QDir(dir).filePath("scan.png")});
    zbar.waitForFinished(60000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct Tlv {
    int tag;
    QByteArray value;
};

// The fields of a QR's base64 text: one byte of tag, one of length, the value.
inline QList<Tlv> readTlv(const QString& base64) {
    const QByteArray b = QByteArray::fromBase64(base64.trimmed().toLatin1());
    QList<Tlv> out;
    for (int i = 0; i + 1 < b.size();) {
        const int len = static_cast<unsigned char>(b.at(i + 1));
        out.append({static_cast<unsigned char>(b.at(i)), b.mid(i + 2, len)});
        i += 2 + len;
    }
    return out;
}

}  // namespace PaperCodes

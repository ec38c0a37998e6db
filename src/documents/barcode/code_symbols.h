#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

// Bar codes and QR codes are encoded by the codes module (modules/codes,
// navo_codes: libzint and libqrencode), loaded the first time a code is
// drawn, so that neither library is loaded at every start.
namespace CodeSymbols {

// A linear symbol as libzint lays it out: the dark bars in the symbol's own
// units (width × height).
struct Bars {
    float width = 0;
    float height = 0;
    QList<QRectF> bars;
};

// A QR symbol: width × width modules, row by row, 1 for a dark module.
struct QrModules {
    int width = 0;
    QByteArray dark;
};

// What is asked of libzint for one linear symbol. `symbology` is libzint's
// number (BARCODE_CODE128, ...); `unicode` reads the bytes as UTF-8.
struct BarsRequest {
    int symbology = 0;
    bool unicode = false;
    int quietModules = 0;
    QByteArray bytes;
};

enum class QrLevel { Low, Medium };
// How the text is put into the symbol: whole as 8-bit bytes, or split into
// the fittest modes (digits, letters, bytes) as libqrencode chooses.
enum class QrSplit { Whole8Bit, Fittest };

// False with the reason in *error when the module is missing or the text
// cannot be encoded.
bool encodeBars(const BarsRequest& request, Bars* out, QString* error);
bool encodeQr(const QByteArray& utf8, QrLevel level, QrSplit split, QrModules* out, QString* error);

}  // namespace CodeSymbols

// The module's entries.
using CodesModuleBars = bool (*)(const CodeSymbols::BarsRequest& request, CodeSymbols::Bars* out, QString* error);
using CodesModuleQr = bool (*)(const QByteArray& utf8, CodeSymbols::QrLevel level, CodeSymbols::QrSplit split,
                               CodeSymbols::QrModules* out, QString* error);
inline constexpr char kCodesModuleBars[] = "navo_codes_bars";
inline constexpr char kCodesModuleQr[] = "navo_codes_qr";

// The codes module (navo_codes): linear bar codes through libzint and QR
// codes through libqrencode, loaded the first time a code is drawn.

#include "documents/barcode/code_symbols.h"

#include <qrencode.h>
#include <zint.h>

#include <memory>
#include <type_traits>

namespace {

struct ZintSymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

struct QrCodeDeleter {
    void operator()(QRcode* c) const { QRcode_free(c); }
};

}  // namespace

// `out` is written on success alone; on failure it keeps its old content and the reason goes to
// `error`, which may be null.
extern "C" Q_DECL_EXPORT bool navo_codes_bars(const CodeSymbols::BarsRequest& request, CodeSymbols::Bars* out,
                                              QString* error) {
    std::unique_ptr<zint_symbol, ZintSymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        if (error) *error = QStringLiteral("libzint could not start");
        return false;
    }
    symbol->symbology = request.symbology;
    symbol->show_hrt = 0;
    // The quiet zone is counted in modules, the width of the narrowest bar, and not in pixels.
    symbol->whitespace_width = request.quietModules;
    if (request.unicode) symbol->input_mode = UNICODE_MODE;
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(request.bytes.constData()), int(request.bytes.size()), 0);
    // Result codes below ZINT_ERROR are warnings that still leave a usable symbol, so they count
    // as success.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        if (error) {
            const QString reason = QString::fromUtf8(symbol->errtxt);
            *error = reason.isEmpty() ? QStringLiteral("the barcode could not be encoded") : reason;
        }
        return false;
    }
    out->width = symbol->vector->width;
    out->height = symbol->vector->height;
    out->bars.clear();
    // Zint keeps the rectangles as a linked list owned by the symbol. Their values are copied
    // because the symbol is freed on return; colour -1 marks the ordinary foreground bars.
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1) out->bars.append(QRectF(r->x, r->y, r->width, r->height));
    return true;
}

extern "C" Q_DECL_EXPORT bool navo_codes_qr(const QByteArray& utf8, CodeSymbols::QrLevel level,
                                            CodeSymbols::QrSplit split, CodeSymbols::QrModules* out, QString* error) {
    // Every level other than Low is encoded as M.
    const QRecLevel ec = level == CodeSymbols::QrLevel::Low ? QR_ECLEVEL_L : QR_ECLEVEL_M;
    // Whole8Bit puts the text into a single byte segment; otherwise the library splits it into
    // numeric, alphanumeric and byte runs, which can give a smaller symbol. Version 0 lets it pick
    // the size, and the final 1 keeps upper and lower case apart. Both calls read up to the first
    // zero byte.
    std::unique_ptr<QRcode, QrCodeDeleter> code(split == CodeSymbols::QrSplit::Whole8Bit
                                                    ? QRcode_encodeString8bit(utf8.constData(), 0, ec)
                                                    : QRcode_encodeString(utf8.constData(), 0, ec, QR_MODE_8, 1));
    // The library returns null when, for example, the text is too long for the largest symbol.
    if (!code) {
        if (error) *error = QStringLiteral("the QR code could not be encoded");
        return false;
    }
    const int width = code->width;
    out->width = width;
    out->dark = QByteArray(width * width, '\0');
    // The lowest bit of each library byte is the dark flag; the others describe the module's role
    // and are dropped. Modules run row by row: at width 21 there are 441, and column 3 of row 2 is
    // at index 2 * 21 + 3 = 45.
    for (int i = 0; i < width * width; ++i) out->dark[i] = char(code->data[i] & 1);
    return true;
}

static_assert(std::is_same_v<decltype(&navo_codes_bars), CodesModuleBars>, "the entry CodeSymbols looks up");
static_assert(std::is_same_v<decltype(&navo_codes_qr), CodesModuleQr>, "the entry CodeSymbols looks up");

/*
 * Forwards each request to a function found by name in the codes module; a failed lookup becomes
 * false with its reason in *error.
 */
#include "documents/barcode/code_symbols.h"

#include "core/services/on_demand_module.h"

namespace CodeSymbols {

bool encodeBars(const BarsRequest& request, Bars* out, QString* error) {
    QString missing;
    // The template type must match the exported function's signature, which the name alone does
    // not show.
    const auto encode = OnDemandModule::resolve<CodesModuleBars>("codes", kCodesModuleBars, &missing);
    if (!encode) {
        if (error) *error = missing;
        return false;
    }
    return encode(request, out, error);
}

bool encodeQr(const QByteArray& utf8, QrLevel level, QrSplit split, QrModules* out, QString* error) {
    QString missing;
    const auto encode = OnDemandModule::resolve<CodesModuleQr>("codes", kCodesModuleQr, &missing);
    if (!encode) {
        if (error) *error = missing;
        return false;
    }
    return encode(utf8, level, split, out, error);
}

}  // namespace CodeSymbols

#include "controller/online_controller/sent_once/sent_once_kind.h"

#include "core/constant/app_link.h"

namespace SentOnceKinds {

// An asset is the one with its number, names, date and cost; its number is
// given when the form opens, so a second try carries the same.
const SentOnceKind& fixedAssetAdd() {
    static const SentOnceKind k{&AppLink::fixedAssetsAdd, &AppLink::fixedAssetsView, "asset_id",
                                "online_fixed_asset_pending", {"purchase_cost", "purchase_cost"}, {}, {},
                                {},
                                {{"asset_number", "asset_number"}, {"name_ar", "name_ar"},
                                 {"acquisition_date", "acquisition_date"}},
                                {}, "id", "الأصل الثابت", "أصل ثابت", "fixed asset", "a fixed asset"};
    return k;
}

}  // namespace SentOnceKinds

#include "controller/fixed_assets/fixed_assets_view_controller.h"

#include "core/localization/my_translation.h"

double DisposalChoice::amount() const {
    bool ok = false;
    const double v = amountText.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void FixedAssetsViewController::applyFilters() {
    // Compared in place: an absent value counts as the empty text.
    const auto differs = [](const std::optional<QString>& v, const QString& filter) {
        return v ? *v != filter : !filter.isEmpty();
    };
    const bool byCategory = categoryFilter != QLatin1String("all");
    const bool byStatus = statusFilter != QLatin1String("all");
    QList<FixedAssetModel> out;
    for (const FixedAssetModel& a : loadedAssets) {
        if (byCategory && differs(a.assetCategory, categoryFilter)) continue;
        if (byStatus && differs(a.status, statusFilter)) continue;
        if (!keepsAsset(a)) continue;
        out.append(a);
    }
    shownAssets = out;
    emit changed();
}

void FixedAssetsViewController::filterByCategory(const QString& key) {
    categoryFilter = key;
    applyFilters();
}

void FixedAssetsViewController::filterByStatus(const QString& key) {
    statusFilter = key;
    applyFilters();
}

void FixedAssetsViewController::disposeAsset(const FixedAssetModel& asset) {
    if (asset.status.value_or(QString()) != QLatin1String("active")) return;
    if (m_disposalOpener) m_disposalOpener(asset);
}

void FixedAssetsViewController::setLoaded(QList<FixedAssetModel> assets) {
    loadedAssets = std::move(assets);
    ++m_listVersion;
}

QString FixedAssetsViewController::getCategoryName(const QString& key) {
    return FixedAssetVocab::label(FixedAssetVocab::categories(), key);
}

QString FixedAssetsViewController::getCategoryColor(const QString& key) {
    static const QList<std::pair<const char*, const char*>> colours = {
        {"land", "#795548"},      {"building", "#1F3A6E"},  {"vehicle", "#1F3A6E"}, {"furniture", "#C9A84C"},
        {"equipment", "#9C27B0"}, {"computer", "#2D5AA0"}, {"other", "#8A9BB5"}};
    for (const auto& [k, c] : colours)
        if (key == QLatin1String(k)) return QString::fromLatin1(c);
    return QStringLiteral("#8A9BB5");
}

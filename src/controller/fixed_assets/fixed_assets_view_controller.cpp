#include "controller/fixed_assets/fixed_assets_view_controller.h"

#include "core/localization/my_translation.h"
#include "core/constant/kit_palette.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

double DisposalChoice::amount() const { return typedNumberOr0(amountText); }

void FixedAssetsViewController::applyFilters() {
    const bool byCategory = categoryFilter != QLatin1String("all");
    const bool byStatus = statusFilter != QLatin1String("all");
    const std::optional<QString> branch = branchShown();
    // A text no loaded asset has is -1, which no key holds.
    const auto number = [this](const QString& text) { return m_filterTexts.value(text, -1); };
    const int category = number(categoryFilter);
    const int status = number(statusFilter);
    const int branchNumber = branch ? number(*branch) : -1;
    const int noBranch = number(QString());
    // Positions only: the records stay where the loaded list holds them.
    QList<int> rows;
    const qsizetype count = qsizetype(m_filterKeys.size());
    for (qsizetype i = 0; i < count; ++i) {
        const FilterKey& k = m_filterKeys[size_t(i)];
        if (byCategory && k.category != category) continue;
        if (byStatus && k.status != status) continue;
        if (branch && k.branch != noBranch && k.branch != branchNumber) continue;
        rows.append(int(i));
    }
    shownAssets = FixedAssetSelection(loadedAssets, std::move(rows));
    emit changed();
}

QList<FixedAssetModel> FixedAssetSelection::toList() const {
    QList<FixedAssetModel> out;
    out.reserve(m_rows.size());
    for (int r : m_rows) out.append(m_all.at(r));
    return out;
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
    m_filterKeys.clear();
    m_filterKeys.reserve(size_t(loadedAssets.size()));
    m_filterTexts.clear();
    const auto number = [this](const std::optional<QString>& value) {
        static const QString absent;
        const QString& text = value ? *value : absent;
        auto it = m_filterTexts.constFind(text);
        if (it == m_filterTexts.cend()) it = m_filterTexts.insert(text, int(m_filterTexts.size()));
        return *it;
    };
    for (const FixedAssetModel& a : std::as_const(loadedAssets))
        m_filterKeys.push_back({number(a.assetCategory), number(a.status), number(a.branchId)});
    ++m_listVersion;
}

QString FixedAssetsViewController::getCategoryName(const QString& key) {
    return FixedAssetVocab::label(FixedAssetVocab::categories(), key);
}

QString FixedAssetsViewController::getCategoryColor(const QString& key) {
    static const QList<std::pair<const char*, QColor>> colours = {
        {"land", KitPalette::Material::brown500},      {"building", KitPalette::navy}, {"vehicle", KitPalette::navy},
        {"furniture", KitPalette::gold},               {"equipment", KitPalette::Material::purple500},
        {"computer", KitPalette::blue},                {"other", KitPalette::grey}};
    for (const auto& [k, c] : colours)
        if (key == QLatin1String(k)) return KitPalette::hex(c);
    return KitPalette::hex(KitPalette::grey);
}

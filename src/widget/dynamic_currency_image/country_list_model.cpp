#include "widget/dynamic_currency_image/country_list_model.h"

#include "widget/dynamic_currency_image/currency_pixmaps.h"

#include <QFont>

CountryListModel::CountryListModel(QString selectedCountryCode, QObject* parent)
    : QAbstractListModel(parent), m_selectedCode(std::move(selectedCountryCode)) {}

void CountryListModel::setRecords(QList<CountryCurrency> records) {
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

int CountryListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_records.size()); }

QVariant CountryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_records.size()) return {};
    const CountryCurrency& c = m_records.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return c.countryName();
    case Qt::DecorationRole: {
        auto it = m_pictures.find(c.iconAssetPath);
        if (it == m_pictures.end()) {
            const QPixmap pm = CurrencyPixmaps::roundedAsset(c.iconAssetPath, kPictureSize);
            it = m_pictures.insert(c.iconAssetPath, pm.isNull() ? CurrencyPixmaps::flagPlaceholder(kPictureSize) : pm);
        }
        return *it;
    }
    case SymbolRole: return c.currencySymbol;
    case SelectedRole: return c.countryCode == m_selectedCode;
    case CountryCodeRole: return c.countryCode;
    default: return {};
    }
}

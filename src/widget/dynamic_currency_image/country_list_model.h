#pragma once

#include "dynamic_currency_image/country_currency.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>

// The picker's rows: one record each, in table order. The display role is
// the country's name in the interface language, the decoration its rounded
// symbol picture (or the flag outline), SymbolRole the currency symbol and
// SelectedRole whether it is the current choice.
class CountryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SymbolRole = Qt::UserRole + 1, SelectedRole, CountryCodeRole };

    explicit CountryListModel(QString selectedCountryCode, QObject* parent = nullptr);

    void setRecords(QList<CountryCurrency> records);
    const QList<CountryCurrency>& records() const { return m_records; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    static constexpr int kPictureSize = 32;

private:
    QList<CountryCurrency> m_records;
    QString m_selectedCode;
    // Pictures by asset path: rows are painted often, decoded once.
    mutable QHash<QString, QPixmap> m_pictures;
};

#pragma once

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "data/model/fixed_asset_model.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <functional>

// The register's assets as rows of a list view (cards drawn by
// FixedAssetCardDelegate): no widget per asset.
class FixedAssetCardsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        NameRole,
        CategoryNameRole,
        ColorRole,
        GlyphRole,
        StatusTextRole,
        ActiveRole,
        CostTextRole,
        DepreciationTextRole,
        BookTextRole,
    };
    using QAbstractListModel::QAbstractListModel;

    void setAssets(const FixedAssetSelection& assets);
    const FixedAssetModel& assetAt(int row) const { return m_assets.at(row); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // An amount as the card shows it: two decimals, "0" when missing.
    static QString amountText(const std::optional<double>& v);
    // The category's Material glyph.
    static QString glyphOf(const QString& category);

private:
    FixedAssetSelection m_assets;
};

// One asset card: the category strip, icon, name and number, the status
// chip, the name, three amounts and the Edit / Dispose buttons.
class FixedAssetCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { Card, Edit, Dispose };
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where a part lies in a card's rectangle (buttons at the bottom, in
    // reading order); an empty rectangle for Dispose on a disposed asset.
    static QRect partRect(const QRect& card, Part part, bool active, Qt::LayoutDirection direction);

    std::function<void(int row, Part part)> onActivated;
};

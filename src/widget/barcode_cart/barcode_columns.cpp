#include "widget/barcode_cart/barcode_columns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace {

class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableView* table, std::function<QList<int>()> shares)
        : QObject(table), m_table(table), m_viewport(table->viewport()), m_shares(std::move(shares)) {}

    void fit() {
        const QList<int> shares = m_shares ? m_shares() : QList<int>();
        const int width = m_table->viewport()->width();
        int sum = 0, widest = 0;
        for (int i = 0; i < shares.size(); ++i) {
            sum += shares.at(i);
            if (shares.at(i) > shares.value(widest)) widest = i;
        }
        if (sum <= 0 || width <= 0) return;
        QList<int> widths;
        int left = width;
        for (int i = 0; i < shares.size(); ++i) {
            widths.append(width * shares.at(i) / sum);
            left -= widths.last();
        }
        widths[widest] += left;
        // A narrow column keeps room for its heading ("Operations" in a
        // share of a small pane), taken from the widest one while that
        // keeps its own.
        const QHeaderView* header = m_table->horizontalHeader();
        for (int i = 0; i < widths.size(); ++i) {
            if (i == widest) continue;
            const int need = header->sectionSizeHint(i) - widths.at(i);
            const int spare = widths.at(widest) - header->sectionSizeHint(widest);
            if (need <= 0 || spare <= 0) continue;
            const int moved = qMin(need, spare);
            widths[i] += moved;
            widths[widest] -= moved;
        }
        for (int i = 0; i < widths.size(); ++i) m_table->setColumnWidth(i, widths.at(i));
    }

protected:
    // The viewport is told its own going while the table, its parent, is
    // already past its table part: the filter asks nothing of the table then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == m_viewport) fit();
        return false;
    }

private:
    QTableView* m_table;
    const QObject* m_viewport;  // the one watched
    std::function<QList<int>()> m_shares;
};

}  // namespace

namespace BarcodeColumns {

void fitToWidth(QTableView* table, std::function<QList<int>()> shares) {
    auto* fitter = new ColumnFitter(table, std::move(shares));
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    // A narrow column keeps what its share gives it; the header's default
    // minimum would push the sum past the pane.
    header->setMinimumSectionSize(16);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->viewport()->installEventFilter(fitter);
    if (QAbstractItemModel* model = table->model()) {
        QObject::connect(model, &QAbstractItemModel::modelReset, fitter, [fitter] { fitter->fit(); });
        QObject::connect(model, &QAbstractItemModel::columnsInserted, fitter, [fitter] { fitter->fit(); });
        QObject::connect(model, &QAbstractItemModel::columnsRemoved, fitter, [fitter] { fitter->fit(); });
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, fitter, [fitter] { fitter->fit(); });
    }
    fitter->fit();
}

}  // namespace BarcodeColumns

#pragma once

#include <QVector>

class TableRowsModel;

// Shows only the rows of model whose key is one of the indexes in shown,
// the keys being the rows' indexes in a list of `all`; when every row is
// shown the filter goes. For pages whose controller filters its own list.
void showRowsAt(TableRowsModel* model, const QVector<int>& shown, int all);

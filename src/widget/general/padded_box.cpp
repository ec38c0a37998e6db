#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

template <class Box>
Box* paddedBox(QWidget* host, int margin, int spacing) {
    auto* box = new Box(host);
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(spacing);
    return box;
}

}  // namespace

QVBoxLayout* paddedColumn(QWidget* host, int margin, int spacing) { return paddedBox<QVBoxLayout>(host, margin, spacing); }

QHBoxLayout* paddedRow(QWidget* host, int margin, int spacing) { return paddedBox<QHBoxLayout>(host, margin, spacing); }

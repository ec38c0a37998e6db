/*
 * Funnels the four public overloads into one template that differs only in the layout class it
 * creates.
 */
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

template <class Box>
Box* paddedBox(QWidget* host, const QMargins& margins, int spacing) {
    // Passing host to the constructor installs the box as its layout and gives host ownership, so
    // host should not already have a layout.
    auto* box = new Box(host);
    box->setContentsMargins(margins);
    box->setSpacing(spacing);
    return box;
}

}  // namespace

QVBoxLayout* paddedColumn(QWidget* host, int margin, int spacing) {
    return paddedBox<QVBoxLayout>(host, {margin, margin, margin, margin}, spacing);
}

QHBoxLayout* paddedRow(QWidget* host, int margin, int spacing) {
    return paddedBox<QHBoxLayout>(host, {margin, margin, margin, margin}, spacing);
}

QVBoxLayout* paddedColumn(QWidget* host, const QMargins& margins, int spacing) {
    return paddedBox<QVBoxLayout>(host, margins, spacing);
}

QHBoxLayout* paddedRow(QWidget* host, const QMargins& margins, int spacing) { return paddedBox<QHBoxLayout>(host, margins, spacing); }

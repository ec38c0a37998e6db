#pragma once

class QHBoxLayout;
class QMargins;
class QVBoxLayout;
class QWidget;

// The layout filling host: its items margin pixels from every edge of host
// and spacing pixels apart.
QVBoxLayout* paddedColumn(QWidget* host, int margin, int spacing);
QHBoxLayout* paddedRow(QWidget* host, int margin, int spacing);
// The same with margins of their own on each edge.
QVBoxLayout* paddedColumn(QWidget* host, const QMargins& margins, int spacing);
QHBoxLayout* paddedRow(QWidget* host, const QMargins& margins, int spacing);

#pragma once

class QFrame;
class QString;
class QVBoxLayout;
class QWidget;

// A white rounded card named objectName with its title in bold navy at the
// top; body gets the card's column, for what goes under the title.
QFrame* titledCard(const QString& title, QVBoxLayout** body, const QString& objectName);

// host filled edge to edge by such a card; returns the card's column.
QVBoxLayout* fillWithTitledCard(QWidget* host, const QString& title, const QString& objectName);

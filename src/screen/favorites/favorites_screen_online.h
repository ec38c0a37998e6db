#pragma once

#include <QWidget>

class FavoritesPageBody;

// The online system's favorites page, in its frame.
class FavoritesScreenOnline : public QWidget {
    Q_OBJECT
public:
    explicit FavoritesScreenOnline(QWidget* parent = nullptr);
    FavoritesPageBody* body() const { return m_body; }

private:
    FavoritesPageBody* m_body;
};

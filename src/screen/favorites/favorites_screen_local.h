#pragma once

#include <QWidget>

class FavoritesPageBody;

// The local system's favorites page, in its frame.
class FavoritesScreenLocal : public QWidget {
    Q_OBJECT
public:
    explicit FavoritesScreenLocal(QWidget* parent = nullptr);
    FavoritesPageBody* body() const { return m_body; }

private:
    FavoritesPageBody* m_body;
};

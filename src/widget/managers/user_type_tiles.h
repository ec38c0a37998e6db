#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class ManagersFormController;

// One tile of the user-type picker.
class UserTypeTile : public QAbstractButton {
    Q_OBJECT
public:
    UserTypeTile(const QString& type, QWidget* parent = nullptr);
    QString type() const { return m_type; }
    void setChosen(bool on);
    bool isChosen() const { return m_chosen; }
    QSize sizeHint() const override { return {120, 84}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_type;
    bool m_chosen = false;
};

// The five user types side by side, wrapping when narrow. A tap picks the
// type (also when it is already picked), which resets the flags.
class UserTypeTiles : public QWidget {
    Q_OBJECT
public:
    explicit UserTypeTiles(ManagersFormController* controller, QWidget* parent = nullptr);
    const QList<UserTypeTile*>& tiles() const { return m_tiles; }
    UserTypeTile* tile(const QString& type) const;
    void refresh();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void arrange();
    ManagersFormController* m_c;
    QList<UserTypeTile*> m_tiles;
    int m_columns = 0;
};

#pragma once

#include <QWidget>

// Shown for a screen whose feature is not part of this build yet: it names
// the screen and its route so that menus and links still lead somewhere.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(const QString& pageClass, const QString& routeName, QWidget* parent = nullptr);
    QString pageClass() const { return m_pageClass; }
    QString routeName() const { return m_routeName; }

private:
    QString m_pageClass;
    QString m_routeName;
};

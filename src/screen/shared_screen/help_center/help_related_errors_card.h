#pragma once

#include <QFrame>
#include <QStringList>

// Under a help entry: the codes of the error messages it explains, so a
// user who saw one can tell they are in the right place.
class HelpRelatedErrorsCard : public QFrame {
    Q_OBJECT
public:
    explicit HelpRelatedErrorsCard(const QStringList& errorKeys, QWidget* parent = nullptr);

    // The chips' texts in display order.
    QStringList codes() const { return m_codes; }

private:
    QStringList m_codes;
};

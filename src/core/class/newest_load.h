#pragma once

#include <QtGlobal>

// Which of a screen's overlapping loads may still change what it shows:
// start() hands the new load its token and makes every earlier one stale;
// a reply whose token isNewest() is taken, any other is dropped. supersede()
// makes every running load stale without starting one (a cleared screen, a
// changed branch).
class NewestLoad {
public:
    quint64 start() { return ++m_last; }
    bool isNewest(quint64 token) const { return token == m_last; }
    void supersede() { ++m_last; }

private:
    quint64 m_last = 0;
};

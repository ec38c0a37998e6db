/*
 * Keeps each dialog request with its callback and settles it at most once, either at once through
 * the answerer, which goes before the automatic answer, or later when the test asks.
 */
#include "support/recording_dialogs.h"

void RecordingDialogs::show(const Request& request, Answer answer) {
    m_shown.append({request, std::move(answer), false});
    if (m_answerer) this->answer(m_answerer(request));
    else if (m_auto) this->answer(*m_auto);
}

bool RecordingDialogs::answer(bool accepted) {
    for (Shown& s : m_shown) {
        if (s.answered) continue;
        s.answered = true;
        // Copied because the callback may show another dialog, and appending to the list can
        // invalidate s.
        Answer a = s.answer;
        if (a) a(accepted);
        return true;
    }
    return false;
}

int RecordingDialogs::pending() const {
    int n = 0;
    for (const Shown& s : m_shown)
        if (!s.answered) ++n;
    return n;
}

void RecordingDialogs::closeTop() {
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it) {
        if (it->answered) continue;
        it->answered = true;
        ++m_closedByCaller;
        if (Answer a = it->answer) a(false);
        return;
    }
}

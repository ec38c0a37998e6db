#pragma once

#include "core/class/controller.h"
#include "support/navo_test.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// A search held off the interface thread before it reads, as a catalogue's
// long read holds it, until the test lets it go (at the latest when the hold
// goes). Every search that passes the gate is counted, with its text.
class HeldSearch {
public:
    explicit HeldSearch(QString text = QString()) : m_state(std::make_shared<State>()) {
        m_state->text = std::move(text);
    }
    ~HeldSearch() { release(); }
    // A gate for a list's or a browser's setSearchGateForTesting.
    std::function<void(const QString&)> gate() const {
        return [state = m_state](const QString& text) {
            std::unique_lock lock(state->mutex);
            ++state->passed;
            state->last = text;
            if (state->text.isNull() || text != state->text) return;
            state->held = true;
            state->wake.wait(lock, [&] { return state->released; });
        };
    }
    bool held() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->held;
    }
    // How many searches reached the gate, and the text of the last.
    int passed() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->passed;
    }
    QString last() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->last;
    }
    void release() {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->released = true;
        }
        m_state->wake.notify_all();
    }

private:
    struct State {
        QString text;
        QString last;
        std::mutex mutex;
        std::condition_variable wake;
        int passed = 0;
        bool held = false;
        bool released = false;
    };
    std::shared_ptr<State> m_state;
};

// The text given to a browser (a till's, a purchase entry's) as its search
// field gives it, and its answer shown (the pause after the last key runs as
// it does for a user); `wait` is the test's waitFor.
template <class Browser>
bool searchShown(Browser& browser, const QString& text, bool (*wait)(const std::function<bool()>&, int)) {
    int answers = 0;
    const QMetaObject::Connection seen = QObject::connect(&browser, &Controller::changed, [&] { ++answers; });
    browser.setSearchQuery(text);
    const bool shown = wait([&] { return answers > 0 && browser.shownSearch() == text; }, 4000);
    QObject::disconnect(seen);
    return shown;
}

#pragma once

#include "core/class/dialog_presenter.h"

#include <QList>

#include <optional>

// Records every dialog a controller shows and answers as the test says:
// pending dialogs wait until answer() is called, or are answered at once
// when an automatic answer is set.
class RecordingDialogs : public DialogPresenter {
    Q_OBJECT
public:
    struct Shown {
        Request request;
        Answer answer;
        bool answered = false;
    };

    void show(const Request& request, Answer answer = {}) override;

    // Answers the newest unanswered dialog with "not accepted".
    void closeTop() override;
    int closedByCaller() const { return m_closedByCaller; }
    // Answers the oldest unanswered dialog; false when there is none.
    bool answer(bool accepted);
    // From now on answer every dialog at once (std::nullopt: wait again).
    void setAutoAnswer(std::optional<bool> accepted) { m_auto = accepted; }
    // Answers each request as it is shown with what answerer says of it
    // (unset: no such answer), as a user who reads every question.
    void setAnswerer(std::function<bool(const Request&)> answerer) { m_answerer = std::move(answerer); }

    const QList<Shown>& shown() const { return m_shown; }
    int count() const { return m_shown.size(); }
    int pending() const;
    Request lastRequest() const { return m_shown.isEmpty() ? Request{} : m_shown.last().request; }
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    std::function<bool(const Request&)> m_answerer;
    std::optional<bool> m_auto;
    int m_closedByCaller = 0;
};

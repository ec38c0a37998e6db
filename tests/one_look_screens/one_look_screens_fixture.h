#pragma once

#include "core/constant/app_link.h"
#include "support/fake_company_server.h"
#include "support/two_language_window.h"

#include <QChar>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

inline const QList<QSize> kOneLookSizes{QSize(1366, 768), QSize(1280, 720)};

// Whether the text holds a letter of that script.
inline bool hasLetterOf(const QString& text, QChar::Script script) {
    for (const QChar c : text)
        if (c.script() == script && c.isLetter()) return true;
    return false;
}

// The program's window with a signed-in administrator, in either language
// and at either size, over the local system unless told otherwise.
class OneLookEveryPaper : public TwoLanguageWindowTest<> {
protected:
    void TearDown() override {
        TwoLanguageWindowTest<>::TearDown();
        if (server) AppLink::reset();
        server.reset();
    }

    RealWindow* openAt(const QString& lang, const QString& route, QSize size,
                       const QString& mode = QStringLiteral("local")) {
        return openWindow(lang, route, mode, size);
    }

    // Saves the window to /tmp/one_look_screens/<name>.png when NAVO_SHOTS=1.
    void shot(const QString& name) const;

    std::unique_ptr<FakeCompanyServer> server;
};

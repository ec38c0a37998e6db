#pragma once

#include "core/services/preferences.h"
#include "support/qstring_printer.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

// A time limit of the tests, grown under the sanitizers, which slow every
// step several times: a limit is for what never comes, not for what comes late.
inline int testTimeLimit(int ms) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return ms * 4;
#else
    return ms;
#endif
}

// Built with AddressSanitizer, which holds freed memory back before handing
// it out again and sets room aside around every block.
inline constexpr bool underAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

// Each test gets its own LOCALAPPDATA (and home, so the documents folder is
// private too), a fresh preferences file, an empty service registry with
// MyServices registered, Arabic as the interface language and a recording
// dialog presenter.
class NavoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString tempPath() const { return m_tmp->path(); }
    QString navoDbDir() const;
    Preferences& prefs();
    // Sets the interface language the way a stored preference would at start.
    void setLanguage(const QString& lang);
    // Runs the event loop until condition holds; false when timeoutMs passed
    // first. Use it as ASSERT_TRUE(waitFor(...)): QTRY_* macros only return
    // from a GoogleTest test, they never fail it.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 4000);

    RecordingDialogs* dialogs = nullptr;

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_oldLocal;
    QByteArray m_oldHome;
};

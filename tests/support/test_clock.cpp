/*
 * Moves AppClock to the instant named in the environment, or for the life of an At object.
 */
#include "support/test_clock.h"

#include "core/functions/app_clock.h"

#include <cstdio>
#include <cstdlib>

namespace TestClock {

void moveToTheRunsInstant() {
    const QByteArray named = qgetenv(kInstantVariable);
    // Unset and empty both leave the clock alone.
    if (named.isEmpty()) return;
    const QString text = QString::fromLatin1(named).trimmed();
    QDateTime instant = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!instant.isValid()) instant = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!instant.isValid()) {
        std::fprintf(stderr, "%s=%s is not \"yyyy-MM-dd HH:mm:ss\" (or with \".zzz\")\n", kInstantVariable, named.constData());
        std::exit(2);
    }
    AppClock::moveTo(instant);
}

// The offset is read before the body moves the clock, so nested objects unwind correctly in
// reverse order.
At::At(const QDateTime& instant) : m_before(AppClock::offsetMSecs()) { AppClock::moveTo(instant); }

At::~At() { AppClock::moveBy(m_before); }

}  // namespace TestClock

/*
 * Turns one reading of the program's clock into fixed-width ISO text, through the C library's
 * local time conversion and digits written straight into the string. Both public functions take
 * the same path and fall back to Qt's formatting when the reading can't be used.
 */
#include "core/services/sqlite/local_clock.h"

#include "core/functions/app_clock.h"

#include <QDateTime>

#include <algorithm>
#include <ctime>

namespace {

struct LocalClockReading {
    std::tm fields{};
    int millis = 0;
    bool ok = false;
};

LocalClockReading readLocalClock() {
    LocalClockReading r;
    // The program's clock, moved with it (AppClock).
    const qint64 ms = AppClock::nowMSecs();
    // Rounds down, also before 1970, so the milliseconds stay within 0 to 999: -1 ms gives second
    // -1 and 999 ms, where plain division would give second 0 and -1 ms.
    const std::time_t seconds = std::time_t(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
#if defined(_WIN32)
    r.ok = localtime_s(&r.fields, &seconds) == 0;
#else
    r.ok = localtime_r(&seconds, &r.fields) != nullptr;
#endif
    r.millis = int(ms - qint64(seconds) * 1000);
    return r;
}

// Writes value as width digits, zero-padded, at out.
char16_t* putLocalClockDigits(char16_t* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    return out + width;
}

QString formatLocalClock(const LocalClockReading& r, bool withTime) {
    // The buffer starts uninitialized, so its length must equal what is written below: 10 for the
    // date, 23 with "T08:05:09.007" after it.
    QString text(withTime ? 23 : 10, Qt::Uninitialized);
    auto* p = reinterpret_cast<char16_t*>(text.data());
    p = putLocalClockDigits(p, r.fields.tm_year + 1900, 4);
    *p++ = u'-';
    p = putLocalClockDigits(p, r.fields.tm_mon + 1, 2);
    *p++ = u'-';
    p = putLocalClockDigits(p, r.fields.tm_mday, 2);
    if (!withTime) return text;
    *p++ = u'T';
    p = putLocalClockDigits(p, r.fields.tm_hour, 2);
    *p++ = u':';
    p = putLocalClockDigits(p, r.fields.tm_min, 2);
    *p++ = u':';
    // A leap second reads as 60 from some C libraries; Qt never shows one.
    p = putLocalClockDigits(p, std::min(r.fields.tm_sec, 59), 2);
    *p++ = u'.';
    putLocalClockDigits(p, r.millis, 3);
    return text;
}

}  // namespace

namespace LocalClock {

QString nowText() {
    const LocalClockReading r = readLocalClock();
    // The digit writer keeps only a year's last four digits, so other years, and a failed
    // conversion, go to Qt.
    if (!r.ok || r.fields.tm_year + 1900 < 1000 || r.fields.tm_year + 1900 > 9999)
        return AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    return formatLocalClock(r, true);
}

QString todayText() {
    const LocalClockReading r = readLocalClock();
    if (!r.ok || r.fields.tm_year + 1900 < 1000 || r.fields.tm_year + 1900 > 9999)
        return AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    return formatLocalClock(r, false);
}

}  // namespace LocalClock

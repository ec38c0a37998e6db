#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The process's time zone for as long as the object lives ("Asia/Riyadh",
// "Europe/Berlin"), then the zone it found: a test whose fault shows only
// away from UTC (a stamp SQLite wrote in UTC beside the shop's local ones)
// says so with one of these.
class TestZone {
public:
    explicit TestZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TestZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TestZone(const TestZone&) = delete;
    TestZone& operator=(const TestZone&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

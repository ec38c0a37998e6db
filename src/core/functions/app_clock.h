#pragma once

#include <QDate>
#include <QDateTime>
#include <QFileDevice>

class QFileInfo;
class QString;

// The program's one wall clock. Every date or time that the program stores,
// compares or prints comes from here, so a run can be moved to any instant
// (1 January, 29 February, a year's last second) and everything that reads
// "today" agrees: the documents, the periods, the papers and the files'
// ages. Moving it shifts the clock and keeps it running; it never stands
// still. The ages of files go through fileTime()/setFileTime(), so that a
// file written a second ago is a second old on a moved clock too.
//
// Elapsed time (timeouts, progress, benchmarks) is measured with
// QElapsedTimer, which is not a date and is never moved.
namespace AppClock {

QDateTime now();
QDateTime nowUtc();
QDate today();
qint64 nowMSecs();
// The same in microseconds, for a stamp that keeps them (a movement's
// ".zzzzzz", a mail's send time): the system's microseconds on this clock.
qint64 nowMicros();

// A file's time on this clock, and setting one from it.
QDateTime fileTime(const QFileInfo& info, QFileDevice::FileTime which = QFileDevice::FileModificationTime);
bool setFileTime(const QString& path, const QDateTime& when,
                 QFileDevice::FileTime which = QFileDevice::FileModificationTime);

// The system's own clock, never moved: only for a time written straight to
// the disk as a file's stamp (the file system keeps the system's time, and
// fileTime() moves it when it is read).
qint64 systemMSecs();

// How far the clock stands from the system's, in milliseconds (0 unless moved).
qint64 offsetMSecs();
// Moves the clock so that it reads `instant` now and runs on from there.
// For the tests' harness; the program never moves its clock.
void moveTo(const QDateTime& instant);
// Sets how far the clock stands from the system's (what offsetMSecs() gave).
void moveBy(qint64 offsetMs);

}  // namespace AppClock

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Small files that must survive a stop at any moment (the preferences, a
// sale's pending mark), written without making their writer wait for the
// disk.
//
// write() puts the bytes in a new file beside the old one and renames it over
// the old one before it returns: a reader, or a program started after this
// one was killed, finds the old file or the new one, never a part. The bytes
// are then in the system's cache, which a killed program does not lose; only
// a power cut needs them on the disk, and that flush (the file's, then its
// folder's) is done by a background thread. Every flush asked for is done
// before the program ends (flushPending runs at exit), and a write made while
// the program ends is flushed at once.
//
// On Linux the new version is written into the file's spare (an emptied
// former version; else a new "<file>.replaced-<random>") and swapped with
// the old one in one step; the old one (a removed file too) is set aside
// under the spare's name and emptied by a background thread of its own
// (never waiting behind a round of flushes) to be the next spare (or
// deleted after the round's flush when the file has one):
// making and freeing an inode per write, or freeing blocks in the writer's
// call, can wait for the disk. What a stopped run left set aside goes at the
// file's first write of a later run.
namespace DurableFile {

// Owner-only permissions for a file made new. False with error set when the
// folder refused the file; the old file is then untouched.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Removes the file; its folder's flush follows in the background.
bool remove(const QString& path);
// Deletes every former version that an earlier run left set aside in the
// folder ("<file>.replaced-*"), whatever its age. For a program that holds
// the folder alone (DataFolderLock), at its start: a run killed during a
// write leaves one, and the age rule of the first write's own sweep (which
// spares a file another writer may be using) kept those of quick restarts.
int sweepLeftovers(const QString& folder);
// Waits until every flush asked for so far is done.
void flushPending();
// Flushes asked for and not done yet.
int pendingFlushes();
// Flushes done since the program started.
qint64 flushesDone();

// Tests: while held, the background thread flushes nothing (flushPending and
// the exit still do); an observer sees each finished flush's path.
void holdFlushesForTesting(bool held);
void setFlushObserverForTesting(std::function<void(const QString& path)> observer);
// Tests: whether the file's next write finds its spare emptied and ready.
bool spareReadyForTesting(const QString& path);

}  // namespace DurableFile

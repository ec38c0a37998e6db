#pragma once

// The system's fonts read ahead of the first text. Reading the font
// configuration and listing every installed font into the toolkit's font
// database is most of the work before the splash's first paint, and none of
// it needs the window: it runs on a thread of its own while the main thread
// connects to the display and builds the window.
//
//   start()             before the application object exists: reads the
//                       font configuration (fontconfig) at once;
//   applicationReady()  once it exists: the same thread then lists the
//                       fonts into the toolkit's database;
//   wait()              before the first text is measured: waits for both
//                       (returns at once when start() was never called).
//
// The toolkit's font database locks itself, so a text measured before
// wait() is still right, only slower.
namespace FontWarmUp {
void start();
void applicationReady();
void wait();
}  // namespace FontWarmUp

#pragma once
// Every test binary runs in its own sandbox: fresh temporary HOME,
// XDG_CACHE_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR folders and a working
// folder of its own, so no test touches a user's files or another test's.

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTest>

namespace rbtest {

// The longest a test waits for an event it needs (a page loaded, a renderer
// up, a thread ended, a window shown) before it fails: generous, as a busy
// two-core machine running the sanitizer build is slow; a wait ends as soon
// as its event comes, so the limit costs nothing when all is well.
constexpr int kEventWaitMs = 60000;

// Creates the sandbox and changes into its working folder. Call before the
// application object exists.
void prepareEnvironment();
// The sandbox's working folder (the process's current folder at start).
QString workDir();
// Folder holding the data files the build copied beside the programs.
QString buildDataDir();
// Folder of hand-written fixture files.
QString fixtureDir();
// Copies the shipped factor tables and pictures into the working folder.
void copyShippedData(const QString& intoDir = workDir());

template <class T, class App>
int run(int argc, char** argv) {
    prepareEnvironment();
    App app(argc, argv);
    T test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace rbtest

// A test of window-free code.
#define RB_CORE_TEST_MAIN(TestClass) \
    int main(int argc, char** argv) { return rbtest::run<TestClass, QCoreApplication>(argc, argv); }
// A test that builds windows (offscreen).
#define RB_GUI_TEST_MAIN(TestClass) \
    int main(int argc, char** argv) { return rbtest::run<TestClass, QApplication>(argc, argv); }

#pragma once
// Every test binary runs in its own sandbox: fresh temporary HOME,
// XDG_CACHE_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR folders and a working
// folder of its own, so no test touches a user's files or another test's.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
// A file of that name in the working folder.
inline QString workPath(const QString& name) { return QDir(workDir()).filePath(name); }
// The file's bytes; empty when it cannot be read.
inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Writes bytes as the whole file; the test fails when it cannot.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}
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

/*
 * Builds a sandbox for each test process, once. prepareEnvironment picks the offscreen platform
 * unless one is already set, creates a temporary root with owner-only home, cache, config, data
 * and runtime folders, points the matching variables at them, and changes into a work folder
 * beneath the root. workDir, buildDataDir and fixtureDir then report folders. copyShippedData
 * refreshes the shipped .ini and .bmp files in a folder.
 */
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace rbtest {

namespace {
// Created once and never deleted, so the temporary folders last for the whole run; a non-null
// value also marks the environment as prepared.
QTemporaryDir* g_root = nullptr;
QString g_work;
}  // namespace

void prepareEnvironment() {
    // A second call returns at once, so the variables and the working folder are set only the
    // first time.
    if (g_root) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The browser control needs shared GL contexts set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    g_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/rbtest-XXXXXX"));
    const QString root = g_root->path();
    const char* vars[][2] = {{"HOME", "/home"},
                             {"XDG_CACHE_HOME", "/cache"},
                             {"XDG_CONFIG_HOME", "/config"},
                             {"XDG_DATA_HOME", "/share"},
                             {"XDG_RUNTIME_DIR", "/runtime"}};
    for (auto& v : vars) {
        const QString p = root + QString::fromLatin1(v[1]);
        QDir().mkpath(p);
        // Owner-only (0700), as the XDG runtime folder must be; the other folders get the same.
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(v[0], p.toLocal8Bit());
    }
    g_work = root + QStringLiteral("/work");
    QDir().mkpath(g_work);
    QDir::setCurrent(g_work);
}

// Empty until prepareEnvironment has run.
QString workDir() { return g_work; }
QString buildDataDir() { return QStringLiteral(RB_BUILD_DATA_DIR); }
QString fixtureDir() { return QStringLiteral(RB_TEST_DATA_DIR); }

void copyShippedData(const QString& intoDir) {
    QDir src(buildDataDir());
    const auto files = src.entryList({QStringLiteral("*.ini"), QStringLiteral("*.bmp")}, QDir::Files);
    for (const QString& f : files) {
        // QFile::copy does not overwrite an existing file, so the old copy is removed first and
        // the shipped version always wins.
        QFile::remove(intoDir + '/' + f);
        QFile::copy(src.filePath(f), intoDir + '/' + f);
    }
}

}  // namespace rbtest

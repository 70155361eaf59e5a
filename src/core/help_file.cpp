/*
 * Reads a help file through a separate reader program, started once per request. Open runs the
 * reader's "info" command and remembers the file's size and modification time. Read runs "object"
 * for one name and caches each answer until Close. A run that times out marks the file stalled;
 * after that, Read answers only from the cache until the next Open or Close. FileChanged compares
 * the file's size and modification time with those taken at Open.
 */
#include "core/help_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace core {

namespace {
// The total size of cached answers. Once a new answer would pass it, the whole cache is dropped
// first.
constexpr qint64 CacheLimit = 32 * 1024 * 1024;
}

QString HelpFile::ReaderPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ovanta-helpreader");
}

std::optional<QByteArray> HelpFile::RunReader(const QStringList& arguments, bool* timedOut) {
    if (timedOut) *timedOut = false;
    QProcess reader;
    reader.setProgram(ReaderPath());
    // A sanitizer build of the reader: what it leaves at its exit is no leak
    // of a process that ends at once, and must not turn a good answer into a
    // failure.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    reader.setProcessEnvironment(env);
    reader.setArguments(arguments);
    // Standard input is empty and standard error is thrown away, so only standard output is
    // gathered.
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    reader.start(QIODevice::ReadOnly);
    // A reader that does not start returns no answer and leaves timedOut false.
    if (!reader.waitForStarted(TimeoutMs)) return std::nullopt;
    QByteArray out;
    auto stop = [&reader] {
        reader.kill();
        reader.waitForFinished(1000);
    };
    while (reader.state() != QProcess::NotRunning) {
        // The deadline counts from just before start, so the wait for the start uses part of it.
        const qint64 left = TimeoutMs - clock.elapsed();
        if (left <= 0) {
            stop();
            if (timedOut) *timedOut = true;
            return std::nullopt;
        }
        // Returns when output comes, the reader ends, or the slice is up.
        reader.waitForReadyRead(int(qMin<qint64>(left, 100)));
        out += reader.readAllStandardOutput();
        if (out.size() > helpstream::MaxOutput) {
            stop();
            return std::nullopt;
        }
    }
    out += reader.readAllStandardOutput();
    // A crash or a nonzero exit code discards the output. The size is tested again because the
    // last read after the exit can push the output past the limit.
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return std::nullopt;
    if (out.size() > helpstream::MaxOutput) return std::nullopt;
    return out;
}

bool HelpFile::Open(const QString& path) {
    // Close runs first, so a failed Open leaves the object closed, with no file, no cache and no
    // stall.
    Close();
    // Taken before the reader looks at the file: a file replaced while it
    // is read counts as changed at the next request.
    const QFileInfo file(path);
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    const auto out = RunReader({QStringLiteral("info"), path});
    const auto info = out ? DecodeHelpInfo(*out) : std::nullopt;
    if (!info) return false;
    open_ = true;
    path_ = path;
    size_ = size;
    modified_ = modified;
    info_ = *info;
    return true;
}

bool HelpFile::FileChanged() const {
    if (!open_) return false;
    const QFileInfo file(path_);
    return !file.exists() || file.size() != size_ || file.lastModified() != modified_;
}

void HelpFile::Close() {
    open_ = false;
    stalled_ = false;
    path_.clear();
    size_ = -1;
    modified_ = QDateTime();
    info_ = HelpInfo();
    cache_.clear();
    cacheBytes_ = 0;
}

QByteArray HelpFile::Read(const QString& object) {
    if (!open_ || object.isEmpty()) return QByteArray();
    const auto cached = cache_.constFind(object);
    // A cached answer is returned even after a stall.
    if (cached != cache_.cend()) return *cached;
    if (stalled_) return QByteArray();
    bool timedOut = false;
    const auto out = RunReader({QStringLiteral("object"), path_, object}, &timedOut);
    if (timedOut) stalled_ = true;
    const auto bytes = out ? DecodeHelpObject(*out) : std::nullopt;
    // A failed run is cached as an empty answer, so the same object is not asked for again until
    // Close. For example, with 31 MiB cached and a 2 MiB answer, the cache is cleared and holds
    // only the new entry.
    const QByteArray result = bytes ? *bytes : QByteArray();
    if (cacheBytes_ + result.size() > CacheLimit) {
        cache_.clear();
        cacheBytes_ = 0;
    }
    cache_.insert(object, result);
    cacheBytes_ += result.size();
    return result;
}

}  // namespace core

#pragma once
// HelpFile: a compiled help file (.chm) as the help window reads it. The
// reading itself happens in the help reader, a program of ours started from
// the program's folder for each request under a memory and time limit (see
// core/help_stream.h): a damaged file may crash or hang the reader, never
// the program. A request the reader does not answer in time or in full
// counts as a file (or object) that cannot be read.

#include "core/help_stream.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace core {

class HelpFile {
public:
    // How long one request may take before the reader is stopped.
    static constexpr int TimeoutMs = 4000;

    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return open_; }
    QString Path() const { return path_; }
    // Whether the file on disk is no longer the one that was read: its size
    // or modification time differs, or it is gone. A help file may be
    // replaced while the program runs (a damaged one by a good one).
    bool FileChanged() const;

    // The object's bytes ("/topic.htm"); empty when it is not in the file or
    // cannot be read.
    QByteArray Read(const QString& object);

    QString Title() const { return info_.title; }
    QString DefaultTopic() const { return info_.defaultTopic; }
    QVector<HelpEntry> Contents() const { return info_.contents; }
    QVector<HelpEntry> Index() const { return info_.index; }
    // The topic mapped to a context id, or an empty text when it is not mapped.
    QString TopicForContext(std::uint32_t id) const { return info_.contexts.value(id); }

    // The help reader beside the program.
    static QString ReaderPath();
    // Runs the reader with arguments; its whole standard output when it ended
    // normally with status 0 within TimeoutMs and helpstream::MaxOutput bytes,
    // nothing otherwise. timedOut says whether it had to be stopped.
    static std::optional<QByteArray> RunReader(const QStringList& arguments, bool* timedOut = nullptr);

private:
    bool open_ = false;
    // A request that had to be stopped: every further one would likely make
    // the user wait as long again (a page asks for its pictures one by one),
    // so the file's objects count as unreadable from then on.
    bool stalled_ = false;
    QString path_;
    // The file's size and modification time when it was read.
    qint64 size_ = -1;
    QDateTime modified_;
    HelpInfo info_;
    // Objects read so far (a page asks for its style sheet and pictures
    // again on every visit), failures included, within a bound.
    QHash<QString, QByteArray> cache_;
    qint64 cacheBytes_ = 0;
};

}  // namespace core

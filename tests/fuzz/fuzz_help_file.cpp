// The help file, read as the help window reads it: through the help reader,
// a process of its own (core/help_file.h), started from beside this program.
// The input is the help file. chmlib runs in the reader, out of this
// process's sight, so the fuzzer mutates blindly around the seeds; what it
// checks is what the window relies on:
// - every request (the file's description, then the pages the window asks
//   for first) ends within the reader's time limit, with an answer or none;
// - what is taken stays within the bounds of the reader's output.
// A file the reader cannot describe is the window's error page.
#include "fuzz_support.h"

#include "core/help_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace core;

namespace {

// Starting and stopping the reader on a loaded machine (or a sanitizer
// build of it) on top of its own limit.
constexpr qint64 SlackMs = 3000;

void CheckText(const QString& s) { FUZZ_CHECK(s.toUtf8().size() <= helpstream::MaxText, s.left(80)); }

void CheckEntries(const QVector<HelpEntry>& list) {
    FUZZ_CHECK(list.size() <= helpstream::MaxEntries);
    for (const HelpEntry& e : list) {
        FUZZ_CHECK(e.level >= 0 && e.level <= helpstream::MaxLevel);
        CheckText(e.name);
        CheckText(e.local);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The reader is found beside the program.
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = fuzz::ScratchPath("help.chm");
    fuzz::WriteScratch(path, fuzz::Bytes(data, size));
    HelpFile help;
    QElapsedTimer clock;
    clock.start();
    const bool open = help.Open(path);
    FUZZ_CHECK(clock.elapsed() <= HelpFile::TimeoutMs + SlackMs, QString::number(clock.elapsed()));
    if (!open) return 0;
    CheckText(help.Title());
    CheckText(help.DefaultTopic());
    CheckEntries(help.Contents());
    CheckEntries(help.Index());
    // The pages a first look at the file asks for.
    QStringList pages{help.DefaultTopic()};
    if (!help.Contents().isEmpty()) pages << help.Contents().first().local;
    if (!help.Index().isEmpty()) pages << help.Index().first().local;
    for (const QString& page : pages) {
        clock.restart();
        const QByteArray bytes = help.Read(page);
        FUZZ_CHECK(clock.elapsed() <= HelpFile::TimeoutMs + SlackMs, page + ' ' + QString::number(clock.elapsed()));
        FUZZ_CHECK(bytes.size() <= helpstream::MaxObject);
    }
    return 0;
}

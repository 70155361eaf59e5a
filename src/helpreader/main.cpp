// The help reader: reads a compiled help file for the help window of the
// programs, which start it for each request and take only its output (see
// core/help_stream.h). chmlib, which does the reading, is not safe on a
// damaged file (null writes, divisions by zero, endless loops, 4 GB
// allocations); here such a file costs this short-lived process only, held
// to a memory and time limit, never the program with the user's work.
//
//   ovanta-helpreader info <file.chm>            title, default topic, contents, index, context map
//   ovanta-helpreader object <file.chm> </path>  one object of the file
//
// Exit status 0 with the output on stdout; anything else is a failure.
#include "core/help_stream.h"
#include "core/input_file.h"
#include "helpreader/chmfile.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define RB_HELPREADER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RB_HELPREADER_ASAN 1
#endif
#endif

#ifdef RB_HELPREADER_ASAN
// An address-sanitizer build reserves far more address space than the limit
// below allows, so there the limit is left out and the sanitizer's own
// allocation bound plays its part.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=512:allocator_may_return_null=1:detect_leaks=0";
}
#endif

namespace {

constexpr rlim_t MemoryLimit = 512u * 1024 * 1024;
constexpr rlim_t CpuSeconds = 4;  // the program waits less than that

void Limit(int resource, rlim_t soft, rlim_t hard) {
    rlimit r{soft, hard};
    setrlimit(resource, &r);
}

bool WriteOut(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Limit(RLIMIT_CORE, 0, 0);
    Limit(RLIMIT_CPU, CpuSeconds, CpuSeconds + 1);
#ifndef RB_HELPREADER_ASAN
    Limit(RLIMIT_AS, MemoryLimit, MemoryLimit);
#endif
    const bool info = argc == 3 && std::strcmp(argv[1], "info") == 0;
    const bool object = argc == 4 && std::strcmp(argv[1], "object") == 0;
    if (!info && !object) {
        std::fputs("usage: ovanta-helpreader info FILE | object FILE PATH\n", stderr);
        return 2;
    }
    // chmlib opens the file by name, and a FIFO there would hold that open
    // until the program gives up on the reader. The file is opened here the
    // way every file from outside is, and chmlib opens the same file again
    // through its descriptor, so nothing can be put in its place in between
    // (by the name itself where /proc is not mounted; the time limit then
    // still bounds the wait).
    const QString path = QString::fromLocal8Bit(argv[2]);
    core::InputFile file;
    if (!file.Open(path)) return 1;
    const QString opened = QStringLiteral("/proc/self/fd/%1").arg(file.File().handle());
    helpreader::ChmFile chm;
    if (!chm.Open(QFileInfo::exists(opened) ? opened : path)) return 1;
    if (object) return WriteOut(core::EncodeHelpObject(chm.Read(QString::fromUtf8(argv[3])))) ? 0 : 1;

    core::HelpInfo out;
    out.title = chm.Title();
    out.defaultTopic = chm.DefaultTopic();
    auto convert = [](const QVector<helpreader::ChmSitemapEntry>& entries) {
        QVector<core::HelpEntry> list;
        for (const auto& e : entries) {
            if (list.size() == core::helpstream::MaxEntries) break;
            list.append({e.name, e.local, e.level});
        }
        return list;
    };
    out.contents = convert(chm.Contents());
    out.index = convert(chm.Index());
    out.contexts = chm.ContextMap(core::helpstream::MaxEntries);
    return WriteOut(core::EncodeHelpInfo(out)) ? 0 : 1;
}

/*
 * Reads a compiled HTML Help file through chmlib and turns its internal tables into Qt values.
 * Open resolves the file, then ReadSystem takes the title, the default topic and the contents and
 * index names from #SYSTEM. Contents and Index parse those objects with ParseSitemap.
 * TopicForContext and ContextMap pair #IVB ids with names in #STRINGS and map each name onto an
 * object through ResolveTopic. All reads go through Read, which gives empty data when no file is
 * open or an object is missing.
 */
#include "helpreader/chmfile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <chm_lib.h>
#include <cstring>

namespace helpreader {

namespace {

// Reads a little-endian 32-bit word at byte at. A word that does not fit wholly inside b reads as
// 0, which lets the table loops stop quietly on short data.
std::uint32_t Le32(const QByteArray& b, int at) {
    if (at < 0 || at + 4 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t Le16(const QByteArray& b, int at) {
    if (at < 0 || at + 2 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Our help sources are UTF-8; a file made elsewhere may use its code page,
// which we read as Latin-1 rather than fail.
QString Text(const QByteArray& bytes) {
    // The decoder is stateless, so each call starts fresh. Any invalid UTF-8 sequence sends the
    // whole text to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

// Returns the text from at up to the first NUL or the end of b, whichever comes first. A start
// outside b gives an empty text.
QString CString(const QByteArray& b, int at) {
    if (at < 0 || at >= b.size()) return QString();
    const char* p = b.constData() + at;
    return Text(QByteArray(p, int(qstrnlen(p, size_t(b.size() - at)))));
}

// &amp; is replaced last so an escaped entity stays literal: "&amp;lt;" becomes "&lt;", not "<".
QString Unescape(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// Turns a link into an object path: the anchor is dropped, backslashes become slashes and a
// leading slash is added. "sub\page.htm#top" gives "/sub/page.htm", and a bare "#top" gives an
// empty text.
QString ObjectPath(QString local) {
    const int hash = local.indexOf('#');
    if (hash >= 0) local.truncate(hash);
    local.replace('\\', '/');
    if (local.isEmpty()) return local;
    return local.startsWith('/') ? local : '/' + local;
}

}  // namespace

ChmFile::~ChmFile() { Close(); }

bool ChmFile::Open(const QString& path) {
    // Releases any earlier file and clears its fields first, so a failed Open leaves the object
    // closed instead of holding the old file.
    Close();
    file_ = chm_open(path.toLocal8Bit().constData());
    if (!file_) return false;
    path_ = path;
    ReadSystem();
    return true;
}

void ChmFile::Close() {
    if (file_) chm_close(file_);
    file_ = nullptr;
    path_.clear();
    title_.clear();
    defaultTopic_.clear();
    contentsFile_.clear();
    indexFile_.clear();
}

bool ChmFile::Exists(const QString& object) const {
    if (!file_ || object.isEmpty()) return false;
    chmUnitInfo ui;
    return chm_resolve_object(file_, object.toUtf8().constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

QByteArray ChmFile::Read(const QString& object) const {
    if (!file_) return QByteArray();
    chmUnitInfo ui;
    if (chm_resolve_object(file_, object.toUtf8().constData(), &ui) != CHM_RESOLVE_SUCCESS) return QByteArray();
    // Objects above 64 MiB come back empty. This also keeps the length within the int that a
    // QByteArray size holds.
    if (ui.length > 64u * 1024 * 1024) return QByteArray();  // not a help object
    QByteArray data(int(ui.length), Qt::Uninitialized);
    const LONGINT64 got = chm_retrieve_object(file_, &ui, reinterpret_cast<unsigned char*>(data.data()), 0,
                                              LONGINT64(ui.length));
    data.resize(got > 0 ? int(got) : 0);
    return data;
}

void ChmFile::ReadSystem() {
    // #SYSTEM: a version word, then records of code, length and data.
    const QByteArray sys = Read(QStringLiteral("/#SYSTEM"));
    // Skips the 4-byte version word. A record at 4 with length 6 has its data at bytes 8 to 13,
    // and the next record starts at 14. mid clips a length that runs past the end, and at grows by
    // at least 4 each turn.
    for (int at = 4; at + 4 <= sys.size();) {
        const int code = Le16(sys, at);
        const int len = Le16(sys, at + 2);
        const QByteArray data = sys.mid(at + 4, len);
        at += 4 + len;
        const QString s = CString(data, 0);
        switch (code) {
            case 0: contentsFile_ = ObjectPath(s); break;
            case 1: indexFile_ = ObjectPath(s); break;
            case 2: defaultTopic_ = ObjectPath(s); break;
            case 3: title_ = s; break;
            default: break;
        }
    }
    // A name that is missing or does not resolve is replaced by the first object whose path ends
    // in the suffix, or by an empty text when there is none.
    if (contentsFile_.isEmpty() || !Exists(contentsFile_)) contentsFile_ = FindObject(QStringLiteral(".hhc"));
    if (indexFile_.isEmpty() || !Exists(indexFile_)) indexFile_ = FindObject(QStringLiteral(".hhk"));
}

QString ChmFile::FindObject(const QString& suffix) const {
    struct Ctx { QString suffix; QString found; } ctx{suffix, QString()};
    // The callback is a captureless lambda passed as a plain function pointer, so its state
    // travels through ctx. Returning success stops the walk at the first match.
    chm_enumerate(file_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
                  [](chmFile*, chmUnitInfo* ui, void* c) -> int {
                      auto* x = static_cast<Ctx*>(c);
                      const QString p = QString::fromUtf8(ui->path);
                      if (p.endsWith(x->suffix, Qt::CaseInsensitive)) {
                          x->found = p;
                          return CHM_ENUMERATOR_SUCCESS;
                      }
                      return CHM_ENUMERATOR_CONTINUE;
                  },
                  &ctx);
    return ctx.found;
}

QVector<ChmSitemapEntry> ChmFile::Contents() const {
    return contentsFile_.isEmpty() ? QVector<ChmSitemapEntry>() : ParseSitemap(Read(contentsFile_));
}

QVector<ChmSitemapEntry> ChmFile::Index() const {
    return indexFile_.isEmpty() ? QVector<ChmSitemapEntry>() : ParseSitemap(Read(indexFile_));
}

QString ChmFile::TopicForContext(std::uint32_t id) const {
    // #IVB: the table's byte size, then pairs of context id and offset of
    // the topic's name in #STRINGS.
    const QByteArray ivb = Read(QStringLiteral("/#IVB"));
    // Clamps the size to the bytes after the size word. With fewer than 4 bytes the subtraction
    // wraps to a huge unsigned value, but Le32 yields 0, so size is 0 and the loop never runs.
    const int size = int(qMin<std::uint32_t>(Le32(ivb, 0), std::uint32_t(ivb.size() - 4)));
    for (int at = 4; at + 8 <= 4 + size; at += 8) {
        if (Le32(ivb, at) != id) continue;
        const QByteArray strings = Read(QStringLiteral("/#STRINGS"));
        return ResolveTopic(CString(strings, int(Le32(ivb, at + 4))));
    }
    return QString();
}

QHash<std::uint32_t, QString> ChmFile::ContextMap(int limit) const {
    QHash<std::uint32_t, QString> map;
    const QByteArray ivb = Read(QStringLiteral("/#IVB"));
    if (ivb.size() < 4) return map;
    const QByteArray strings = Read(QStringLiteral("/#STRINGS"));
    const int size = int(qMin<std::uint32_t>(Le32(ivb, 0), std::uint32_t(ivb.size() - 4)));
    // Stops at limit entries, and a repeated id keeps its first topic.
    for (int at = 4; at + 8 <= 4 + size && map.size() < limit; at += 8) {
        const std::uint32_t id = Le32(ivb, at);
        if (!map.contains(id)) map.insert(id, ResolveTopic(CString(strings, int(Le32(ivb, at + 4)))));
    }
    return map;
}

QString ChmFile::ResolveTopic(const QString& name) const {
    // chmcmd writes the topic's name as it found the file on disk at
    // compile time (a full path of the build machine), other compilers the
    // name inside the help file. Take the longest tail of the name that is
    // an object of the file.
    QString n = name;
    n.replace('\\', '/');
    const int hash = n.indexOf('#');
    if (hash >= 0) n.truncate(hash);
    // Tries the whole name first, then each tail after a slash. "C:\build\html\a.htm" yields
    // "/C:/build/html/a.htm", "/build/html/a.htm", "/html/a.htm" and then "/a.htm", and the first
    // that exists wins.
    for (int from = 0; from >= 0 && from < n.size();) {
        const QString candidate = ObjectPath(n.mid(from));
        if (Exists(candidate)) return candidate;
        const int slash = n.indexOf('/', from);
        from = slash < 0 ? -1 : slash + 1;
    }
    return QString();
}

QVector<ChmSitemapEntry> ParseSitemap(const QByteArray& html) {
    QVector<ChmSitemapEntry> out;
    const QString text = Text(html);
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*(ul|object|param)\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attr(QStringLiteral("(\\w+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
    int depth = 0;
    bool inSitemap = false;
    ChmSitemapEntry cur;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString attrs = m.captured(3);
        if (name == QLatin1String("ul")) {
            // depth counts open ul lists and never drops below 0 on an unmatched close.
            depth += closing ? -1 : 1;
            if (depth < 0) depth = 0;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                // Only objects of type text/sitemap become entries. Inside the first ul an entry
                // has level 0, and inside a ul nested in it level 1.
                inSitemap = attrs.contains(QLatin1String("text/sitemap"), Qt::CaseInsensitive);
                cur = ChmSitemapEntry{};
                cur.level = qMax(0, depth - 1);
            } else if (inSitemap) {
                if (!cur.name.isEmpty()) out.append(cur);
                inSitemap = false;
            }
        } else if (inSitemap && !closing) {  // param
            QString pname, pvalue;
            for (auto a = attr.globalMatch(attrs); a.hasNext();) {
                const auto am = a.next();
                // Only one of the three quote forms matched, so joining the captures gives its
                // value.
                const QString v = am.captured(2) + am.captured(3) + am.captured(4);
                if (am.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) pname = v;
                else if (am.captured(1).compare(QLatin1String("value"), Qt::CaseInsensitive) == 0) pvalue = v;
            }
            // The first Name and the first Local of an object win, and later ones are ignored. An
            // object left without a Name is dropped when it closes.
            if (pname.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && cur.name.isEmpty())
                cur.name = Unescape(pvalue);
            else if (pname.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 && cur.local.isEmpty())
                cur.local = ObjectPath(Unescape(pvalue));
        }
    }
    return out;
}

}  // namespace helpreader

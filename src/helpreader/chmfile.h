#pragma once
// ChmFile: reads a compiled HTML Help file (.chm) through chmlib: its
// objects (topics, pictures, style sheets), its title and default topic, the
// contents and index sitemaps, and the context-id map of F1 help. chmlib is
// not safe on a damaged file, so this runs only inside the help reader's own
// process, never in the programs.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>

struct chmFile;

namespace helpreader {

struct ChmSitemapEntry {
    QString name;
    QString local;  // object path inside the file, starting with "/"; may be empty
    int level = 0;  // nesting depth, 0 for the top level
};

class ChmFile {
public:
    ChmFile() = default;
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    QString Path() const { return path_; }

    bool Exists(const QString& object) const;
    // The object's bytes ("/topic.htm"); empty when it is not in the file.
    QByteArray Read(const QString& object) const;

    QString Title() const { return title_; }
    QString DefaultTopic() const { return defaultTopic_; }
    QVector<ChmSitemapEntry> Contents() const;
    QVector<ChmSitemapEntry> Index() const;
    // The topic mapped to a context id ([MAP] and [ALIAS] of the project),
    // or an empty text when the id is not mapped.
    QString TopicForContext(std::uint32_t id) const;
    // Every mapped context id with its topic (the first mapping of an id
    // counts), at most `limit` of them.
    QHash<std::uint32_t, QString> ContextMap(int limit) const;

private:
    void ReadSystem();
    QString FindObject(const QString& suffix) const;
    QString ResolveTopic(const QString& name) const;
    chmFile* file_ = nullptr;
    QString path_;
    QString title_;
    QString defaultTopic_;
    QString contentsFile_;
    QString indexFile_;
};

// Parses the sitemap format of contents (.hhc) and index (.hhk) files.
QVector<ChmSitemapEntry> ParseSitemap(const QByteArray& html);

}  // namespace helpreader

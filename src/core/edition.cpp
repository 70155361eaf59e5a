/*
 * Holds the running program's edition: its texts, read from the compiled-in resource folder named
 * after the edition, and its date format and code page. edition() creates the Roundabout edition
 * on first use when setEdition has not been called. setEdition parses each edition's texts at most
 * once and installs a fresh copy of that cached edition.
 */
#include "core/edition.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <memory>

namespace core {

namespace {
// The current edition. It is empty until edition() or setEdition first runs.
std::unique_ptr<Edition> g_edition;

// Only "\n", "\t" and "\\" are escapes. Any other backslash pair is kept as written, and so is a
// backslash at the very end, so "a\x" stays "a\x".
QString unescape(const QString& v) {
    QString out;
    out.reserve(v.size());
    for (int i = 0; i < v.size(); ++i) {
        QChar c = v[i];
        if (c == '\\' && i + 1 < v.size()) {
            QChar n = v[++i];
            if (n == 'n') out += '\n';
            else if (n == 't') out += '\t';
            else if (n == '\\') out += '\\';
            else { out += '\\'; out += n; }
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

void parseTexts(const QByteArray& utf8, QHash<QString, QString>& into) {
    const QString all = QString::fromUtf8(utf8);
    const auto lines = all.split('\n');
    for (QString line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int eq = line.indexOf('=');
        // Lines with no "=" or with nothing before it are skipped. The key is trimmed but the
        // value is not. A key seen again replaces its earlier value.
        if (eq <= 0) continue;
        into.insert(line.left(eq).trimmed(), unescape(line.mid(eq + 1)));
    }
}

Edition::Edition(EditionId id) : id_(id) {
    QDir dir(QStringLiteral(":/texts/") + name());
    // Files are read in name order, so a key repeated in a later file overrides the earlier one. A
    // file that cannot be opened is passed over silently.
    const auto files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        if (file.open(QIODevice::ReadOnly)) parseTexts(file.readAll(), texts_);
    }
}

QString Edition::name() const {
    return isRoundabout() ? QStringLiteral("roundabout") : QStringLiteral("velmore");
}

QString Edition::text(const QString& key) const {
    auto it = texts_.constFind(key);
    if (it != texts_.constEnd()) return *it;
    qWarning("missing text '%s' in edition %s", qPrintable(key), qPrintable(name()));
    return QStringLiteral("!") + key + QStringLiteral("!");
}

QString Edition::shortDateFormat() const {
    return isRoundabout() ? QStringLiteral("yyyy/M/d") : QStringLiteral("M/d/yyyy");
}

QByteArray Edition::codePage() const {
    return isRoundabout() ? QByteArrayLiteral("BIG5") : QByteArrayLiteral("WINDOWS-1252");
}

const Edition& edition() {
    if (!g_edition) g_edition = std::make_unique<Edition>(EditionId::Roundabout);
    return *g_edition;
}

void setEdition(EditionId id) {
    // The texts are compiled in and never change: each edition reads them
    // once, and a switch (tests, fuzzing) shares them.
    static std::unique_ptr<Edition> read[2];
    std::unique_ptr<Edition>& e = read[id == EditionId::Roundabout ? 0 : 1];
    if (!e) e = std::make_unique<Edition>(id);
    // g_edition gets its own copy, so the cached edition in read[] is never handed out directly.
    g_edition = std::make_unique<Edition>(*e);
}

}  // namespace core

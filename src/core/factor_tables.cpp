#include "core/factor_tables.h"

#include "core/edition.h"

#include <QRegularExpression>
#include <cctype>
#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr float Unread = std::numeric_limits<float>::quiet_NaN();

template <std::size_t Rows, std::size_t Cols>
void fillUnread(std::array<std::array<float, Cols>, Rows>& t) {
    for (auto& row : t) row.fill(Unread);
}

// One token of a table file as a single-precision number; false for a token
// that is not a plain decimal number or that does not fit a float.
bool parseNumber(const QByteArray& token, float& out) {
    static const QRegularExpression num(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = QString::fromLatin1(token);
    if (!num.match(t).hasMatch()) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    const float f = static_cast<float>(d);
    if (!std::isfinite(f)) return false;
    out = f;
    return true;
}

template <std::size_t Rows, std::size_t Cols>
FactorLoadStatus readInto(const QByteArray& text, std::array<std::array<float, Cols>, Rows>& t) {
    const QList<QByteArray> tokens = text.simplified().split(' ');
    std::size_t k = 0;
    for (const QByteArray& tok : tokens) {
        if (k == Rows * Cols) break;
        if (tok.isEmpty()) continue;  // an empty file simplifies to one empty token
        float v = 0;
        if (!parseNumber(tok, v)) break;
        t[k / Cols][k % Cols] = v;
        ++k;
    }
    return k == Rows * Cols ? FactorLoadStatus::Loaded : FactorLoadStatus::Partial;
}

// A result that is not a number (from unread entries or equal keys) is
// reported as "outside the table".
float numberOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

FactorTables::FactorTables() {
    fillUnread(FwTable);
    fillUnread(FgTable);
    fillUnread(FrTable);
}

QString FactorTableFileName(FactorKind kind) {
    switch (kind) {
    case FactorKind::Fw: return QStringLiteral("ROFfw.ini");
    case FactorKind::Fg: return QStringLiteral("ROFfg.ini");
    case FactorKind::Fr: return QStringLiteral("ROFfr.ini");
    }
    return QString();
}

QString MissingFactorTableMessage(FactorKind kind) {
    switch (kind) {
    case FactorKind::Fw: return tx(QStringLiteral("factortable.missing.fw"));
    case FactorKind::Fg: return tx(QStringLiteral("factortable.missing.fg"));
    case FactorKind::Fr: return tx(QStringLiteral("factortable.missing.fr"));
    }
    return QString();
}

FactorLoadStatus LoadFactorTable(FactorKind kind, const QString& path, FactorTables& tables,
                                 InputRefusal* refusal) {
    // A fresh read replaces the whole table, so nothing of an earlier read
    // survives in the entries this file does not reach.
    switch (kind) {
    case FactorKind::Fw: fillUnread(tables.FwTable); break;
    case FactorKind::Fg: fillUnread(tables.FgTable); break;
    case FactorKind::Fr: fillUnread(tables.FrTable); break;
    }
    QByteArray text;
    bool more = false;
    const InputRefusal why = ReadInputFileStart(path, MaxFactorTableRead, text, &more);
    if (refusal) *refusal = why;
    if (why) return FactorLoadStatus::Missing;
    // The last number of a file that goes on may have been cut: it is left
    // unread with all that follows.
    if (more) {
        qsizetype end = text.size();
        while (end > 0 && !std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
        text.truncate(end);
    }
    switch (kind) {
    case FactorKind::Fw: return readInto(text, tables.FwTable);
    case FactorKind::Fg: return readInto(text, tables.FgTable);
    case FactorKind::Fr: return readInto(text, tables.FrTable);
    }
    return FactorLoadStatus::Missing;
}

FactorLoadStatus LoadFactorTable(int kind, const QString& path, FactorTables& tables, InputRefusal* refusal) {
    if (kind < 0 || kind > 2) return FactorLoadStatus::Missing;
    return LoadFactorTable(static_cast<FactorKind>(kind), path, tables, refusal);
}

float LookupFw(const FactorTables& tables, float w) {
    const auto& t = tables.FwTable;
    if (w < t[0][0] || std::isnan(w)) return -1.0f;
    if (w >= t[4][0]) return 2.0f;      // the last row's factor is read but never used
    for (int i = 0; i <= 3; ++i) {
        if (t[i][0] <= w && w < t[i + 1][0]) return numberOr(t[i][1], -1.0f);
    }
    return -1.0f;
}

float LookupFg(const FactorTables& tables, float g) {
    const auto& t = tables.FgTable;
    // An unread end key fails both tests; the brackets then decide.
    if (g < t[0][0] || g > t[6][0]) return -1.0f;
    for (int i = 0; i <= 5; ++i) {
        if (t[i][0] <= g && g <= t[i + 1][0]) {
            // Differences of two floats are exact in double; each named
            // quantity is rounded to single precision when it is formed.
            const double span = double(t[i + 1][0]) - t[i][0];
            const float tt = static_cast<float>((double(g) - t[i][0]) / span);
            const float u = static_cast<float>((double(t[i + 1][0]) - g) / span);
            const float f = static_cast<float>(double(t[i][1]) * u + double(t[i + 1][1]) * tt);
            return numberOr(f, -1.0f);
        }
    }
    return -1.0f;
}

float LookupFr(const FactorTables& tables, float p, float r) {
    const auto& t = tables.FrTable;
    float result = -1.0f;
    for (int i = 1; i <= 10; ++i) {
        if (!(t[i][0] <= p && p <= t[i + 1][0])) continue;
        for (int j = 1; j <= 5; ++j) {
            if (!(t[0][j] <= r && r <= t[0][j + 1])) continue;
            const double pSpan = std::fabs(double(t[i + 1][0]) - t[i][0]);
            const double rSpan = std::fabs(double(t[0][j + 1]) - t[0][j]);
            const float aHi = static_cast<float>(std::fabs(double(p) - t[i][0]) / pSpan);
            const float aLo = static_cast<float>(std::fabs(double(t[i + 1][0]) - p) / pSpan);
            const float bHi = static_cast<float>((double(r) - t[0][j]) / rSpan);
            const float bLo = static_cast<float>((double(t[0][j + 1]) - r) / rSpan);
            const float cJ = static_cast<float>(double(t[i][j]) * aLo + double(t[i + 1][j]) * aHi);
            const float cJ1 = static_cast<float>(double(t[i][j + 1]) * aLo + double(t[i + 1][j + 1]) * aHi);
            const float v = static_cast<float>(double(cJ) * bLo + double(cJ1) * bHi);
            // A later pedestrian bracket overrides an earlier one (a count on
            // an inner key matches both); one that cannot give a number
            // (unread entries, equal keys) leaves the result alone.
            if (std::isfinite(v)) result = v;
            break;  // the first matching ratio bracket only
        }
    }
    return result;
}

}  // namespace core

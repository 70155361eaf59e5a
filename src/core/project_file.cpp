#include "core/project_file.h"

#include "core/codepage.h"
#include "core/convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <unistd.h>

namespace core {

namespace {

// Rows of lab_secres that the file stores: the letter row and the two hidden
// title rows are not.
constexpr int StoredResultRows[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Visits the cells of the groups SectionTable to SectionResults in file order.
// S is AnalysisSheet or ProjectValues (same member names), const or not.
template <class S, class F>
void forEachGroupCell(S& s, int legs, EditionId order, F&& f) {
    const int n = std::clamp(legs, 0, MaxLegs);
    if (order == EditionId::Roundabout) {
        for (auto* row : {&s.lane, &s.width, &s.grade})
            for (int c = 0; c < n; ++c) f((*row)[c]);
        for (auto* row : {&s.secname, &s.fw, &s.fg})
            for (int c = 0; c < n; ++c) f((*row)[c]);
        for (auto* row : {&s.phf, &s.ped})
            for (int c = 0; c < n; ++c) f((*row)[c]);
        for (int c = 0; c < n; ++c) f(s.legq[c]);
    } else {
        for (int c = 0; c < n; ++c) {
            f(s.lane[c]);
            f(s.width[c]);
            f(s.grade[c]);
        }
        for (int c = 0; c < n; ++c) {
            f(s.secname[c]);
            f(s.fw[c]);
        }
        for (int c = 0; c < n; ++c) {
            f(s.phf[c]);
            f(s.ped[c]);
            f(s.legq[c]);
        }
    }
    for (int r = 0; r < 2 * n; ++r)
        for (int e = 0; e < n; ++e) {
            f(s.flow[r][e]);
            f(s.flowq[r][e]);
        }
    for (int c = 0; c < n; ++c)
        for (int r : StoredResultRows) f(s.secres[r][c]);
}

// Every source is a single-line text; a line break slipped into one would
// shift every later value of the file, so it is stored as a blank.
QString oneLine(const QString& v) {
    if (!v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r'))) return v;
    QString s = v;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString orUnknown(const QString& v) { return v.isEmpty() ? unknownText() : oneLine(v); }

const QString TwoBlanks = QStringLiteral("  ");

// Blanks and tabs at both ends go; other white space is part of the value.
QString trimValue(const QString& line) {
    int b = 0, e = line.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (b < e && blank(line[b])) ++b;
    while (e > b && blank(line[e - 1])) --e;
    return line.mid(b, e - b);
}

}  // namespace

int ProjectFileLineCount(int legs, EditionId order) {
    return 17 + (order == EditionId::Roundabout ? 22 : 21) * legs + 4 * legs * legs;
}

bool MayHoldUnknown(int line, int legs, EditionId order) {
    const int last = ProjectFileLineCount(legs, order);
    return line == 2 || line == 3 || (line >= 5 && line <= 10) || (line > last - 3 && line <= last);
}

QStringList ProjectFileLines(const AnalysisSheet& s, int legs, EditionId order) {
    QStringList out;
    out.reserve(ProjectFileLineCount(legs, order));
    out << oneLine(s.title) << orUnknown(s.anaman) << orUnknown(s.compan) << DateToStr(s.date)
        << orUnknown(s.anatime) << orUnknown(s.FD) << orUnknown(s.OD) << orUnknown(s.jurisdict)
        << orUnknown(s.anayear) << orUnknown(s.prodescript) << oneLine(s.icnum) + TwoBlanks
        << (s.median ? QStringLiteral("1") : QStringLiteral("0"))
        << QString::number(s.position) + TwoBlanks << oneLine(s.fp) + TwoBlanks;
    forEachGroupCell(s, legs, order, [&](const QString& v) { out << oneLine(v); });
    out << orUnknown(s.cap) << orUnknown(s.vc) << orUnknown(s.los);
    return out;
}

SaveResult WriteProjectFile(const AnalysisSheet& sheet, const QString& fileName) {
    const int legs = StrToInt(sheet.icnum);  // throws before the file is touched
    if (legs < MinLegs || legs > MaxLegs)
        return {false, tx(QStringLiteral("project.legCountOutOfRange")).arg(sheet.icnum)};

    const QString text = ProjectFileLines(sheet, legs).join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QByteArray bytes = encodeText(text, edition().codePage());

    return WriteFileWhole(fileName, bytes);
}

namespace {

std::function<bool(const QString&)>& folderRefusesNewFiles() {
    static std::function<bool(const QString&)> check;
    return check;
}

// Writes all of bytes; the system's reason when a write fails (a full disk
// shows as a short count, as the file is unbuffered).
QString WriteAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return file.error() != QFileDevice::NoError ? file.errorString() : QString::fromLocal8Bit(strerror(errno));
        done += n;
    }
    return QString();
}

}  // namespace

void SetFolderRefusesNewFiles(std::function<bool(const QString& folder)> check) {
    folderRefusesNewFiles() = std::move(check);
}

SaveResult WriteFileWhole(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo target(fileName);
    const bool existed = target.exists();
    auto failed = [&](const char* key, const QString& why) {
        return SaveResult{false, tx(QString::fromLatin1(key)).arg(QDir::toNativeSeparators(fileName), why)};
    };
    // The message says what became of the file: an old one stays as it was,
    // and without one nothing was created.
    const char* const untouched = existed ? "project.cannotWrite" : "project.cannotWriteNew";

    const QString folder = target.absolutePath();
    const bool seamRefuses = folderRefusesNewFiles() && folderRefusesNewFiles()(folder);
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: the buffered path can drop it and commit a truncated file.
    if (!seamRefuses && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString why = WriteAll(file, bytes);
        if (!why.isEmpty()) {
            file.cancelWriting();
            return failed(untouched, why);
        }
        if (!file.commit()) return failed(untouched, file.errorString());
        return {};
    }
    const QString why = seamRefuses ? QString::fromLocal8Bit(strerror(EACCES)) : file.errorString();

    // A folder the user may not write refuses the temporary file beside the
    // old one. As editors do, a file that is there and may itself be written
    // is then written in place: a save that fails half-way can no longer
    // keep the old content, and says so.
    const QFileInfo folderInfo(folder);
    const bool folderRefuses = seamRefuses || (folderInfo.isDir() && !folderInfo.isWritable());
    const QFileInfo now(fileName);
    if (!existed || !folderRefuses || !now.isFile() || !now.isWritable()) return failed(untouched, why);
    QFile direct(fileName);
    if (!direct.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return failed("project.cannotWrite", direct.errorString());
    QString inPlaceWhy = WriteAll(direct, bytes);
    if (inPlaceWhy.isEmpty() && ::fsync(direct.handle()) != 0) inPlaceWhy = QString::fromLocal8Bit(strerror(errno));
    direct.close();
    if (!inPlaceWhy.isEmpty()) return failed("project.cannotWriteInPlace", inPlaceWhy);
    return {};
}

const ProjectValues::BadValue* ProjectValues::badValueOn(int line) const {
    for (const BadValue& b : badValues)
        if (b.line == line) return &b;
    return nullptr;
}

ProjectValues ParseProjectText(const QString& text, EditionId order, int minLegs) {
    ProjectValues v;
    v.order = order;
    v.hasFg = order == EditionId::Roundabout;
    const QStringList lines = splitLines(text);
    int next = 0;
    auto take = [&](QString& into) {
        if (next < lines.size()) {
            into = trimValue(lines[next]);
            ++v.valuesRead;
        }
        ++next;
    };

    for (QString* f : {&v.title, &v.anaman, &v.compan, &v.dateText, &v.anatime, &v.FD, &v.OD,
                       &v.jurisdict, &v.anayear, &v.prodescript, &v.icnum, &v.medianText,
                       &v.areaTypeText, &v.fp})
        take(*f);
    if (lines.size() < HeaderLines) v.endedEarly = true;

    auto bad = [&](int line, const EConvertError& e) { v.badValues.append({line, e.Message()}); };
    if (lines.size() >= DateLine) {
        try {
            v.date = StrToDate(v.dateText);
        } catch (const EConvertError& e) {
            bad(DateLine, e);
        }
    }
    bool legsKnown = false;
    if (lines.size() >= LegCountLine) {
        try {
            // A fraction counts as the next whole number up; the clamp keeps
            // the rounding clear of int overflow.
            const double d = std::ceil(std::clamp(StrToFloat(v.icnum), -1000.0, 1000.0));
            v.legCountValue = static_cast<int>(d);
            legsKnown = true;
        } catch (const EConvertError& e) {
            bad(LegCountLine, e);
        }
    }
    if (lines.size() >= MedianLine) {
        try {
            v.medianFlag = StrToInt(v.medianText);
        } catch (const EConvertError& e) {
            bad(MedianLine, e);
        }
    }
    if (lines.size() >= AreaTypeLine) {
        try {
            v.areaType = StrToInt(v.areaTypeText);
        } catch (const EConvertError& e) {
            bad(AreaTypeLine, e);
        }
    }
    if (!legsKnown) return v;

    v.legCountAbove7 = v.legCountValue > MaxLegs;
    v.legCountBelow3 = v.legCountValue < MinLegs;
    v.legs = std::clamp(v.legCountValue, std::clamp(minLegs, 0, MaxLegs), MaxLegs);
    v.formatLines = ProjectFileLineCount(v.legs, order);
    forEachGroupCell(v, v.legs, order, [&](QString& cell) { take(cell); });
    take(v.cap);
    take(v.vc);
    take(v.los);
    v.endedEarly = lines.size() < v.formatLines;
    return v;
}

bool ReadProjectValues(const QString& fileName, ProjectValues& out, EditionId order, int minLegs,
                       InputRefusal* refusal) {
    // A project of seven legs with long texts is a few KB: a file far larger
    // is no project, and reading it whole would cost minutes and gigabytes.
    QByteArray bytes;
    const InputRefusal why = ReadInputFile(fileName, MaxProjectFileSize, bytes);
    if (refusal) *refusal = why;
    if (why) return false;
    out = ParseProjectText(decodeText(bytes, edition().codePage()), order, minLegs);
    return true;
}

void FillSheet(const ProjectValues& v, AnalysisSheet& s) {
    auto has = [&](int line) { return v.has(line); };
    auto stopAt = [&](int line) {
        if (const ProjectValues::BadValue* b = v.badValueOn(line)) throw EConvertError(b->message);
    };

    if (has(1)) s.title = v.title;
    if (has(2)) s.anaman = shownText(v.anaman);
    if (has(3)) s.compan = shownText(v.compan);
    if (has(DateLine)) {
        stopAt(DateLine);
        s.date = v.date;
    }
    const QString ProjectValues::*texts[] = {&ProjectValues::anatime, &ProjectValues::FD,
                                              &ProjectValues::OD, &ProjectValues::jurisdict,
                                              &ProjectValues::anayear, &ProjectValues::prodescript};
    QString AnalysisSheet::*into[] = {&AnalysisSheet::anatime, &AnalysisSheet::FD,
                                      &AnalysisSheet::OD, &AnalysisSheet::jurisdict,
                                      &AnalysisSheet::anayear, &AnalysisSheet::prodescript};
    for (int i = 0; i < 6; ++i)
        if (has(5 + i)) s.*into[i] = shownText(v.*texts[i]);
    if (!has(LegCountLine)) return;
    s.icnum = v.icnum;
    stopAt(LegCountLine);
    s.icnum = QString::number(v.legs);
    if (has(MedianLine)) s.median = !v.badValueOn(MedianLine) && v.medianFlag == 1;
    if (has(AreaTypeLine) && !v.badValueOn(AreaTypeLine) && (v.areaType == 0 || v.areaType == 1)) {
        s.position = v.areaType;
        s.positionText = tx(QStringLiteral("project.areaType%1").arg(v.areaType));
    }
    if (has(HeaderLines)) s.fp = v.fp;

    // The groups in file order, copied for as many values as the file held.
    const EditionId order = v.order;
    QList<const QString*> from;
    QList<QString*> to;
    forEachGroupCell(v, v.legs, order, [&](const QString& c) { from << &c; });
    forEachGroupCell(s, v.legs, order, [&](QString& c) { to << &c; });
    int line = HeaderLines;
    for (int i = 0; i < from.size(); ++i)
        if (has(++line)) *to[i] = *from[i];
    if (has(++line)) s.cap = shownText(v.cap);
    if (has(++line)) s.vc = shownText(v.vc);
    if (has(++line)) s.los = shownText(v.los);
}

}  // namespace core

// The recent-file history: the file format, the ordering by file times, and
// the frame's list from start-up through additions to the writing at Exit
// and close. Every test starts from its own ROFfile.ini (or none) in the
// working folder, and project files whose times it sets.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/history_file.h"
#include "frame/main_form.h"
#include "support/frame_fixture.h"
#include "support/odd_files.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"
#include "vcl/menu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QAction>
#include <QPointer>
#include <memory>
#include <unistd.h>

using namespace frame;
using namespace vcl;

namespace {

// A fixed reference time: every project time is an offset from it, so the expected order never
// depends on the clock, and the files are set a day or more apart.
const QDateTime kBase(QDate(2025, 6, 15), QTime(10, 0, 0));

QString HistoryFile() { return rbtest::workPath("ROFfile.ini"); }

// A file that cannot be opened reads as "<unreadable>", so a failed read never equals any expected
// content, the empty file included.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A file at path with the given last-write time.
QString Touch(const QString& path, const QDateTime& time) {
    // Makes the parent folders first, because init removes the proj folder before every test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    rbtest::writeBytes(path, "x\n");
    // setFileTime needs an open file, and it has to come after the write, since the write sets the
    // modification time again; the results of open and setFileTime are not checked.
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(time, QFileDevice::FileModificationTime);
    return path;
}

// "P1?\nP2?\n...\nPn??": the file as the program writes it.
QByteArray HistoryText(const QStringList& paths) {
    QByteArray out;
    for (int i = 0; i < paths.size(); ++i) {
        if (i) out += '\n';
        out += paths[i].toUtf8() + (i == paths.size() - 1 ? "??" : "?");
    }
    return out;
}

// Effective user id 0. The read-only test is skipped for it, because root can write a file
// whatever its permissions.
bool IsRoot() { return geteuid() == 0; }

}  // namespace

// Each slot builds a fresh frame through the fixture, which supplies frame, app and dialogs. A
// test writes ROFfile.ini before MakeFrame, because the frame takes its list from that file at
// start-up.
class TestFrameHistory : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    TMainForm* MakeFrame() {
        return newFrame();
    }
    // The captions of the visible history items, in menu order, and a check
    // that the hidden ones come after them.
    QStringList Listed() const {
        // The loop never resets hiddenSeen, so every visible item after any hidden one is preceded
        // by "<gap>". A well-ordered menu therefore yields no "<gap>" at all.
        QStringList out;
        bool hiddenSeen = false;
        for (TMenuItem* item : frame->File_history) {
            if (!item->Visible()) {
                hiddenSeen = true;
                continue;
            }
            if (hiddenSeen) out << "<gap>";
            out << item->Caption();
        }
        return out;
    }
    // Prefixes each path with its index from 0 and no blank: {"/x", "/y"} becomes {"0/x", "1/y"},
    // which is how the history items are captioned.
    static QStringList Numbered(const QStringList& paths) {
        QStringList out;
        for (int i = 0; i < paths.size(); ++i) out << QString::number(i) + paths[i];
        return out;
    }
    // Only trailing empty slots are dropped, so an empty slot between two filled ones stays and
    // makes the comparison fail.
    QStringList Slots() const {
        QStringList out;
        for (const QString& s : frame->HistorySlots) out << s;
        while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
        return out;
    }
    // Projects p0 .. p(n-1), p0 the newest (one day apart).
    static QStringList Projects(int n, const QString& folder = "proj") {
        // Project i lies under workPath(folder) and is dated kBase minus i days: with n = 3, p0 is
        // at kBase, p1 a day earlier and p2 two days earlier.
        QStringList out;
        for (int i = 0; i < n; ++i) out << Touch(rbtest::workPath(QString("%1/p%2.ROF").arg(folder).arg(i)), kBase.addDays(-i));
        return out;
    }
    // A menu text as the menu draws it: "&&" is one "&", a lone "&" marks
    // the accelerator and is not drawn.
    static QString Shown(const QString& text) {
        QString out;
        // "R&&D" gives "R&D" and "&File" gives "File". A lone "&" as the last character is kept,
        // because the check i + 1 < size fails for it.
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == '&' && i + 1 < text.size()) ++i;
            out += text[i];
        }
        return out;
    }
    int OpenWindows() const {
        // Counts only children whose sub-window exists and is not hidden, so a window that has
        // been shut but not yet deleted is not counted.
        int n = 0;
        for (int i = 0; i < frame->MDIChildCount(); ++i)
            if (TForm* f = frame->MDIChildren(i); f->SubWindow() && !f->SubWindow()->isHidden()) ++n;
        return n;
    }

private slots:
    // Copies the shipped data once for the whole test case, not once for each test.
    void initTestCase() { rbtest::copyShippedData(); }
    void init() {
        // Removes the history file and the project folder before the frame test starts, so each
        // test begins with no file and writes its own.
        QFile::remove(HistoryFile());
        QDir(rbtest::workPath("proj")).removeRecursively();
        startFrameTest();
    }
    void cleanup() {
        endFrameTest();
        // Gives the owner read and write permission again first, because some tests make the file
        // read-only or unreadable.
        QFile::setPermissions(HistoryFile(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(HistoryFile());
    }

    // ---- the file format --------------------------------------------------

    void parse_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        // Each row pairs the raw bytes of a history file with the entries ParseHistoryFile must
        // return.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("only blanks") << QByteArray(" \n\t\r\n") << QStringList();
        QTest::newRow("two entries") << QByteArray("/a/P1.ROF?\n/a/P2.ROF??") << QStringList{"/a/P1.ROF", "/a/P2.ROF"};
        // Words are separated by runs of blanks and joined by a single blank, so "two  words"
        // comes back with one blank.
        QTest::newRow("two blanks in a row become one")
            << QByteArray("/p/one.ROF?\n/p/two  words.ROF?\n/p/three.ROF??")
            << QStringList{"/p/one.ROF", "/p/two words.ROF", "/p/three.ROF"};
        QTest::newRow("tabs and CRLF line ends") << QByteArray("/a b\t\tc.ROF?\r\n/d.ROF??\r\n")
                                                 << QStringList{"/a b c.ROF", "/d.ROF"};
        QTest::newRow("blanks at the ends are lost") << QByteArray("  /lead.ROF?\n/x.ROF??")
                                                     << QStringList{"/lead.ROF", "/x.ROF"};
        QTest::newRow("leading line break skipped") << QByteArray("\n/b.ROF?\n/c.ROF??")
                                                    << QStringList{"/b.ROF", "/c.ROF"};
        QTest::newRow("after ?? ignored") << QByteArray("/a.ROF??\n/b.ROF?\n/c.ROF??") << QStringList{"/a.ROF"};
        QTest::newRow("no ?? keeps the closed entries") << QByteArray("/a.ROF?\n/b.ROF?\n/c.RO")
                                                        << QStringList{"/a.ROF", "/b.ROF"};
        QTest::newRow("no ? at all") << QByteArray("/a.ROF /b.ROF") << QStringList();
        QTest::newRow("??? leaves one") << QByteArray("/a.ROF???") << QStringList{"/a.ROF?"};
        // A "?" inside a word neither closes an entry nor ends the list; only one at the end of a
        // word does.
        QTest::newRow("a ? inside a word stays") << QByteArray("/a?b.ROF??") << QStringList{"/a?b.ROF"};
        // The full-width blank U+3000 is not treated as a separator, so it stays inside the path
        // unchanged.
        QTest::newRow("utf-8 with a full-width blank")
            << QString("/資料/圓環　一.ROF?\n/資料/二 號.ROF??").toUtf8()
            << QStringList{QString("/資料/圓環　一.ROF"), QString("/資料/二 號.ROF")};
    }
    void parse() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QCOMPARE(ParseHistoryFile(file), entries);
    }

    void format_data() {
        // The count column gives the number of slots P1 to Pcount, and the write column marks with
        // one letter per slot whether it is written.
        QTest::addColumn<int>("count");     // slots P1 .. Pcount
        QTest::addColumn<QString>("write");  // one letter per slot: w written, - not
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("nothing") << 0 << "" << QByteArray();
        QTest::newRow("none written") << 3 << "---" << QByteArray();
        QTest::newRow("one") << 1 << "w" << QByteArray("P1??");
        QTest::newRow("two") << 2 << "ww" << QByteArray("P1?\nP2??");
        // A first slot that is left out still leaves the line break before P2, so the file starts
        // with "\n", which the parser skips.
        QTest::newRow("first left out") << 3 << "-ww" << QByteArray("\nP2?\nP3??");
        QTest::newRow("middle left out") << 3 << "w-w" << QByteArray("P1?\nP3??");
        QTest::newRow("last left out") << 3 << "ww-" << QByteArray("P1?\nP2??");
        QTest::newRow("ten") << 10 << "wwwwwwwwww"
                             << QByteArray("P1?\nP2?\nP3?\nP4?\nP5?\nP6?\nP7?\nP8?\nP9?\nP10??");
        QTest::newRow("nine of ten") << 10 << "wwwwwwwww-"
                                     << QByteArray("P1?\nP2?\nP3?\nP4?\nP5?\nP6?\nP7?\nP8?\nP9??");
        // Slot 10's own "??" closes the list; no third "?" that would come
        // back as part of its path.
        QTest::newRow("slot ten last after a gap") << 10 << "w--------w" << QByteArray("P1?\nP10??");
    }
    void format() {
        QFETCH(int, count);
        QFETCH(QString, write);
        QFETCH(QByteArray, file);
        // Both arrays hold ten slots. flags is zero-initialised, so slots beyond count are never
        // written, and their paths stay empty.
        std::array<QString, 10> paths;
        std::array<bool, 10> flags{};
        QStringList written;
        for (int k = 0; k < count; ++k) {
            paths[size_t(k)] = QString("P%1").arg(k + 1);
            flags[size_t(k)] = write[k] == 'w';
            if (flags[size_t(k)]) written << paths[size_t(k)];
        }
        const QByteArray out = FormatHistoryFile(paths, flags);
        QCOMPARE(out, file);
        // The bytes must read back as exactly the slots that were written, in the same order.
        QCOMPARE(ParseHistoryFile(out), written);  // and it reads back
    }

    void canHold_data() {
        // Each row says whether a path would come back unchanged through FormatHistoryFile and
        // ParseHistoryFile.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("holds");
        QTest::newRow("plain") << "/a/b.ROF" << true;
        QTest::newRow("blank") << "/a b/c.ROF" << true;
        QTest::newRow("? inside a word") << "/a?b/c.ROF" << true;
        // The word "why?" would be read as the end of an entry, so the path would be cut at that
        // point.
        QTest::newRow("word ending in ?") << "/why? not/c.ROF" << false;
        QTest::newRow("name ending in ?") << "/a/c.ROF?" << false;
        // The file separates words by any blanks and joins them by one:
        // such a path would come back as another one.
        QTest::newRow("two blanks") << "/a  b/c.ROF" << false;
        QTest::newRow("tab") << "/a\tb/c.ROF" << false;
        QTest::newRow("line break") << "/a\nb/c.ROF" << false;
        QTest::newRow("blank at the end") << "/a/c.ROF " << false;
        // Full-width blanks are not separators, so even two of them in a row survive the round
        // trip.
        QTest::newRow("full-width blank") << "/a\u3000\u3000b/c.ROF" << true;
    }
    void canHold() {
        QFETCH(QString, path);
        QFETCH(bool, holds);
        QCOMPARE(HistoryFileCanHold(path), holds);
    }

    // ---- ordering by file time ------------------------------------------

    void sort_newestFirstStableMissingLast() {
        // The files are created in slot order. c is given no file, and g lies within two seconds
        // of e.
        const QString d = rbtest::workPath("proj/");
        // Slot order, with the times the files get.
        const QString a = Touch(d + "a.ROF", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
        const QString b = Touch(d + "b.ROF", QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)));
        const QString c = d + "gone.ROF";                                                   // no file
        const QString e = Touch(d + "e.ROF", QDateTime(QDate(2025, 2, 1), QTime(8, 0, 0)));
        const QString f = Touch(d + "f.ROF", QDateTime(QDate(2025, 1, 31), QTime(23, 0, 0)));
        const QString g = Touch(d + "g.ROF", QDateTime(QDate(2025, 2, 1), QTime(8, 0, 1)));  // = e to two seconds
        const QString h = Touch(d + "h.ROF", QDateTime(QDate(2025, 2, 1), QTime(8, 0, 2)));
        std::array<QString, 10> order{a, b, c, e, f, g, h};
        // The expected order shows file times compared in two-second steps. e at 8:00:00 and g at
        // 8:00:01 tie and keep their slot order; h at 8:00:02 is newer than both. The missing c
        // goes last.
        SortHistorySlots(order, 7);
        const std::array<QString, 10> expected{h, e, g, f, b, a, c};
        QCOMPARE(QStringList(order.begin(), order.end()), QStringList(expected.begin(), expected.end()));
        // Beyond n nothing moves; n below 2 changes nothing.
        std::array<QString, 10> partial{a, b, h};
        // With n = 2 only a and b are sorted, giving b, a. The newest file h stays in slot 2,
        // because it lies beyond n.
        SortHistorySlots(partial, 2);
        QCOMPARE(partial[0], b);
        QCOMPARE(partial[2], h);
        std::array<QString, 10> one{a, h};
        // With n = 1 there is nothing to compare, so the slots are left as they were.
        SortHistorySlots(one, 1);
        QCOMPARE(one[0], a);
    }

    // ---- the frame's list -------------------------------------------------

    void noHistoryFile_listLivesForTheRunOnly() {
        MakeFrame();
        // With no ROFfile.ini at start-up, HistoryFilePath stays empty, and the list lives only in
        // memory for this run.
        QVERIFY(frame->HistoryFilePath.isEmpty());
        QVERIFY(Listed().isEmpty());
        // File_line3 is hidden while the list is empty and shown once the first path is added.
        QVERIFY(!frame->File_line3->Visible());
        const QStringList p = Projects(2);
        frame->AddToHistory(p[1]);
        QCOMPARE(Listed(), Numbered({p[1]}));
        QVERIFY(frame->File_line3->Visible());
        // p0 is a day newer than p1, so it goes in front of it: additions are placed by file time,
        // not in the order they arrive.
        frame->AddToHistory(p[0]);
        QCOMPARE(Listed(), Numbered({p[0], p[1]}));
        // Neither mode of WriteHistory creates a file while HistoryFilePath is empty.
        frame->WriteHistory(false);
        frame->WriteHistory(true);
        QVERIFY(!QFile::exists(HistoryFile()));
    }

    void openCommand_addsTheOpenedPath() {
        // The Open command hands its path on after the reader, whatever the
        // reader made of it.
        MakeFrame();
        const QString path = Touch(rbtest::workPath("proj/not a project.ROF"), kBase);
        dialogs->expectFile(DialogKind::OpenFile, path);
        // Accepts whatever message the reader shows for a file that is not a project. The path is
        // added either way.
        dialogs->expect({});  // whatever the reader says about the file
        frame->FileOpen(nullptr);
        QCOMPARE(Listed(), Numbered({path}));
    }

    void emptyHistoryFile_receivesTheRun() {
        // An existing file, even an empty one, is adopted: HistoryFilePath becomes its absolute
        // path, and this run's additions are written back to it.
        rbtest::writeBytes(HistoryFile(), QByteArray());
        MakeFrame();
        QCOMPARE(frame->HistoryFilePath, QFileInfo(HistoryFile()).absoluteFilePath());
        QVERIFY(Listed().isEmpty());
        QVERIFY(!frame->File_line3->Visible());
        const QStringList p = Projects(1);
        frame->AddToHistory(p[0]);
        frame->WriteHistory(false);
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText(p));
    }

    void load_sortsAndListsEveryEntry() {
        const QString d = rbtest::workPath("proj/");
        const QString old = Touch(d + "old.ROF", kBase.addDays(-3));
        // The file on disk has one blank, but the history file spells its name with two. Parsing
        // collapses them, so the entry matches this file and its time.
        const QString spaced = Touch(d + "two blanks.ROF", kBase.addDays(-1));  // the file as the list shows it
        const QString newest = Touch(d + "new.ROF", kBase);
        rbtest::writeBytes(HistoryFile(), (old + "?\n" + d + "two  blanks.ROF?\n" + newest + "??").toUtf8());
        MakeFrame();
        // The list comes out newest first, whatever order the entries have in the file.
        QCOMPARE(Listed(), Numbered({newest, spaced, old}));
        QVERIFY(frame->File_line3->Visible());
        QCOMPARE(Slots(), QStringList({newest, spaced, old}));
    }

    void load_listsMissingFilesAtStartup() {
        const QStringList p = Projects(2);
        const QString gone = rbtest::workPath("proj/gone.ROF");
        rbtest::writeBytes(HistoryFile(), HistoryText({p[1], gone, p[0]}));
        // gone has no file time, so it sorts last. At start-up it is still shown, unlike after an
        // addition.
        MakeFrame();
        // A missing file has no time and goes last, but it is listed.
        QCOMPARE(Listed(), Numbered({p[0], p[1], gone}));
    }

    void load_twelveEntriesKeepsTheFirstTen() {
        QStringList p = Projects(12);
        // In the file oldest first: p11 .. p0; the first ten are p11 .. p2.
        QStringList reversed(p.rbegin(), p.rend());
        // The file lists p11 to p0. Only the first ten entries are read, and those are sorted
        // afterwards, so p0 and p1 are lost although they are the newest.
        rbtest::writeBytes(HistoryFile(), HistoryText(reversed));
        MakeFrame();
        QCOMPARE(Slots(), p.mid(2, 10));
        QCOMPARE(Listed(), Numbered(p.mid(2, 10)));
    }

    void load_fileWithoutEndKeepsItsClosedEntries() {
        const QStringList p = Projects(3);
        rbtest::writeBytes(HistoryFile(), (p[0] + "?\n" + p[1] + "?\n" + p[2]).toUtf8());
        MakeFrame();
        QCOMPARE(Slots(), p.mid(0, 2));
        QVERIFY(!frame->HistoryFilePath.isEmpty());
    }

    void load_overlongEntrySkipped() {
        const QStringList p = Projects(2);
        // At 265 characters this entry is over the limit and is skipped, while its neighbours are
        // kept and sorted.
        const QString longPath = "/" + QString(260, 'x') + ".ROF";
        rbtest::writeBytes(HistoryFile(), HistoryText({p[0], longPath, p[1]}));
        MakeFrame();
        QCOMPARE(Slots(), p);
    }

    void readEntries_keepsWhatTheLoadKeeps_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("kept");
        // The limit counts characters, not bytes: the wide 254-character entry is kept although
        // its UTF-8 form is far longer.
        const QString at254 = "/" + QString(249, 'a') + ".ROF";  // 254 characters
        const QString at254wide = "/" + QString(249, QChar(0x5716)) + ".ROF";  // 254 characters, 751 bytes
        const QString at255 = "/" + QString(250, 'a') + ".ROF";
        // "?\n?" produces an empty entry, and the 255-character one is over the limit; both are
        // dropped without ending the read.
        QTest::newRow("empty and overlong entries left out")
            << ("/a.ROF?\n?\n" + at255 + "?\n/b.ROF??").toUtf8() << QStringList{"/a.ROF", "/b.ROF"};
        QTest::newRow("254 characters kept") << (at254 + "?\n" + at254wide + "??").toUtf8()
                                             << QStringList{at254, at254wide};
        // The lone "?" is a word of its own, and joining the words leaves a trailing blank in the
        // entry "/a b.ROF ".
        QTest::newRow("a blank-only word run joins") << QByteArray("/a  b.ROF ?\n/c.ROF??")
                                                     << QStringList{"/a b.ROF ", "/c.ROF"};
        QTest::newRow("??? keeps one") << QByteArray("/a.ROF???") << QStringList{"/a.ROF?"};
        // Three hundred short words joined by blanks run past the limit, so the entry ending in
        // /x.ROF is dropped and /y.ROF is kept.
        QTest::newRow("overlong of many short words") << (QByteArray("w ").repeated(300) + "/x.ROF?\n/y.ROF??")
                                                      << QStringList{"/y.ROF"};
        QTest::newRow("no ? at all") << QByteArray("w ").repeated(1000) << QStringList();
    }
    void readEntries_keepsWhatTheLoadKeeps() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, kept);
        QBuffer in(&file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // The reader is given the device, the most entries to keep and the path limit, and it
        // reads the stream itself instead of a byte array.
        QCOMPARE(ReadHistoryEntries(in, 10, kHistoryPathLimit), kept);
        // The same as every entry of the file with the load's rules applied.
        QStringList all;
        // The streaming reader must agree with parsing the whole file, dropping empty and overlong
        // entries, and keeping the first ten.
        for (const QString& e : ParseHistoryFile(file))
            if (!e.isEmpty() && e.size() <= kHistoryPathLimit) all << e;
        QCOMPARE(all.mid(0, 10), kept);
    }

    void readEntries_stopsOnceItHasTen() {
        QStringList paths;
        for (int i = 0; i < 10; ++i) paths << QString("/p/%1.ROF").arg(i);
        QByteArray file = (paths.join("?\n") + "?\n").toUtf8();
        const qint64 tenEnd = file.size();
        file += QByteArray("/more.ROF?\n").repeated(1024 * 1024);  // 11 MB more
        QBuffer in(&file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(ReadHistoryEntries(in, 10, kHistoryPathLimit), paths);
        // The device position must stay within 128 KiB of the tenth entry's end. That leaves room
        // for buffered reading but not for taking in the 11 MB behind it.
        QVERIFY2(in.pos() < tenEnd + 128 * 1024, qPrintable(QString::number(in.pos())));
    }

    void readEntries_stopsAtTheReadLimit_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QStringList>("kept");
        // Blanks are no word and close no entry: before the limit a file of
        // them goes on for ever.
        const QByteArray blanks(kHistoryReadLimit, ' ');
        QTest::newRow("entry after the limit") << "/a.ROF?" + blanks + "/late.ROF??" << kHistoryReadLimit
                                               << QStringList{"/a.ROF"};
        QTest::newRow("entry ending at the limit") << QByteArray("/a.ROF?\n/b.ROF??") << qint64(16)
                                                   << QStringList{"/a.ROF", "/b.ROF"};
        // Cut after "/b?", the word would close an entry "/b" that the
        // file does not hold.
        QTest::newRow("word cut after a ?") << QByteArray("/a.ROF?\n/b?c.ROF??") << qint64(11)
                                            << QStringList{"/a.ROF"};
    }
    void readEntries_stopsAtTheReadLimit() {
        QFETCH(QByteArray, file);
        QFETCH(qint64, limit);
        QFETCH(QStringList, kept);
        QBuffer in(&file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(ReadHistoryEntries(in, 10, kHistoryPathLimit, limit), kept);
        // The reader may go at most one byte past the limit, for example to see whether a word
        // goes on.
        QVERIFY2(in.pos() <= limit + 1, qPrintable(QString::number(in.pos())));
    }

    void load_readsNoFurtherThanTheLimit() {
        // Ten entries take a few KB; an entry megabytes into the file is
        // not looked for.
        const QStringList p = Projects(2);
        // p1 lies after twice the read limit of line breaks, so only p0 is found. The file is
        // still adopted.
        rbtest::writeBytes(HistoryFile(), (p[0] + "?").toUtf8() + QByteArray(2 * kHistoryReadLimit, '\n') + (p[1] + "??").toUtf8());
        MakeFrame();
        QCOMPARE(Slots(), p.mid(0, 1));
        QCOMPARE(frame->HistoryFilePath, HistoryFile());
    }

    void load_hugeFileKeepsItsFirstEntries_data() {
        QTest::addColumn<bool>("entriesFirst");
        QTest::newRow("50 MB of short words without ?") << false;
        QTest::newRow("ten entries, then 50 MB of words") << true;
    }
    void load_hugeFileKeepsItsFirstEntries() {
        QFETCH(bool, entriesFirst);
        const QStringList p = Projects(10);
        {
            QFile f(HistoryFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (entriesFirst) f.write(HistoryText(p).chopped(1) + "\n");  // the tenth closed by "?" only
            const QByteArray words = QByteArray("ab cd\tef\n").repeated(100 * 1024);
            // Writes repeated blocks of short words with no "?" until 50 MB have been written.
            for (qint64 left = 50 * 1024 * 1024; left > 0; left -= words.size()) f.write(words);
        }
        MakeFrame();
        // Without entries first nothing is kept, and with them all ten are kept. Either way the
        // file is adopted.
        QCOMPARE(Slots(), entriesFirst ? p : QStringList());
        QCOMPARE(frame->HistoryFilePath, HistoryFile());
        // Removes the 50 MB file right away instead of waiting for cleanup.
        QFile::remove(HistoryFile());
    }

    void load_unreadableFileIsLeftAlone() {
        const QStringList p = Projects(2);
        const QByteArray text = HistoryText(p);
        rbtest::writeBytes(HistoryFile(), text);
        {
            // ok() is false where the file can still be read after its mode is set to 000; the
            // test is skipped there.
            rbtest::UnreadableScope unreadable(HistoryFile());
            if (!unreadable.ok()) QSKIP("this system lets the test read a file of mode 000");
            // It may still be written: a load that took it would write it back.
            QFile::setPermissions(HistoryFile(), QFile::WriteOwner);
            // An unreadable file is not adopted, so HistoryFilePath stays empty. The write
            // afterwards must leave the file untouched, although it is writable.
            MakeFrame();
            QVERIFY(Slots().isEmpty());
            QVERIFY(frame->HistoryFilePath.isEmpty());
            frame->AddToHistory(Touch(rbtest::workPath("proj/new.ROF"), kBase.addDays(1)));
            frame->WriteHistory(false);
        }
        QCOMPARE(ReadBytes(HistoryFile()), text);
    }

    void add_fullListReplacesTheOldest() {
        const QStringList p = Projects(10);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        const QString fresh = Touch(rbtest::workPath("proj/fresh.ROF"), kBase.addDays(1));
        // With ten slots full, the newer fresh goes first and the oldest, p9, is dropped.
        frame->AddToHistory(fresh);
        QStringList expected{fresh};
        expected += p.mid(0, 9);  // p9, the oldest, made room
        QCOMPARE(Slots(), expected);
        QCOMPARE(Listed(), Numbered(expected));
        // A new path older than the rest lands in slot 10, replacing the
        // oldest again.
        const QString older = Touch(rbtest::workPath("proj/older.ROF"), kBase.addYears(-1));
        // A path older than every other still replaces the oldest entry, p8 in slot 10, rather
        // than being turned away.
        frame->AddToHistory(older);
        expected[9] = older;
        QCOMPARE(Slots(), expected);
    }

    void add_knownPathChangesNothing() {
        const QStringList p = Projects(3);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        const QStringList before = Listed();
        // Saved again: newest file now, still in its place.
        Touch(p[2], kBase.addDays(5));
        frame->AddToHistory(p[2]);
        QCOMPARE(Listed(), before);
        QCOMPARE(Slots(), p);
        // The comparison is exact: another case is another path.
        QString other = p[2];
        // Changing only the case gives a different path. Touch makes a separate file for it, and
        // it becomes a fourth entry.
        other.replace("p2.ROF", "P2.ROF");
        Touch(other, kBase.addDays(6));
        frame->AddToHistory(other);
        QCOMPARE(Slots().size(), 4);
    }

    void add_overlongPathNotListed() {
        MakeFrame();
        // This path is 259 characters long, over the limit, so it is neither kept in a slot nor
        // listed.
        frame->AddToHistory("/" + QString(254, 'y') + ".ROF");
        QVERIFY(Slots().isEmpty());
        QVERIFY(Listed().isEmpty());
    }

    void add_afterDeletionListsOnlyExistingFiles() {
        QStringList p = Projects(3);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        // p1 vanishes, and adding fresh re-sorts the list. The gone p1 keeps a slot, but last and
        // hidden.
        QFile::remove(p[1]);
        const QString fresh = Touch(rbtest::workPath("proj/fresh.ROF"), kBase.addDays(1));
        frame->AddToHistory(fresh);
        QCOMPARE(Slots(), QStringList({fresh, p[0], p[2], p[1]}));  // the gone one keeps its slot, last
        // Listed holds no "<gap>", so the hidden item comes after the visible ones.
        QCOMPARE(Listed(), Numbered({fresh, p[0], p[2]}));
        QVERIFY(frame->File_line3->Visible());
    }

    void click_opensThePathTheItemShows() {
        // Real projects, written by an analysis window.
        MakeFrame();
        frame->FileNew(nullptr);
        // The analysis window opened by FileNew writes real project files, so the clicks can open
        // them.
        auto* w = dynamic_cast<analysis::TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(w);
        QDir().mkpath(rbtest::workPath("proj"));
        const QStringList p{rbtest::workPath("proj/one.ROF"), rbtest::workPath("proj/two.ROF"), rbtest::workPath("proj/three.ROF")};
        for (const QString& path : p) QVERIFY(w->WriteProjectFile(path));
        // The count taken here includes the window FileNew opened, so each click must add exactly
        // one window to it.
        const int before = OpenWindows();
        for (int i = 0; i < 3; ++i) {
            QFile f(p[i]);
            // The times are set after the files are written, because writing sets them anew.
            f.open(QIODevice::ReadWrite);
            f.setFileTime(kBase.addDays(-i), QFileDevice::FileModificationTime);
        }
        // Each addition is newer than the one before, so the slots end as one, two, three.
        frame->AddToHistory(p[2]);
        frame->AddToHistory(p[1]);
        frame->AddToHistory(p[0]);
        QFile::remove(p[1]);
        const QString fresh = Touch(rbtest::workPath("proj/fresh.ROF"), kBase.addYears(-1));
        // Touch leaves a file at fresh, and QFile::copy does not overwrite, so it is removed
        // before p0 is copied there.
        QFile::remove(fresh);
        QFile::copy(p[0], fresh);
        {
            QFile f(fresh);
            f.open(QIODevice::ReadWrite);
            // The time is set again after the copy, putting fresh a year back so that it sorts
            // behind three.
            f.setFileTime(kBase.addYears(-1), QFileDevice::FileModificationTime);
        }
        frame->AddToHistory(fresh);
        // Listed: one, three, fresh; slots: one, two (gone), three, fresh.
        QCOMPARE(Listed(), Numbered({p[0], p[2], fresh}));
        const QString histories[] = {p[0], p[2], fresh};
        for (int k = 1; k <= 3; ++k) {
            // Item k-1 is the k-th visible item, because the hidden one for two comes after the
            // visible items.
            frame->File_history[size_t(k - 1)]->Click();
            auto* opened = dynamic_cast<analysis::TChiForm*>(frame->ActiveMDIChild());
            QVERIFY(opened);
            QCOMPARE(opened->Caption(), histories[k - 1]);
            QCOMPARE(OpenWindows(), before + k);
        }
        // The history stays as it was.
        QCOMPARE(Listed(), Numbered({p[0], p[2], fresh}));
    }

    void pathWithAmpersand_shownAsItIs_andOpened() {
        // "R&D.ROF": the "&" is part of the name, not an accelerator mark,
        // in the history item and in the Window menu's list alike.
        const QString path = rbtest::workPath("proj/R&D.ROF");
        QDir().mkpath(rbtest::workPath("proj"));
        QVERIFY(QFile::copy(QDir(rbtest::fixtureDir()).filePath("pf_roundabout_4.ROF"), path));
        rbtest::writeBytes(HistoryFile(), HistoryText({path}));
        MakeFrame();
        frame->Show();
        TMenuItem* item = frame->File_history[0];
        // The caption holds the raw path. The action text doubles the "&", so the drawn text shows
        // the path unchanged.
        QCOMPARE(item->Caption(), "0" + path);
        QCOMPARE(Shown(item->Action()->text()), "0" + path);

        item->Action()->trigger();
        auto* opened = dynamic_cast<analysis::TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(opened);
        QCOMPARE(opened->Caption(), path);
        QCOMPARE(opened->ProjectFileName, path);

        QMenu* windows = frame->WindowMenu->SubMenu();
        QVERIFY(windows);
        // Emitting aboutToShow makes the Window menu rebuild its window list without the menu
        // being shown.
        emit windows->aboutToShow();
        const QList<QAction*> actions = windows->actions();
        // The Window menu numbers from 1 with a blank. No FileNew ran here, so the opened project
        // is the only window.
        QCOMPARE(Shown(actions.last()->text()), "1 " + path);
    }

    void captions_showControlAndDirectionCharactersVisibly() {
        // "rtl<U+202E>gnp.ROF" would read "rtlFOR.png", and a control
        // character shows as nothing: in the history item, the Window menu
        // and the window's title each shows as U+FFFD, while the item still
        // opens the path as it is.
        QDir().mkpath(rbtest::workPath("proj"));
        const QString rtl = rbtest::workPath("proj/rtl") + QChar(0x202E) + "gnp.ROF";
        const QString bell = rbtest::workPath("proj/bell") + QChar(0x07) + QChar(0x9B) + ".ROF";
        // Maps the three characters under test to U+FFFD, the form in which the visible texts must
        // show them.
        auto visible = [](QString s) {
            for (QChar& c : s)
                if (c == QChar(0x202E) || c == QChar(0x07) || c == QChar(0x9B)) c = QChar::ReplacementCharacter;
            return s;
        };
        for (const QString& path : {rtl, bell})
            QVERIFY(QFile::copy(QDir(rbtest::fixtureDir()).filePath("pf_roundabout_4.ROF"), path));
        // rtl is dated a day newer than bell, so rtl is listed first.
        for (const auto& [path, days] : {std::pair{rtl, 0}, std::pair{bell, 1}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(kBase.addDays(-days), QFileDevice::FileModificationTime));
        }
        rbtest::writeBytes(HistoryFile(), HistoryText({rtl, bell}));
        MakeFrame();
        frame->Show();
        QCOMPARE(Listed(), Numbered({rtl, bell}));
        QCOMPARE(Shown(frame->File_history[0]->Action()->text()), "0" + visible(rtl));
        QCOMPARE(Shown(frame->File_history[1]->Action()->text()), "1" + visible(bell));

        frame->File_history[0]->Action()->trigger();
        auto* opened = dynamic_cast<analysis::TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(opened);
        // The opened window keeps the raw path as ProjectFileName and Caption; only windowTitle
        // shows the replaced form.
        QCOMPARE(opened->ProjectFileName, rtl);
        QCOMPARE(opened->Caption(), rtl);
        QCOMPARE(opened->windowTitle(), visible(rtl));
        QMenu* windows = frame->WindowMenu->SubMenu();
        QVERIFY(windows);
        emit windows->aboutToShow();
        QCOMPARE(Shown(windows->actions().last()->text()), "1 " + visible(rtl));
        // Opening the same path again finds the window by its caption.
        dialogs->expectMessage("警告訊息視窗", "檔案已經開啟！");
        frame->File_history[0]->Action()->trigger();
        QCOMPARE(OpenWindows(), 1);
    }

    void click_missingProjectIsReportedByTheReader() {
        const QStringList p = Projects(1);
        const QString gone = rbtest::workPath("proj/gone.ROF");
        rbtest::writeBytes(HistoryFile(), HistoryText({p[0], gone}));
        MakeFrame();
        // The missing project is left to the reader: an error message with this caption, and no
        // window opens.
        dialogs->expectMessage("錯誤訊息視窗", QString());
        frame->File_history[1]->Click();
        QCOMPARE(OpenWindows(), 0);
        // A failed open leaves the history as it was, the missing entry included.
        QCOMPARE(Slots(), QStringList({p[0], gone}));
    }

    void click_otherExtensionIsAnError_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The edition decides the language of the caption and the text of the message.
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        QTest::newRow("roundabout lower case") << r << "proj/a.rof" << "錯誤訊息視窗" << "檔案格式錯誤或找不到檔案，無法開啟";
        QTest::newRow("velmore lower case") << v << "proj/a.rof" << "ERROR" << "Can't find file or File is unknown type!";
        // Only the file name's own extension counts: the ".ROF" on a folder does not make "plain"
        // a project, and neither does "a.rof" in lower case.
        QTest::newRow("dot only in a folder") << r << "proj/v1.ROF/plain" << "錯誤訊息視窗" << "檔案格式錯誤或找不到檔案，無法開啟";
        QTest::newRow("text file") << v << "proj/a.ROF.txt" << "ERROR" << "Can't find file or File is unknown type!";
    }
    void click_otherExtensionIsAnError() {
        QFETCH(int, edition);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(edition));
        const QString path = Touch(rbtest::workPath(name), kBase);
        rbtest::writeBytes(HistoryFile(), HistoryText({path}));
        MakeFrame();
        dialogs->expectMessage(caption, text, MB_OK | MB_ICONHAND, IDOK);
        frame->File_history[0]->Click();
        // The error must make exactly one beep, with the hand icon.
        QCOMPARE(dialogs->beeps, QList<unsigned>{MB_ICONHAND});
        QCOMPARE(OpenWindows(), 0);
    }

    // ---- writing back -----------------------------------------------------

    void write_exitKeepsEveryEntryCloseOnlyExistingOnes() {
        const QStringList p = Projects(4);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        QFile::remove(p[0]);
        QFile::remove(p[2]);
        // WriteHistory(false) writes every slot, deleted files included. WriteHistory(true) writes
        // only those whose file exists.
        frame->WriteHistory(false);
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText(p));
        frame->WriteHistory(true);
        // p0 is left out, so the file starts with a line break, as in the "first left out" row of
        // format_data.
        QCOMPARE(ReadBytes(HistoryFile()), "\n" + HistoryText({p[1], p[3]}));
        // The slots still hold the vanished entries.
        QCOMPARE(Slots(), p);
        QFile::remove(p[1]);
        QFile::remove(p[3]);
        frame->WriteHistory(true);
        // With no existing entries left, the file is emptied but still exists.
        QCOMPARE(ReadBytes(HistoryFile()), QByteArray());
    }

    void write_tenEntriesRoundTrip() {
        const QStringList p = Projects(10);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        frame->WriteHistory(true);
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText(p));
        QFile::remove(p[8]);
        // With p8 gone, only nine entries are written, and they read back as nine.
        frame->WriteHistory(true);
        QStringList kept = p;
        kept.removeAt(8);
        QCOMPARE(ParseHistoryFile(ReadBytes(HistoryFile())), kept);
    }

    void write_pathThatWouldComeBackOtherLeftOut_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("word ending in ?") << "why? not.ROF";
        QTest::newRow("two blanks") << "two  blanks.ROF";
        QTest::newRow("tab") << "a\tb.ROF";
    }
    void write_pathThatWouldComeBackOtherLeftOut() {
        QFETCH(QString, name);
        rbtest::writeBytes(HistoryFile(), QByteArray());
        MakeFrame();
        const QStringList p = Projects(1);
        const QString odd = Touch(rbtest::workPath("proj/" + name), kBase.addDays(-1));
        // These odd names are listed for the run, since the list is in memory, but
        // HistoryFileCanHold refuses them, so the file gets only p0.
        frame->AddToHistory(odd);
        frame->AddToHistory(p[0]);
        QCOMPARE(Listed(), Numbered({p[0], odd}));  // listed for the run
        frame->WriteHistory(false);
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText({p[0]}));
    }

    void write_fileRemovedDuringTheRunIsNotRecreated() {
        const QStringList p = Projects(2);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        // Once the adopted file is removed, neither mode of WriteHistory creates it again.
        QFile::remove(HistoryFile());
        frame->WriteHistory(false);
        frame->WriteHistory(true);
        QVERIFY(!QFile::exists(HistoryFile()));
    }

    void write_readOnlyFileKeepsItsContent() {
        if (IsRoot()) QSKIP("root writes every file");
        const QStringList p = Projects(2);
        rbtest::writeBytes(HistoryFile(), HistoryText({p[0]}));
        MakeFrame();
        frame->AddToHistory(p[1]);
        // The write fails on a read-only file and leaves the content it had at start-up, without
        // the added p1.
        QFile::setPermissions(HistoryFile(), QFile::ReadOwner);
        frame->WriteHistory(false);
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText({p[0]}));
    }

    // Closing ends the program; these come last.
    void exitWithRefusingChild_fileKeepsWhatExitWrote() {
        const QStringList p = Projects(3);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        frame->Show();
        QFile::remove(p[1]);
        auto* child = new TForm(app.get(), fsMDIChild);
        // The child refuses to close, so the first Exit stops after the history has been written
        // with every entry, the removed p1 included.
        child->OnClose = [](TObject*, TCloseAction& a) { a = caNone; };
        child->Show();
        frame->FileExitItem->Click();
        QCOMPARE(frame->CloseRefusals, 1);
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText(p));
        // This time the child frees itself and takes back the refusal the first attempt counted,
        // so Exit can finish and end the application.
        child->OnClose = [this](TObject*, TCloseAction& a) {
            a = caFree;
            --frame->CloseRefusals;
        };
        frame->FileExitItem->Click();
        QVERIFY(app->Terminated());
        // The final write keeps only the entries whose files still exist.
        QCOMPARE(ReadBytes(HistoryFile()), HistoryText({p[0], p[2]}));
    }

    void closeBox_writesOnlyExistingEntries() {
        const QStringList p = Projects(2);
        rbtest::writeBytes(HistoryFile(), HistoryText(p));
        MakeFrame();
        frame->Show();
        QFile::remove(p[0]);
        // Closing through the frame writes only existing entries; the removed first slot leaves a
        // leading line break.
        QVERIFY(frame->Close());
        QCOMPARE(ReadBytes(HistoryFile()), "\n" + HistoryText({p[1]}));
    }
};

// Builds the GUI test's main function for this class.
RB_GUI_TEST_MAIN(TestFrameHistory)
#include "test_frame_history.moc"

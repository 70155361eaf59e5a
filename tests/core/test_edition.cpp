/*
 * Tests the per-edition text tables. Both editions must define the same set of keys. Each edition
 * answers its own texts and flags, and a missing key logs a warning and returns its name wrapped
 * in exclamation marks. parseTexts turns key=value lines into a hash.
 */
#include "core/edition.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QSet>

using core::Edition;
using core::EditionId;

class TestEdition : public QObject {
    Q_OBJECT
private slots:
    void bothEditionsDefineTheSameKeys() {
        Edition r(EditionId::Roundabout), v(EditionId::Velmore);
        const QList<QString> rl = r.keys(), vl = v.keys();
        const QSet<QString> rk(rl.begin(), rl.end()), vk(vl.begin(), vl.end());
        // The set differences are checked in both directions, and the final check stops two empty
        // tables from passing.
        QCOMPARE(QStringList(QSet(rk - vk).values()), QStringList());
        QCOMPARE(QStringList(QSet(vk - rk).values()), QStringList());
        QVERIFY(!rk.isEmpty());
    }
    void eachEditionAnswersItsOwnTexts() {
        QCOMPARE(Edition(EditionId::Roundabout).text("edition.name"), QString("roundabout"));
        QCOMPARE(Edition(EditionId::Velmore).text("edition.name"), QString("velmore"));
        QVERIFY(Edition(EditionId::Roundabout).hasComparison());
        QVERIFY(!Edition(EditionId::Velmore).hasComparison());
    }
    void missingKey_showsItsName() {
        QTest::ignoreMessage(QtWarningMsg, "missing text 'no.such.key' in edition velmore");
        QCOMPARE(Edition(EditionId::Velmore).text("no.such.key"), QString("!no.such.key!"));
    }
    void parse_keepsValueAsWritten() {
        QHash<QString, QString> t;
        core::parseTexts("# comment\r\na=x = y \r\n\nb=line\\nnext\\t\\\\\nbad line\n", t);
        QCOMPARE(t.value("a"), QString("x = y "));
        QCOMPARE(t.value("b"), QString("line\nnext\t\\"));
        QCOMPARE(t.size(), 2);
    }
};

RB_CORE_TEST_MAIN(TestEdition)
#include "test_edition.moc"

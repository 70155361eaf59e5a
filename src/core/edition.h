#pragma once
// The one runtime object that answers every text and every difference between
// the two programs built from this source: `roundabout` (Traditional Chinese,
// with the case comparison) and `velmore` (English, without it).

#include <QHash>
#include <QString>

namespace core {

enum class EditionId { Roundabout, Velmore };

class Edition {
public:
    explicit Edition(EditionId id);

    EditionId id() const { return id_; }
    bool isRoundabout() const { return id_ == EditionId::Roundabout; }
    bool isVelmore() const { return id_ == EditionId::Velmore; }
    QString name() const;  // "roundabout" or "velmore"

    // The text stored under key; a missing key gives "!key!" and a warning,
    // so a gap is visible on screen and in tests instead of an empty label.
    QString text(const QString& key) const;
    bool hasText(const QString& key) const { return texts_.contains(key); }
    QList<QString> keys() const { return texts_.keys(); }

    // Differences that are not texts.
    bool hasComparison() const { return isRoundabout(); }
    QString shortDateFormat() const;   // "yyyy/M/d" or "M/d/yyyy"
    QByteArray codePage() const;       // "BIG5" (CP950) or "WINDOWS-1252"

private:
    EditionId id_;
    QHash<QString, QString> texts_;
};

// The edition the running program (or test) works in.
const Edition& edition();
void setEdition(EditionId id);

// Shorthand for edition().text(key).
inline QString tx(const QString& key) { return edition().text(key); }

// Parses one texts file ("key=value" lines) into the table; used by the
// loader and by the test that compares the editions' key sets.
void parseTexts(const QByteArray& utf8, QHash<QString, QString>& into);

}  // namespace core

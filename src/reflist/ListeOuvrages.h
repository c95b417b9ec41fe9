#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vyr {

inline const QString kFichierListeOuvrages = QStringLiteral("Liste_Ouvrages.csv");
// The revision that stands for "no list received yet".
inline const QString kRevisionAucune = QStringLiteral("Rev 000 01/01/12");

// The reference list of the abbeys, "Liste_Ouvrages.csv": a revision line, then one line per
// abbey "reference;place;kind and name of the house;..." up to the end of the file or the
// first line whose reference is empty.
class ListeOuvrages
{
public:
    struct Resultat
    {
        QString nom; // "<field 3> de <field 2>", empty when not found
        QString lieu = QStringLiteral("  "); // field 2, two blanks when not found
        bool trouve() const { return !nom.isEmpty(); }
    };

    // The lines of the file, revision line included. Read once: a lookup then costs nothing,
    // and gives what a scan of the file from its top would give (the first matching line).
    static ListeOuvrages depuisLignes(const QStringList& lignes);

    // Exact comparison of the key with the reference of a line, its "-" removed.
    Resultat chercher(const QString& cle) const;

    int nombre() const { return int(m_entrees.size()); }
    // The references of the list, "-" removed, in no particular order.
    QStringList references() const { return m_entrees.keys(); }

    // The first 17 characters of the revision line (the whole line when it is shorter).
    static QString revision(const QString& premiereLigne);
    // That of the lines the list was read from.
    QString revisionLue() const { return m_revision; }

private:
    QHash<QString, Resultat> m_entrees;
    QString m_revision;
};

} // namespace vyr

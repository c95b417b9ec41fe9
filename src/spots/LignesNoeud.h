#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vyr {

// Turns the bytes of a node, as they come in packets, into clean text lines. A line may come
// in several packets and a packet may hold several lines (or a part of one). What a node
// sends is untrusted: telnet negotiations, ANSI colour codes, the bell and every other control
// character are dropped, a line longer than kLongueurMax bytes keeps its first kLongueurMax
// bytes, and the text is read as UTF-8 when it is valid UTF-8, else as Latin-1.
class LignesNoeud
{
public:
    static constexpr int kLongueurMax = 1000;

    // The lines completed by these bytes (empty lines left out).
    QStringList ajouter(const QByteArray& octets);
    // The line begun and not yet ended: a prompt ("login: ") has no line end.
    QString enCours() const;
    void vider();

private:
    enum class Etat { Texte, Echappement, Csi, Iac, IacOption, IacSb, IacSbIac };
    void finirLigne(QStringList& lignes);
    static QString decoder(const QByteArray& octets);

    Etat m_etat = Etat::Texte;
    int m_longueurCsi = 0;
    bool m_apresCr = false;
    QByteArray m_ligne;
};

} // namespace vyr

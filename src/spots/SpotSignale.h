#pragma once

#include <QString>
#include <QStringList>

namespace vyr {

// "Signaler ce QSO": the spot of a QSO of the log, as the DX-cluster command that announces it.
namespace SpotSignale {

// What a spot tells of the QSO.
struct Qso
{
    QString indicatif; // as worked ("Q1XYZ/P"); a stored "_" is written "/"
    QString reference; // "22012A"
    int bande = -1; // position in the band list
    QString mode; // the log's "SSB", "CW", "NUM", or empty
};

// The comment, short enough for every node (about 30 characters are kept) and read back by this
// program's own spot reader: "DID 22012A CW", "DID 22012A" without a mode.
QString commentaire(const Qso& qso);

// The frequency of the spot: the radio's when it lies in the QSO's band (0: no radio answering),
// else the band's usual frequency for the mode; 0 outside the bands.
qint64 frequence(const Qso& qso, qint64 hzRadio);

// The command line, without its line end: "DX 14025.0 Q1XYZ/P DID 22012A CW" (kHz, one decimal,
// rounded to the nearest 100 Hz).
QString commande(const Qso& qso, qint64 hz);

// What the node said back about a spot of this call sign, from the lines it sent meanwhile: the
// spots of other stations and the node's prompts are left out.
QStringList reponse(const QStringList& lignes, const QString& indicatif);

} // namespace SpotSignale

} // namespace vyr

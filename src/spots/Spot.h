#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "logstore/ReferenceDid.h"

#include <optional>

namespace vyr {

// One spot of a DX-cluster node: a station heard on a frequency, with the spotter's comment.
struct Spot
{
    QString spotteur; // who spotted, as the node gives it
    qint64 frequenceHz = 0;
    QString indicatif; // the station spotted, in capitals
    QString commentaire; // as given, blanks trimmed
    QTime heure; // UTC, hours and minutes
    QDate date; // given by a listing (sh/dx) only; a live spot is of today
    QString locator; // the spotter's locator when the node adds it
    QString reference; // the DID reference of the comment ("93001A", "93001") or empty
    bool referenceProbable = false; // read without the word DID: shown as such, never alerts
    int bande = -1; // position in the band list, -1 outside the twelve bands
    QString mode; // "SSB", "CW", "NUM", or empty when the comment names none
};

// A spot from one line of a node: a live spot "DX de CALL: FREQ DXCALL COMMENT HHMMZ [LOC]" or a
// line of a listing "FREQ DXCALL DD-Mon-YYYY HHMMZ COMMENT <CALL>" (frequency in kHz, with or
// without decimals). A live spot written right behind a node's prompt ("... dxspider >DX de")
// is read too. Any other line gives nothing. With a reference list, the comment's reference is
// one the list holds.
std::optional<Spot> lireSpot(const QString& ligne, const ReferenceDid::ReferencesConnues& connue = {});

// The mode a comment names: SSB, USB or LSB give "SSB", CW gives "CW", NUM, FT8, FT4, RTTY and
// PSK give "NUM"; empty when it names none (the first named wins).
QString modeDuCommentaire(const QString& commentaire);

// The moment of a spot seen at `maintenant`: its own date when it has one, else today at its
// time, or yesterday when that would lie more than ten minutes ahead (a spot of 23:58 read at
// 00:03).
QDateTime momentDuSpot(const Spot& spot, const QDateTime& maintenant);

} // namespace vyr

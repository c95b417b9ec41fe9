#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace vyr::Regles {

// The four rewrites of the log, as pure functions on its lines.

// Number key of a line: the number its first five characters begin with (leading blanks
// skipped, digits up to the first other character); 0 when they begin with no number.
qint64 cleNumero(const QString& ligne);

// Moment of a line, from its date (41-48, JJ/MM/AA, 50-99 are 19xx, 00-49 are 20xx) and time
// (50-54, HH:MM), as a number that sorts like the moment; none when they cannot be read.
std::optional<qint64> moment(const QString& ligne);
// The day of a line, from its date alone by the same reading; an invalid QDate when the date is
// not one (damaged digits, 31/02).
QDate dateQso(const QString& ligne);

// X goes before the first line whose number key is larger; at the end otherwise.
QStringList Ajouter_QSO(const QStringList& log, const QString& x);
// X goes before the first line whose moment is at or after its own. Lines whose moment
// cannot be read are passed over; at the end otherwise.
QStringList Inserer_QSO_Date(const QStringList& log, const QString& x);
// The new lines inserted by the rule above, one after the other in their order, computed in one
// pass for a log of any size: when every new line has a moment that can be read, the same lines
// in the same order as that many inserts. A new line whose moment cannot be read goes to the
// very end, in its order.
QStringList Inserer_QSO_Dates(const QStringList& log, const QStringList& nouvelles);
// Every line equal to O becomes X; when there is none, X is added at the end.
QStringList Modifier_QSO(const QStringList& log, const QString& x, const QString& o);
// The first line equal to D is removed.
QStringList Supprimer_QSO(const QStringList& log, const QString& d);

} // namespace vyr::Regles

#pragma once

#include <QString>

namespace vyr {

// The words said about the fields of a QSO, in one place: the entry panel's refusals (on Enter
// and again before a save), and the import's names of a field that does not fit its column.
namespace MessagesChamps {

// An empty field.
inline const QString kEntrezIndicatif = QStringLiteral("Entrez un indicatif");
inline const QString kEntrezDepartement = QStringLiteral("Entrez un Departement");
inline const QString kEntrezDate = QStringLiteral("Entrez une date");
inline const QString kEntrezHeure = QStringLiteral("Entrez une Heure");
inline const QString kEntrezMode = QStringLiteral("Entrez un Mode");
inline const QString kEntrezReport = QStringLiteral("Entrez un Report");
inline const QString kEntrezQrg = QStringLiteral("Entrez une QRG");

// A value that does not fit its column or its form.
inline const QString kIndicatifTropLong = QStringLiteral("12 caracteres maxi pour l'indicatif");
inline const QString kPrenomTropLong = QStringLiteral("15 caracteres maxi pour le Prenom");
inline const QString kReferenceLongueur = QStringLiteral("6 caracteres pour la reference ex: 93001A");
inline const QString kDepartementTropLong = QStringLiteral("3 caracteres maxi pour le Departement");
inline const QString kFormatDate = QStringLiteral("Le format de la date doit etre JJ/MM/AA");
inline const QString kFormatHeure = QStringLiteral("Le format de l'heure doit etre HH:MM");
inline const QString kModeTropLong = QStringLiteral("3 caracteres maxi pour le Mode : SSB CW NUM");
inline const QString kReportTropLong = QStringLiteral("3 caracteres maxi pour le Report");
inline const QString kReportR = QStringLiteral("R (de RST)doit etre compris entre 0 et 5");
inline const QString kOuvrageTropLong = QStringLiteral("30 caracteres maxi pour le nom de l'ouvrage");
inline const QString kQrgTropLong = QStringLiteral("7 caracteres maxi pour la QRG");

// The import's names of a field in "<name> « <value> » de plus de <n> caractères".
inline const QString kNomIndicatif = QStringLiteral("indicatif");
inline const QString kNomMode = QStringLiteral("mode");
inline const QString kNomReportRecu = QStringLiteral("report reçu");
inline const QString kNomReportEnvoye = QStringLiteral("report envoyé");

} // namespace MessagesChamps

} // namespace vyr

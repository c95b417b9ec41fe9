/*
 * Holds the table of the twelve entry fields. Each row gives a field's control name, its caption,
 * its case and length limits, its refusal messages, its log-line column, and the field that Enter
 * hands over to in deferred and in real-time entry. definition indexes this list by the value of
 * ChampSaisie, so the rows must stay in exactly the enum's order. Valide has no row; it only
 * appears as the target the chain ends on.
 */
#include "ChampsSaisie.h"

#include "logstore/MessagesChamps.h"

namespace vyr {

const QList<DefinitionChamp>& champsSaisie()
{
    using C = ChampSaisie;
    namespace M = MessagesChamps;
    // Only Dpt_A goes elsewhere in real-time entry: date and time are the clock's, and the
    // chain jumps to the mode. The band stands outside the chain and sends back to the call sign.
    static const QList<DefinitionChamp> champs = {
        { C::Ind, QLatin1String("Ind_A"), QStringLiteral("Indicatif"), false, true, 12, M::kEntrezIndicatif,
          M::kIndicatifTropLong, Ligne_QSO::Ind, C::Prenom, C::Prenom },
        { C::Dpt, QLatin1String("Dpt_A"), QStringLiteral("Dpt"), false, false, 3, M::kEntrezDepartement,
          M::kDepartementTropLong, Ligne_QSO::Dpt, C::Date, C::Mode },
        { C::Prenom, QLatin1String("Prenom_A"), QStringLiteral("Prénom (optionnel)"), false, true, 15, QString(),
          M::kPrenomTropLong, Ligne_QSO::Prenom, C::Ref, C::Ref },
        { C::Ref, QLatin1String("Ref_A"), QStringLiteral("Reference "), false, true, 6, QString(),
          M::kReferenceLongueur, Ligne_QSO::Ref, C::Dpt, C::Dpt },
        { C::Date, QLatin1String("Date_A"), QStringLiteral("Date"), false, true, 8, M::kEntrezDate, M::kFormatDate,
          Ligne_QSO::Date, C::Heure, C::Heure },
        { C::Heure, QLatin1String("Heure_A"), QStringLiteral("Heure UTC"), false, true, 5, M::kEntrezHeure,
          M::kFormatHeure, Ligne_QSO::Heure, C::Mode, C::Mode },
        { C::Mode, QLatin1String("Mode_A"), QStringLiteral("Mode"), true, true, 3, M::kEntrezMode, M::kModeTropLong,
          Ligne_QSO::Mode, C::RST, C::RST },
        { C::Bande, QLatin1String("Bande_A"), QStringLiteral("Bande"), true, true, 7, M::kEntrezQrg, M::kQrgTropLong,
          Ligne_QSO::Bande, C::Ind, C::Ind },
        { C::RST, QLatin1String("RST_A"), QStringLiteral("RST R"), false, true, 3, M::kEntrezReport, M::kReportTropLong,
          Ligne_QSO::RST, C::RSTE, C::RSTE },
        { C::RSTE, QLatin1String("RSTE_A"), QStringLiteral("RST E"), false, true, 3, M::kEntrezReport,
          M::kReportTropLong, Ligne_QSO::RSTE, C::Rem, C::Rem },
        { C::Rem, QLatin1String("Rem_A"), QStringLiteral("Nom de l'Abbaye (optionnel)"), false, true, 30, QString(),
          M::kOuvrageTropLong, Ligne_QSO::Rem, C::QSL, C::QSL },
        { C::QSL, QLatin1String("QSL_A"), QStringLiteral("QSL"), false, false, 0, QString(), QString(), Ligne_QSO::QSL,
          C::Valide, C::Valide },
    };
    // The list is a function-local static, built once, so callers may keep references to its rows.
    return champs;
}

const DefinitionChamp& definition(ChampSaisie champ)
{
    // Valide is the thirteenth enum value and has no row, so its index would fall past the twelve
    // entries.
    Q_ASSERT(champ != ChampSaisie::Valide);
    return champsSaisie().at(int(champ));
}

// The comparison is exact and with case, so "cw" or an empty mode gets "59".
QString reportParDefaut(const QString& mode)
{
    return mode == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59");
}

} // namespace vyr

// The entry panel's rules without a widget: the field table, the entry modes, and what Enter in
// each field comes to (next field, refusal and its message, the texts put into other fields).

#include "FixedClock.h"
#include "PosteTest.h"
#include "QsoTest.h"
#include "entry/Enregistrement.h"
#include "entry/ReglesSaisie.h"
#include "logstore/LogStore.h"
#include "logstore/MessagesChamps.h"
#include "logstore/TextFile.h"

#include <QtTest>

// These declarations let the two types be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(vyr::ModeSaisie)
Q_DECLARE_METATYPE(vyr::Ligne_QSO::Valeurs)

using namespace vyr;
using vyr::test::FixedClock;
using vyr::test::QsoTest;

namespace {

using C = ChampSaisie;

// The names are indexed by the integer value of ChampSaisie and follow its enumerator order,
// thirteen entries ending with Valide; decrire and every expected outcome string depend on that
// order.
const char* nom(C c)
{
    static const char* noms[]
        = { "Ind", "Dpt", "Prenom", "Ref", "Date", "Heure", "Mode", "Bande", "RST", "RSTE", "Rem", "QSL", "Valide" };
    return noms[int(c)];
}

// What an outcome says, on one line: "-> Prenom | Prenom=JEAN Dpt=" or "refus Ind: <message>".
QString decrire(const IssueEntree& i)
{
    // An accepted outcome names the field that takes the focus; a refusal names the field that
    // gets the focus and adds its message.
    QString s = i.accepte ? QStringLiteral("-> ") + QLatin1String(nom(i.focus))
                          : QStringLiteral("refus ") + QLatin1String(nom(i.focus)) + QStringLiteral(": ") + i.message;
    if (i.abandon)
        s += QStringLiteral(" | abandon");
    QStringList remplis;
    // Fills are listed in the order the outcome holds them, as name=text, so an empty text shows
    // as "Dpt=".
    for (const Remplissage& r : i.remplissages)
        remplis.append(QLatin1String(nom(r.champ)) + QLatin1Char('=') + r.texte);
    if (!remplis.isEmpty())
        s += QStringLiteral(" | ") + remplis.join(QLatin1Char(' '));
    // A negative positionListe means no list entry was chosen, and nothing is added.
    if (i.positionListe >= 0)
        s += QStringLiteral(" | liste ") + QString::number(i.positionListe);
    if (i.memoriser)
        s += QStringLiteral(" | memoriser");
    if (i.caretAuBoutDeRem)
        s += QStringLiteral(" | caret Rem");
    return s;
}

// "insertion" gives a new-QSO mode with insertion, and any name starting with "modification" gives
// a modification; "real time" and "deferred" both give the default mode, and contexte tells them
// apart through tempsReel.
ModeSaisie modeNomme(const QString& m)
{
    if (m == QLatin1String("insertion"))
        return ModeSaisie().avecInsertion();
    if (m.startsWith(QLatin1String("modification")))
        return ModeSaisie::modification();
    return ModeSaisie();
}

// The QSO that a modification modifies.
const QString kChoisi = QsoTest()
                            .ind("F5ABC")
                            .dpt("2A")
                            .prenom("JEAN")
                            .ref("2A001B")
                            .date("12/03/14")
                            .heure("10:15")
                            .mode("SSB")
                            .bande("14 Mhz")
                            .rst("-08")
                            .rste("59")
                            .rem("B.")
                            .ligne();

// The log: 93001A on 14 Mhz, twice; the first one in the file is the one shown.
const QStringList kLog = { QsoTest().ref("93001A").bande("14 Mhz").date("12/05/14").ligne(),
                           QsoTest().ref("93001A").bande("14 Mhz").date("01/01/20").ligne() };

} // namespace

class TestReglesSaisie : public QObject
{
    Q_OBJECT

    FixedClock m_horloge { QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC) };

    // Builds the context for one row: tempsReel is false only for "deferred", and the three
    // lookups are stubs with fixed answers.
    ContexteSaisie contexte(const QString& mode, const QString& modeTrafic = QStringLiteral("SSB"),
                            const QString& bande = QStringLiteral("14 Mhz"))
    {
        ContexteSaisie c;
        c.mode = modeNomme(mode);
        c.tempsReel = mode != QLatin1String("deferred");
        c.modeTrafic = modeTrafic;
        c.bande = bande;
        c.qsoChoisi = kChoisi;
        // The context holds a pointer to this object's clock, so moving the clock changes what a
        // context built earlier sees.
        c.horloge = &m_horloge;
        // The first-name lookup knows F5ABC as PAUL and F6XYZ as ANNE with viderDpt set; any other
        // call sign is not found.
        c.lirePrenom = [](const QString& ind) {
            Prenoms::Resultat r;
            if (ind == QLatin1String("F5ABC")) {
                r.trouve = true;
                r.prenom = QStringLiteral("PAUL");
            } else if (ind == QLatin1String("F6XYZ")) {
                r.trouve = true;
                r.prenom = QStringLiteral("ANNE");
                r.viderDpt = true;
            }
            return r;
        };
        // The already-contacted check runs the log function on kLog with the given reference and
        // band.
        c.dejaContacte = [](const QString& ref, const QString& bande) { return Verif_Deja_Contacte(kLog, ref, bande); };
        // Only 21001A has a known abbey name; any other reference gets an empty one.
        c.nomOuvrage = [](const QString& ref) {
            return ref == QLatin1String("21001A") ? QStringLiteral("A. CITEAUX") : QString();
        };
        return c;
    }

private slots:
    // The table holds the twelve fields in the order of the panel, each under its own name.
    void tableDesChamps()
    {
        QStringList noms, legendes;
        for (const DefinitionChamp& d : champsSaisie()) {
            // definition(id) must return the very entry the table holds, which the address
            // comparison checks.
            QCOMPARE(&definition(d.id), &d);
            noms.append(d.nom);
            legendes.append(d.legende);
        }
        QCOMPARE(noms,
                 QStringList({ "Ind_A", "Dpt_A", "Prenom_A", "Ref_A", "Date_A", "Heure_A", "Mode_A", "Bande_A", "RST_A",
                               "RSTE_A", "Rem_A", "QSL_A" }));
        // The reference legend keeps its trailing blank, and the comparison expects it exactly.
        QCOMPARE(legendes,
                 QStringList({ "Indicatif", "Dpt", QString::fromUtf8("Prénom (optionnel)"), "Reference ", "Date",
                               "Heure UTC", "Mode", "Bande", "RST R", "RST E", "Nom de l'Abbaye (optionnel)", "QSL" }));
    }

    // The order of the focus in each mode, field after field from the call sign.
    void ordreDuFocus_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("ordre");
        // In real time the date and time are not in the chain, because the clock fills them when
        // the department is entered.
        QTest::newRow("real time") << "real time"
                                   << "Ind Prenom Ref Dpt Mode RST RSTE Rem QSL Valide";
        QTest::newRow("deferred") << "deferred"
                                  << "Ind Prenom Ref Dpt Date Heure Mode RST RSTE Rem QSL Valide";
        QTest::newRow("insertion") << "insertion"
                                   << "Ind Prenom Ref Dpt Date Heure Mode RST RSTE Rem QSL Valide";
        QTest::newRow("modification") << "modification"
                                      << "Ind Prenom Ref Dpt Date Heure Mode RST RSTE Rem QSL Valide";
    }
    void ordreDuFocus()
    {
        QFETCH(QString, mode);
        QFETCH(QString, ordre);
        const ContexteSaisie c = contexte(mode);
        QStringList vu = { nom(C::Ind) };
        // The walk starts at Ind and ends only when suivant returns Valide, recording each field
        // it reaches.
        for (C champ = C::Ind; champ != C::Valide;) {
            champ = c.mode.suivant(champ, c.tempsReel);
            vu.append(QLatin1String(nom(champ)));
        }
        QCOMPARE(vu.join(QLatin1Char(' ')), ordre);
        // The band stands outside the chain and sends back to the call sign.
        QCOMPARE(c.mode.suivant(C::Bande, c.tempsReel), C::Ind);
    }

    // Mode_Aff, the old flags and the rewrite of the log that the save asks for.
    void modes_data()
    {
        QTest::addColumn<ModeSaisie>("mode");
        QTest::addColumn<bool>("tempsReel");
        QTest::addColumn<QString>("attendu");
        const ModeSaisie modif = ModeSaisie::modification();
        // Each expected string is the label, then modifQso, insertQso and editionQso as 0 or 1,
        // then the rewrite asked for. A new QSO is added in real time and inserted when deferred,
        // and a modification stays a modification even when insertion is asked.
        QTest::newRow("new, real time") << ModeSaisie() << true << "Saisie QSO 0 0 0 ajouter";
        QTest::newRow("new, deferred") << ModeSaisie() << false << "Saisie QSO 0 0 0 inserer";
        QTest::newRow("insertion") << ModeSaisie().avecInsertion() << true << "Insertion QSO 0 1 0 inserer";
        QTest::newRow("modification") << modif << true << "Modification QSO 1 0 1 modifier";
        QTest::newRow("insertion asked in a modification")
            << modif.avecInsertion() << true << "Insertion QSO 1 1 1 modifier";
    }
    void modes()
    {
        QFETCH(ModeSaisie, mode);
        QFETCH(bool, tempsReel);
        QFETCH(QString, attendu);
        // The names are indexed by the integer value of ModeSaisie::Ecriture in the order Ajouter,
        // Inserer, Modifier.
        const char* ecritures[] = { "ajouter", "inserer", "modifier" };
        const QString vu = QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(mode.libelle())
                               .arg(int(mode.modifQso()))
                               .arg(int(mode.insertQso()))
                               .arg(int(mode.editionQso()))
                               .arg(QLatin1String(ecritures[int(mode.ecriture(tempsReel))]));
        QCOMPARE(vu, attendu);
    }

    void entree_data()
    {
        namespace M = MessagesChamps;
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("champ");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("modeTrafic");
        QTest::addColumn<QString>("bande");
        QTest::addColumn<QString>("issue");
        // The traffic mode defaults to SSB and the band to 14 Mhz; the issue is written the way
        // decrire formats an outcome.
        auto row = [](const char* nomLigne, const char* mode, C champ, const QString& texte, const QString& issue,
                      const char* modeTrafic = "SSB", const char* bande = "14 Mhz") {
            QTest::newRow(nomLigne) << QString(mode) << int(champ) << texte << QString(modeTrafic) << QString(bande)
                                    << issue;
        };
        const QString refus = QStringLiteral("refus ");
        // Ind_A
        row("call sign empty", "real time", C::Ind, "", refus + "Ind: " + M::kEntrezIndicatif);
        // Twelve characters are accepted and thirteen refused, with blanks inside counting as
        // characters.
        row("call sign of 12", "real time", C::Ind, "Q9ABCDEFGHIJ", "-> Prenom");
        row("call sign of 13, blanks count", "real time", C::Ind, "Q9ABC       D",
            refus + "Ind: " + M::kIndicatifTropLong);
        row("call sign with a first name", "real time", C::Ind, "F5ABC", "-> Prenom | Prenom=PAUL");
        // F6XYZ's record has viderDpt set, so the department is filled with empty text along with
        // the first name; in a modification nothing is filled.
        row("first name saved without department", "deferred", C::Ind, "F6XYZ", "-> Prenom | Prenom=ANNE Dpt=");
        row("modification keeps the first name", "modification", C::Ind, "F6XYZ", "-> Prenom");
        // Prenom_A
        row("first name empty", "real time", C::Prenom, "", "-> Ref");
        row("first name of 16", "real time", C::Prenom, "JEAN-CHRISTOPHEX", refus + "Prenom: " + M::kPrenomTropLong);
        // Ref_A
        row("reference", "real time", C::Ref, "93002A", "-> Dpt | Dpt=93 Rem=A. | caret Rem");
        row("reference known to the list", "real time", C::Ref, "21001A", "-> Dpt | Dpt=21 Rem=A. CITEAUX | caret Rem");
        row("reference of 5", "real time", C::Ref, "93001", refus + "Ref: " + M::kReferenceLongueur);
        row("reference of 7", "real time", C::Ref, "93001AB", refus + "Ref: " + M::kReferenceLongueur);
        row("reference empty", "real time", C::Ref, "", refus + "Ref: " + M::kReferenceLongueur);
        row("reference not letters and digits", "real time", C::Ref, "22-001", refus + "Ref: " + M::kReferenceLongueur);
        // The abbey is already in kLog on 14 Mhz, so the focus goes back to Ind and the entry is
        // abandoned; a different band or a modification lets it through.
        row("abbey already contacted on the band", "real time", C::Ref, "93001A",
            refus + "Ind: " + QString::fromUtf8("93001A Abbaye deja contactée le 12/05/14 sur 14 Mhz") + " | abandon");
        row("same abbey in an insertion", "insertion", C::Ref, "93001A",
            refus + "Ind: " + QString::fromUtf8("93001A Abbaye deja contactée le 12/05/14 sur 14 Mhz") + " | abandon");
        row("same abbey on another band", "real time", C::Ref, "93001A", "-> Dpt | Dpt=93 Rem=A. | caret Rem", "SSB",
            "7.0 Mhz");
        row("same abbey in a modification", "modification", C::Ref, "93001A", "-> Dpt | Dpt=93 Rem=A. | caret Rem");
        // Dpt_A: date and time from the clock in real-time entry of a new QSO only
        row("department, real time", "real time", C::Dpt, "93", "-> Mode | Dpt=93 Date=31/12/24 Heure=23:59");
        row("department, deferred", "deferred", C::Dpt, "93", "-> Date | Dpt=93");
        row("department, insertion", "insertion", C::Dpt, "93", "-> Date | Dpt=93");
        row("department, modification", "modification", C::Dpt, "75", "-> Date | Dpt=75");
        // The department is lowered (2A gives 2a), and the lowered text is filled even when the
        // length check then refuses it, as with 971A.
        row("department lowered", "deferred", C::Dpt, "2A", "-> Date | Dpt=2a");
        row("department empty", "real time", C::Dpt, "", refus + "Dpt: " + M::kEntrezDepartement);
        row("department lowered then refused", "real time", C::Dpt, "971A",
            refus + "Dpt: " + M::kDepartementTropLong + " | Dpt=971a");
        // Date_A and Heure_A, typed in deferred entry
        row("date", "deferred", C::Date, "29/02/24", "-> Heure");
        row("date empty", "deferred", C::Date, "", refus + "Date: " + M::kEntrezDate);
        row("date of another form", "deferred", C::Date, "12-05-14", refus + "Date: " + M::kFormatDate);
        row("date too long", "deferred", C::Date, "12/05/2014", refus + "Date: " + M::kFormatDate);
        row("time", "deferred", C::Heure, "23:59", "-> Mode");
        row("time empty", "deferred", C::Heure, "", refus + "Heure: " + M::kEntrezHeure);
        row("time 24:00", "deferred", C::Heure, "24:00", refus + "Heure: " + M::kFormatHeure);
        row("time 12h30", "deferred", C::Heure, "12h30", refus + "Heure: " + M::kFormatHeure);
        // Mode_A: the default reports
        row("mode CW", "real time", C::Mode, "CW", "-> RST | RST=599 RSTE=599 | memoriser");
        row("mode SSB", "real time", C::Mode, "SSB", "-> RST | RST=59 RSTE=59 | memoriser");
        row("mode typed FM", "real time", C::Mode, "FM", "-> RST | RST=59 RSTE=59 | memoriser");
        row("mode empty", "real time", C::Mode, "", refus + "Mode: " + M::kEntrezMode);
        row("mode of 4", "real time", C::Mode, "RTTY", refus + "Mode: " + M::kModeTropLong);
        row("mode in a modification is not remembered", "modification", C::Mode, "CW", "-> RST | RST=599 RSTE=599");
        // RST_A and RSTE_A
        row("report 59", "real time", C::RST, "59", "-> RSTE");
        // 5NN and 0 pass as reports while 69 and A9 are refused; four characters are too long.
        row("report 5NN", "real time", C::RST, "5NN", "-> RSTE");
        row("report 0", "real time", C::RST, "0", "-> RSTE");
        row("report 69", "real time", C::RST, "69", refus + "RST: " + M::kReportR);
        row("report A9", "real time", C::RST, "A9", refus + "RST: " + M::kReportR);
        row("report 5999", "real time", C::RST, "5999", refus + "RST: " + M::kReportTropLong);
        row("report empty", "real time", C::RST, "", refus + "RST: " + M::kEntrezReport);
        row("sent report hands over to the abbey", "real time", C::RSTE, "57", "-> Rem | caret Rem");
        row("sent report 69", "real time", C::RSTE, "69", refus + "RSTE: " + M::kReportR);
        // Only in NUM traffic mode is a signed dB report accepted, and then only as sign and
        // digits.
        row("NUM report in dB", "real time", C::RST, "-12", "-> RSTE", "NUM");
        row("NUM report +05", "real time", C::RSTE, "+05", "-> Rem | caret Rem", "NUM");
        row("dB report outside NUM", "real time", C::RST, "-12", refus + "RST: " + M::kReportR, "SSB");
        row("NUM report of another form", "real time", C::RST, "-1A", refus + "RST: " + M::kReportR, "NUM");
        // Rem_A, QSL_A
        row("abbey name empty", "real time", C::Rem, "", "-> QSL");
        // Thirty-one characters are refused for the abbey name.
        row("abbey name of 31", "real time", C::Rem, QString(31, QLatin1Char('A')),
            refus + "Rem: " + M::kOuvrageTropLong);
        row("QSL", "real time", C::QSL, "", "-> Valide");
        // Bande_A
        row("band from the list", "real time", C::Bande, "14 Mhz", "-> Ind | memoriser");
        // A band typed as its number selects list entry 4 (14 Mhz) or 2 (7), free text such as "2
        // m" is kept as typed, and eight characters are refused; the band sends the focus back to
        // Ind and is remembered except in a modification.
        row("band typed as its number", "real time", C::Bande, "14", "-> Ind | liste 4 | memoriser");
        row("band typed by hand", "real time", C::Bande, "2 m", "-> Ind | memoriser");
        row("band empty", "real time", C::Bande, "", refus + "Bande: " + M::kEntrezQrg);
        row("band of 8", "real time", C::Bande, "144 MHzz", refus + "Bande: " + M::kQrgTropLong);
        row("band in a modification is not remembered", "modification", C::Bande, "7", "-> Ind | liste 2");
        // A modification passes over what the modified QSO already holds, whatever its form.
        row("unchanged imported report", "modification", C::RST, "-08", "-> RSTE");
        row("unchanged department", "modification", C::Dpt, "2A", "-> Date");
        row("unchanged sent report", "modification", C::RSTE, "59", "-> Rem | caret Rem");
        row("changed report", "modification", C::RST, "-09", refus + "RST: " + M::kReportR);
    }
    void entree()
    {
        QFETCH(QString, mode);
        QFETCH(int, champ);
        QFETCH(QString, texte);
        QFETCH(QString, modeTrafic);
        QFETCH(QString, bande);
        QFETCH(QString, issue);
        // A fresh context is built for each row from its mode, traffic mode and band.
        QCOMPARE(decrire(regleEntree(C(champ), texte, contexte(mode, modeTrafic, bande))), issue);
    }

    // The save's checks before its question, on the values the panel holds.
    void verifierEnregistrement_data()
    {
        namespace M = MessagesChamps;
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Ligne_QSO::Valeurs>("valeurs");
        QTest::addColumn<QString>("issue");
        // The base QSO uses 93002A, which is not in kLog, so it passes every check.
        const QsoTest bon = QsoTest().ind("F5XYZ").ref("93002A").bande("14 Mhz");
        QTest::newRow("good") << "real time" << bon.valeurs() << "-> Valide";
        QTest::newRow("call sign of 13") << "real time" << QsoTest(bon).ind("F5XYZABCDEFGH").valeurs()
                                         << "refus Ind: " + M::kIndicatifTropLong;
        QTest::newRow("department of 4") << "real time" << QsoTest(bon).dpt("9711").valeurs()
                                         << "refus Dpt: " + M::kDepartementTropLong;
        QTest::newRow("time of 6") << "real time" << QsoTest(bon).heure("12:300").valeurs()
                                   << "refus Heure: " + M::kFormatHeure;
        QTest::newRow("report of 4") << "real time" << QsoTest(bon).rste("5999").valeurs()
                                     << "refus RSTE: " + M::kReportTropLong;
        QTest::newRow("reference of another form")
            << "real time" << QsoTest(bon).ref("22-001").valeurs() << "refus Ref: " + M::kReferenceLongueur;
        QTest::newRow("date of another form")
            << "deferred" << QsoTest(bon).date("32/01/14").valeurs() << "refus Date: " + M::kFormatDate;
        // Moving the reference onto 93001A on 14 Mhz makes the save refuse it on the band field,
        // with the same already-contacted message.
        QTest::newRow("band moved onto an abbey contacted")
            << "real time" << QsoTest(bon).ref("93001A").valeurs()
            << "refus Bande: " + QString::fromUtf8("93001A Abbaye deja contactée le 12/05/14 sur 14 Mhz");
        // A modification is not refused for an abbey already in the log.
        QTest::newRow("a modification keeps its abbey")
            << "modification" << QsoTest(bon).ref("93001A").valeurs() << "-> Valide";
        QTest::newRow("a modification keeps what it held")
            << "modification" << QsoTest(bon).ref("2A001B").date("12/03/14").valeurs() << "-> Valide";
    }
    void verifierEnregistrement()
    {
        QFETCH(QString, mode);
        QFETCH(Ligne_QSO::Valeurs, valeurs);
        QFETCH(QString, issue);
        // The vyr:: qualifier reaches the free function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(decrire(vyr::verifierEnregistrement(valeurs, contexte(mode))), issue);
    }

    // The save hands the line and its first-name record to the rewrite that the mode asks for;
    // the first name is written even when empty, which clears the one remembered.
    void enregistrer_data()
    {
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("prenoms");
        // The log lines are dated 01/01/14 and 03/01/14 and the new QSO 02/01/14. Adding puts it
        // at the end, inserting places it between them by date, and modifying replaces b, the line
        // given as the one modified. The stored first-name record PAUL is replaced in every case,
        // and an empty first name still writes the record with nothing after the department.
        const QString a = QsoTest().ind("F1AAA").date("01/01/14").ligne();
        const QString b = QsoTest().ind("F2BBB").date("03/01/14").ligne();
        const QString n = QsoTest().ind("F9NEW").dpt("93").prenom("JEAN").date("02/01/14").ligne();
        const QString sansPrenom = QsoTest().ind("F9NEW").dpt("93").prenom("").date("02/01/14").ligne();
        QTest::newRow("add") << int(ModeSaisie::Ecriture::Ajouter) << "JEAN" << QStringList { a, b, n }
                             << QStringList { "F9NEW        93 JEAN" };
        QTest::newRow("insert") << int(ModeSaisie::Ecriture::Inserer) << "JEAN" << QStringList { a, n, b }
                                << QStringList { "F9NEW        93 JEAN" };
        QTest::newRow("modify") << int(ModeSaisie::Ecriture::Modifier) << "JEAN" << QStringList { a, n }
                                << QStringList { "F9NEW        93 JEAN" };
        QTest::newRow("empty first name") << int(ModeSaisie::Ecriture::Ajouter) << ""
                                          << QStringList { a, b, sansPrenom } << QStringList { "F9NEW        93 " };
    }
    void enregistrer()
    {
        QFETCH(int, ecriture);
        QFETCH(QString, prenom);
        QFETCH(QStringList, log);
        QFETCH(QStringList, prenoms);
        test::PosteTest poste(QStringLiteral("F1ABC"));
        const QString a = QsoTest().ind("F1AAA").date("01/01/14").ligne();
        const QString b = QsoTest().ind("F2BBB").date("03/01/14").ligne();
        // The log and the first-name file are laid in the station's folder before the store loads
        // them.
        poste.dossier.write(QFileInfo(poste.session.cheminLog()).fileName(), TextFile::joinLines({ a, b }));
        poste.dossier.write(Prenoms::kNomFichier, TextFile::joinLines({ "F9NEW        93 PAUL" }));
        LogStore store(poste.session);
        store.Charger_Log();
        const Ligne_QSO::Valeurs v = QsoTest().ind("F9NEW").dpt("93").prenom(prenom).date("02/01/14").valeurs();
        QVERIFY(enregistrerQso(store, v, ModeSaisie::Ecriture(ecriture), b));
        auto octets = [](const QString& chemin) {
            QFile f(chemin);
            // A missing file reads as "(absent)", so the comparison shows that the file is
            // missing.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
        };
        QCOMPARE(octets(poste.session.cheminLog()), TextFile::joinLines(log));
        QCOMPARE(octets(poste.session.chemin(Prenoms::kNomFichier)), TextFile::joinLines(prenoms));
        // A save that succeeds must not show any message.
        QVERIFY(poste.messages.shown.isEmpty());
    }

    // A QSO entered in real time takes the clock at the moment of Enter, to the minute.
    void heureDeLHorloge()
    {
        ContexteSaisie c = contexte(QStringLiteral("real time"));
        // The clock is moved after the context is built; the context sees the new time because it
        // holds a pointer to the clock.
        m_horloge.set(QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0), Qt::UTC));
        QCOMPARE(decrire(regleEntree(C::Dpt, QStringLiteral("93"), c)),
                 QString("-> Mode | Dpt=93 Date=01/01/25 Heure=00:00"));
        // 09:05:59 gives 09:05: the seconds are cut off, not rounded.
        m_horloge.advance(9 * 3600 + 5 * 60 + 59);
        QCOMPARE(decrire(regleEntree(C::Dpt, QStringLiteral("93"), c)),
                 QString("-> Mode | Dpt=93 Date=01/01/25 Heure=09:05"));
        QCOMPARE(dateUtc(m_horloge), QString("01/01/25"));
        QCOMPARE(heureUtc(m_horloge), QString("09:05"));
    }
};

QTEST_GUILESS_MAIN(TestReglesSaisie)
#include "tst_regles_saisie.moc"

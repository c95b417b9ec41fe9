// What the QSO being typed would bring, as the entry panel tells it beside Ref_A: the log's
// index and the reference list together.

#include "logstore/LigneQso.h"
#include "reflist/ListeOuvrages.h"
#include "spots/IndexDid.h"
#include "spots/StatutSaisie.h"

#include <QtTest>

using namespace vyr;

// Needed so that Besoin can be a QTest column type and be read with QFETCH.
Q_DECLARE_METATYPE(vyr::Besoin)

namespace {

// Builds one formatted log line. The department is the reference's first two characters and the
// remark is its last letter plus a dot. Only the reference, date, band and QSL vary between calls.
QString ligne(const QString& ref, const QString& date, const QString& bande, bool qsl)
{
    Ligne_QSO::Valeurs v;
    v.ind = QStringLiteral("F5AAA");
    v.dpt = ref.left(2);
    v.ref = ref;
    v.date = date;
    v.heure = QStringLiteral("10:00");
    v.mode = QStringLiteral("CW");
    v.bande = bande;
    v.rst = QStringLiteral("599");
    v.rste = QStringLiteral("599");
    v.rem = ref.right(1) + QLatin1Char('.');
    v.qsl = qsl;
    return Ligne_QSO::formater(v);
}

// 93001A: 14 Mhz confirmed, 7.0 Mhz twice unconfirmed (first on 03/04/25), 3.5 Mhz confirmed.
// 75002B: 10 Mhz unconfirmed on 12/06/24. 29004D on 14 Mhz confirmed, not in the list.
QStringList journal()
{
    // The 03/04/25 7.0 Mhz line comes before the 05/06/25 one, and that earlier date is the one
    // the "À confirmer" text must show.
    return { ligne(QStringLiteral("93001A"), QStringLiteral("01/02/25"), QStringLiteral("14 Mhz"), true),
             ligne(QStringLiteral("93001A"), QStringLiteral("03/04/25"), QStringLiteral("7.0 Mhz"), false),
             ligne(QStringLiteral("75002B"), QStringLiteral("12/06/24"), QStringLiteral("10 Mhz"), false),
             ligne(QStringLiteral("93001A"), QStringLiteral("05/06/25"), QStringLiteral("7.0 Mhz"), false),
             ligne(QStringLiteral("93001A"), QStringLiteral("07/08/25"), QStringLiteral("3.5 Mhz"), true),
             ligne(QStringLiteral("29004D"), QStringLiteral("09/10/25"), QStringLiteral("14 Mhz"), true) };
}

ListeOuvrages liste()
{
    // The header's first field, "Rev 042 15/03/24", is what appears in the message for a reference
    // the list does not know.
    return ListeOuvrages::depuisLignes(
        { QStringLiteral("Rev 042 15/03/24;liste de test"), QStringLiteral("93-001;Saint-Denis;Basilique;x"),
          QStringLiteral("75-002;Paris;Abbaye Sainte-Genevieve;x"), QStringLiteral("22-012;Bon-Repos;Abbaye;x") });
}

} // namespace

class TestStatutSaisie : public QObject
{
    Q_OBJECT
private slots:
    void statut_data();
    void statut();
    void suitLaBande();
    void rienAvantSixCaracteres();
};

void TestStatutSaisie::statut_data()
{
    QTest::addColumn<bool>("avecListe");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("bande");
    QTest::addColumn<Besoin>("besoin");
    QTest::addColumn<bool>("inconnue");
    QTest::addColumn<QString>("texte");
    QTest::newRow("new abbey") << true << "22012A"
                               << "14 Mhz" << Besoin::NouvelleAbbaye << false << "Nouvelle abbaye";
    // Without a list a reference can never be "inconnue". The verdict rests on the log alone.
    QTest::newRow("new abbey, no list") << false << "22012A"
                                        << "14 Mhz" << Besoin::NouvelleAbbaye << false << "Nouvelle abbaye";
    // The bands are named in band order, 3.5, 7.0 and 14, not in the log's order 14, 7.0 and 3.5.
    QTest::newRow("new band, the bands worked in band order")
        << true << "93001A"
        << "10 Mhz" << Besoin::NouvelleBande << false << "Nouvelle bande (déjà : 3.5 Mhz, 7.0 Mhz, 14 Mhz)";
    QTest::newRow("new band, one band") << true << "75002B"
                                        << "14 Mhz" << Besoin::NouvelleBande << false
                                        << "Nouvelle bande (déjà : 10 Mhz)";
    QTest::newRow("to confirm, date of the first QSO on the band")
        << true << "93001A"
        << "7.0 Mhz" << Besoin::AConfirmer << false << "À confirmer (QSO du 03/04/25)";
    // A band typed as a bare number, "10", is matched to the log's "10 Mhz".
    QTest::newRow("to confirm, band typed as its number")
        << true << "75002B"
        << "10" << Besoin::AConfirmer << false << "À confirmer (QSO du 12/06/24)";
    QTest::newRow("already confirmed") << true << "93001A"
                                       << "14 Mhz" << Besoin::DejaConfirmee << false << "Déjà confirmée";
    QTest::newRow("another letter is another abbey")
        << true << "93001B"
        << "14 Mhz" << Besoin::NouvelleAbbaye << false << "Nouvelle abbaye";
    // 29004D is confirmed in the log, but the list lacks it, so it is SansReference with the
    // list's revision shown.
    QTest::newRow("unknown to the list, with its revision")
        << true << "29004D"
        << "14 Mhz" << Besoin::SansReference << true << "Référence inconnue de la liste (Rev 042 15/03/24)";
    QTest::newRow("no list: judged on the log") << false << "29004D"
                                                << "14 Mhz" << Besoin::DejaConfirmee << false << "Déjà confirmée";
}

void TestStatutSaisie::statut()
{
    QFETCH(bool, avecListe);
    QFETCH(QString, reference);
    QFETCH(QString, bande);
    QFETCH(Besoin, besoin);
    QFETCH(bool, inconnue);
    QFETCH(QString, texte);
    IndexDid index;
    index.recharger(journal());
    const ListeOuvrages l = liste();
    // A null list pointer means no list, which is the same case as the rows with avecListe false.
    const StatutSaisie s = statutSaisie(index, reference, bande, avecListe ? &l : nullptr);
    QCOMPARE(s.texte, texte);
    QCOMPARE(s.besoin, besoin);
    QCOMPARE(s.inconnue, inconnue);
}

// The same reference, the band field changing under it: each band has its own status.
void TestStatutSaisie::suitLaBande()
{
    IndexDid index;
    index.recharger(journal());
    const ListeOuvrages l = liste();
    QStringList vu;
    for (const QString& bande : { QStringLiteral("14 Mhz"), QStringLiteral("7.0 Mhz"), QStringLiteral("21 Mhz") })
        vu << statutSaisie(index, QStringLiteral("93001A"), bande, &l).texte;
    QCOMPARE(vu,
             QStringList({ QStringLiteral("Déjà confirmée"), QStringLiteral("À confirmer (QSO du 03/04/25)"),
                           QStringLiteral("Nouvelle bande (déjà : 3.5 Mhz, 7.0 Mhz, 14 Mhz)") }));
    // After a rewrite of the log that confirms the 7.0 Mhz QSOs, the index says so.
    QStringList lignes = journal();
    // Only the first of the two unconfirmed 7.0 Mhz QSOs is confirmed here. One confirmed QSO on
    // the band is enough for "Déjà confirmée".
    lignes[1] = ligne(QStringLiteral("93001A"), QStringLiteral("03/04/25"), QStringLiteral("7.0 Mhz"), true);
    // recharger rebuilds the index from the new lines, so the earlier statuses do not linger.
    index.recharger(lignes);
    QCOMPARE(statutSaisie(index, QStringLiteral("93001A"), QStringLiteral("7.0 Mhz"), &l).texte,
             QStringLiteral("Déjà confirmée"));
}

void TestStatutSaisie::rienAvantSixCaracteres()
{
    IndexDid index;
    index.recharger(journal());
    const ListeOuvrages l = liste();
    // Lengths 0, 1, 5 and 7 all give an empty text and SansReference, so only a six-character
    // reference gets a status.
    for (const QString& ref : { QString(), QStringLiteral("9"), QStringLiteral("93001"), QStringLiteral("93001AB") }) {
        const StatutSaisie s = statutSaisie(index, ref, QStringLiteral("14 Mhz"), &l);
        QVERIFY2(s.texte.isEmpty(), qPrintable(ref));
        QCOMPARE(s.besoin, Besoin::SansReference);
    }
}

// The tests run under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestStatutSaisie)
#include "tst_statut_saisie.moc"

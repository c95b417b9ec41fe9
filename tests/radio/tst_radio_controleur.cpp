// The polling of the radio on its own thread, with a radio played by the test: what the window
// thread is told, a radio that goes silent or blocks, tuning, stopping.
#include "radio/RadioControleur.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QWaitCondition>
#include <QtTest>

using namespace vyr;

namespace {

// The radio's side of the test: what it answers, and what was asked of it. Calls come from the
// controller's thread; the test reads and changes it under the lock.
struct Poste
{
    QMutex verrou;
    QWaitCondition debloque;
    qint64 hz = 14'250'000;
    QString mode = QStringLiteral("USB");
    bool eteinte = false; // opening and reading fail
    bool bloquee = false; // a reading waits until the test lets it go
    int ouvertures = 0;
    int fermetures = 0;
    int enCours = 0; // calls under way now
    int maxEnCours = 0; // the most calls ever under way at once
    QList<qint64> accords;

    template <class T> T lire(T Poste::*membre)
    {
        QMutexLocker v(&verrou);
        return this->*membre;
    }
    void changer(const std::function<void(Poste&)>& f)
    {
        QMutexLocker v(&verrou);
        f(*this);
        debloque.wakeAll();
    }
};

class RadioJouee : public IRadio
{
public:
    explicit RadioJouee(Poste& p)
        : m_p(p)
    {
    }
    ~RadioJouee() override
    {
        QMutexLocker v(&m_p.verrou);
        if (m_ouverte)
            ++m_p.fermetures;
    }
    bool ouvrir(QString* erreur) override
    {
        Appel a(m_p);
        if (m_p.eteinte) {
            *erreur = QStringLiteral("port absent");
            return false;
        }
        ++m_p.ouvertures;
        m_ouverte = true;
        return true;
    }
    bool lire(LectureRadio* l, QString* erreur) override
    {
        Appel a(m_p);
        while (m_p.bloquee)
            m_p.debloque.wait(&m_p.verrou);
        if (m_p.eteinte) {
            *erreur = QStringLiteral("la radio ne répond pas");
            return false;
        }
        l->hz = m_p.hz;
        l->mode = m_p.mode;
        return true;
    }
    bool accorder(qint64 hz, const QString& mode, QString*) override
    {
        Appel a(m_p);
        m_p.accords << hz;
        m_p.hz = hz;
        if (!mode.isEmpty())
            m_p.mode = mode;
        return true;
    }

private:
    // Holds the lock (released while a blocked reading waits) and counts the calls under way.
    struct Appel
    {
        explicit Appel(Poste& p)
            : p(p)
            , v(&p.verrou)
        {
            p.maxEnCours = qMax(p.maxEnCours, ++p.enCours);
        }
        ~Appel() { --p.enCours; }
        Poste& p;
        QMutexLocker<QMutex> v;
    };
    Poste& m_p;
    bool m_ouverte = false;
};

// Short delays, so that the tests run quickly; the program's own are in RadioControleur::Delais.
RadioControleur::Delais delaisCourts()
{
    RadioControleur::Delais d;
    d.sondage = 20;
    d.silence = 300;
    return d;
}

class RadiosJouees : public IRadios
{
public:
    explicit RadiosJouees(Poste& p)
        : m_p(p)
    {
    }
    // A second radio, reached by its own model number.
    void ajouter(int modele, Poste& p) { m_autres.insert(modele, &p); }
    QList<ModeleRadio> modeles() const override { return { { 1, QStringLiteral("Test"), QStringLiteral("Radio") } }; }
    std::unique_ptr<IRadio> creer(const ConfigRadio& config) const override
    {
        return std::make_unique<RadioJouee>(*m_autres.value(config.modele, &m_p));
    }

private:
    Poste& m_p;
    QHash<int, Poste*> m_autres;
};

// The radio, the library and the controller of one test. Whatever a check left the radio doing
// (hanging in a reading), it is let go before the controller ends, so a failing check ends its
// test at once instead of leaving the radio's thread waiting on a radio that is gone.
struct Montage
{
    Poste p;
    Poste autre;
    RadiosJouees radios { p };
    RadioControleur c { radios };

    Montage()
    {
        radios.ajouter(2, autre);
        c.setDelais(delaisCourts());
    }
    ~Montage()
    {
        for (Poste* poste : { &p, &autre })
            poste->changer([](Poste& p) { p.bloquee = false; });
    }
};

} // namespace

class TestRadioControleur : public QObject
{
    Q_OBJECT
private slots:
    void readingGivesStatusAndSignal();
    void silentRadioIsReportedThenFoundAgain();
    void blockedRadioIsReportedAndNothingPilesUp();
    void stopClosesTheRadio();
    void frequencyOnlyWhileAnswering();
    void silenceIsToldWithinThreeSeconds_data();
    void silenceIsToldWithinThreeSeconds();
    void silenceIsToldWithinItsDelayByTheClock_data();
    void silenceIsToldWithinItsDelayByTheClock();
    void newSettingsTakeTheOtherRadio();
};

void TestRadioControleur::readingGivesStatusAndSignal()
{
    Montage m;
    Poste& p = m.p;
    RadioControleur& c = m.c;
    QCOMPARE(c.statut(), QStringLiteral("Radio : arrêtée"));
    QSignalSpy lu(&c, &RadioControleur::lu);
    c.demarrer(ConfigRadio());
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 14,250 MHz USB"));
    QVERIFY(!lu.isEmpty());
    QCOMPARE(lu.first().at(0).toLongLong(), 14'250'000);
    QCOMPARE(lu.first().at(1).toString(), QStringLiteral("USB"));

    p.changer([](Poste& p) {
        p.hz = 7'012'300;
        p.mode = QStringLiteral("CW");
    });
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 7,012 MHz CW"));
    QCOMPARE(p.lire(&Poste::ouvertures), 1); // opened once, read many times
}

void TestRadioControleur::silentRadioIsReportedThenFoundAgain()
{
    Montage m;
    Poste& p = m.p;
    RadioControleur& c = m.c;
    c.demarrer(ConfigRadio());
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 14,250 MHz USB"));

    p.changer([](Poste& p) { p.eteinte = true; });
    QTRY_COMPARE(c.statut(), RadioControleur::statutSilence());
    QTRY_COMPARE(c.raison(), QStringLiteral("port absent")); // it is tried again, and cannot be opened
    // Switched on again: opened again by itself, without anyone asking.
    p.changer([](Poste& p) {
        p.eteinte = false;
        p.hz = 21'300'000;
    });
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 21,300 MHz USB"));
    QCOMPARE(c.raison(), QString());
    QCOMPARE(p.lire(&Poste::ouvertures), 2);
}

void TestRadioControleur::blockedRadioIsReportedAndNothingPilesUp()
{
    Montage m;
    Poste& p = m.p;
    RadioControleur& c = m.c;
    c.demarrer(ConfigRadio());
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 14,250 MHz USB"));

    // The radio hangs in the middle of a reading: the status says so while the call still hangs.
    p.changer([](Poste& p) { p.bloquee = true; });
    QTRY_COMPARE(p.lire(&Poste::enCours), 1);
    QTRY_COMPARE(c.statut(), RadioControleur::statutSilence());
    QCOMPARE(p.lire(&Poste::enCours), 1);
    // Tunings asked meanwhile (spots clicked one after the other) do not queue up: only the last
    // one reaches the radio, once, when it answers again.
    for (int i = 1; i <= 50; ++i)
        c.accorder(14'000'000 + i * 1000);
    QCOMPARE(p.lire(&Poste::accords), QList<qint64>());
    p.changer([](Poste& p) { p.bloquee = false; });
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 14,050 MHz USB"));
    QCOMPARE(p.lire(&Poste::accords), QList<qint64>({ 14'050'000 }));
    QCOMPARE(p.lire(&Poste::maxEnCours), 1);
    QCOMPARE(p.lire(&Poste::ouvertures), 1);

    // A mode given with the tuning is set too.
    c.accorderMode(7'030'000, QStringLiteral("CW"));
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 7,030 MHz CW"));
    QCOMPARE(p.lire(&Poste::accords), QList<qint64>({ 14'050'000, 7'030'000 }));
    QCOMPARE(p.lire(&Poste::maxEnCours), 1);
}

void TestRadioControleur::stopClosesTheRadio()
{
    Montage m;
    Poste& p = m.p;
    RadioControleur& c = m.c;
    QSignalSpy statuts(&c, &RadioControleur::statutChange);
    c.demarrer(ConfigRadio());
    QTRY_COMPARE(c.statut(), QStringLiteral("Radio : 14,250 MHz USB"));
    c.arreter();
    QCOMPARE(c.statut(), QStringLiteral("Radio : arrêtée"));
    QTRY_COMPARE(p.lire(&Poste::fermetures), 1);
    // Stopped, it is neither read nor tuned; an answer already on its way changes nothing.
    c.accorder(7'074'000);
    QSignalSpy lu(&c, &RadioControleur::lu);
    QTest::qWait(100);
    QCOMPARE(lu.count(), 0);
    QCOMPARE(p.lire(&Poste::accords), QList<qint64>());
    QCOMPARE(p.lire(&Poste::ouvertures), 1);
    QCOMPARE(c.statut(), QStringLiteral("Radio : arrêtée"));
    QCOMPARE(statuts.last().at(0).toString(), QStringLiteral("Radio : arrêtée"));
}

// The frequency a QSO signalled to the node takes: the last answer's, never a stale one.
void TestRadioControleur::frequencyOnlyWhileAnswering()
{
    Montage m;
    Poste& p = m.p;
    RadioControleur& c = m.c;
    QCOMPARE(c.frequence(), qint64(0));
    c.demarrer(ConfigRadio());
    QTRY_COMPARE(c.frequence(), qint64(14'250'000));
    p.changer([](Poste& p) { p.hz = 7'012'300; });
    QTRY_COMPARE(c.frequence(), qint64(7'012'300));
    p.changer([](Poste& p) { p.eteinte = true; });
    QTRY_COMPARE(c.statut(), RadioControleur::statutSilence());
    QCOMPARE(c.frequence(), qint64(0));
    p.changer([](Poste& p) { p.eteinte = false; });
    QTRY_COMPARE(c.frequence(), qint64(7'012'300));
    c.arreter();
    QCOMPARE(c.frequence(), qint64(0));
}

void TestRadioControleur::silenceIsToldWithinThreeSeconds_data()
{
    QTest::addColumn<int>("silence");
    QTest::addColumn<int>("avant");
    QTest::newRow("the program's own delays") << RadioControleur::Delais().silence << 2750;
    QTest::newRow("short delays of the tests") << delaisCourts().silence << 375;
}

// A radio that hangs gives no answer at all: the watch on the window thread, not the reading,
// turns the status to silent, at most one turn of the watch after the silence delay.
void TestRadioControleur::silenceIsToldWithinThreeSeconds()
{
    QFETCH(int, silence);
    QFETCH(int, avant);
    Montage m;
    RadioControleur& c = m.c;
    RadioControleur::Delais d = delaisCourts();
    d.silence = silence;
    c.setDelais(d);
    QCOMPARE(c.delaiAvantSilence(), avant);
    QVERIFY(c.delaiAvantSilence() <= 3000);
}

void TestRadioControleur::silenceIsToldWithinItsDelayByTheClock_data()
{
    QTest::addColumn<bool>("bloquee");
    QTest::addColumn<int>("silence");
    QTest::newRow("hangs in a reading, the program's delays") << true << RadioControleur::Delais().silence;
    QTest::newRow("hangs in a reading, short delays") << true << 600;
    QTest::newRow("every reading fails, the program's delays") << false << RadioControleur::Delais().silence;
}

// Timed on the clock, from the last answer the window thread received to the silent status: no
// later than the controller promises, and, for a radio that hangs, not before the silence delay
// (a radio slow to answer once is not silent).
void TestRadioControleur::silenceIsToldWithinItsDelayByTheClock()
{
    QFETCH(bool, bloquee);
    QFETCH(int, silence);
    Montage m;
    RadioControleur::Delais d;
    d.sondage = 50;
    d.silence = silence;
    m.c.setDelais(d);
    QElapsedTimer depuisReponse;
    qint64 ecoule = -1;
    connect(&m.c, &RadioControleur::lu, this, [&] { depuisReponse.start(); });
    connect(&m.c, &RadioControleur::statutChange, this, [&](const QString& statut) {
        if (statut == RadioControleur::statutSilence() && ecoule < 0)
            ecoule = depuisReponse.elapsed();
    });
    m.c.demarrer(ConfigRadio());
    QTRY_COMPARE(m.c.statut(), QStringLiteral("Radio : 14,250 MHz USB"));
    m.p.changer([bloquee](Poste& p) {
        if (bloquee)
            p.bloquee = true;
        else
            p.eteinte = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(ecoule >= 0, 3 * m.c.delaiAvantSilence());
    QVERIFY2(ecoule <= m.c.delaiAvantSilence(),
             qPrintable(QStringLiteral("%1 ms, promised %2 ms").arg(ecoule).arg(m.c.delaiAvantSilence())));
    if (bloquee)
        QVERIFY2(ecoule >= silence, qPrintable(QStringLiteral("%1 ms, before %2 ms").arg(ecoule).arg(silence)));
}

// "Valider" with another radio: the radio of the old settings is closed and feeds nothing more,
// not even the reading it was making when the settings changed.
void TestRadioControleur::newSettingsTakeTheOtherRadio()
{
    Montage m;
    m.autre.changer([](Poste& p) {
        p.hz = 7'030'000;
        p.mode = QStringLiteral("CW");
    });
    ConfigRadio premiere;
    premiere.modele = 1;
    m.c.demarrer(premiere);
    QTRY_COMPARE(m.c.statut(), QStringLiteral("Radio : 14,250 MHz USB"));
    // The first radio is in the middle of a reading when the settings change.
    m.p.changer([](Poste& p) { p.bloquee = true; });
    QTRY_COMPARE(m.p.lire(&Poste::enCours), 1);
    QSignalSpy lu(&m.c, &RadioControleur::lu);
    ConfigRadio seconde;
    seconde.modele = 2;
    m.c.demarrer(seconde);
    m.p.changer([](Poste& p) {
        p.bloquee = false;
        p.hz = 3'650'000;
    });
    QTRY_COMPARE(m.c.statut(), QStringLiteral("Radio : 7,030 MHz CW"));
    QTRY_VERIFY(lu.count() >= 3);
    for (const QList<QVariant>& lecture : std::as_const(lu))
        QCOMPARE(lecture.at(0).toLongLong(), 7'030'000);
    QCOMPARE(m.p.lire(&Poste::fermetures), 1);
    QCOMPARE(m.autre.lire(&Poste::ouvertures), 1);
    QCOMPARE(m.c.statut(), QStringLiteral("Radio : 7,030 MHz CW"));
}

QTEST_GUILESS_MAIN(TestRadioControleur)
#include "tst_radio_controleur.moc"

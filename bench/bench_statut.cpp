// Statut_Ref as the reference is typed: the key that completes Ref_A's six characters, through
// the window (key handling, look at the reference list's file, status from the log's index,
// label), in a log of 99,999 QSOs; and the same key just after a rewrite of the log, when the
// index is rebuilt first. Each result is checked against a plain reading of the log.
#include "Bench.h"

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "reflist/ListeOuvrages.h"
#include "ui/Main.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

// What the log says of the reference on the band, read line by line.
QString statutAttendu(const QStringList& lignes, const QString& ref, const QString& bande)
{
    QStringList bandesVues;
    QString date;
    bool confirme = false;
    for (const QString& l : lignes) {
        if (vyr::lireChampNet(l, vyr::Ligne_QSO::Ref) != ref)
            continue;
        const QString b = vyr::lireChampNet(l, vyr::Ligne_QSO::Bande);
        if (!bandesVues.contains(b))
            bandesVues << b;
        if (b == bande) {
            if (date.isEmpty())
                date = vyr::lireChampNet(l, vyr::Ligne_QSO::Date);
            confirme = confirme || vyr::lireChamp(l, vyr::Ligne_QSO::QSL) == QLatin1String("*");
        }
    }
    if (bandesVues.isEmpty())
        return QStringLiteral("Nouvelle abbaye");
    if (date.isEmpty()) {
        QStringList ordre;
        for (const QString& b : vyr::bandes()) {
            if (bandesVues.contains(b))
                ordre << b;
        }
        return QStringLiteral("Nouvelle bande (déjà : %1)").arg(ordre.join(QStringLiteral(", ")));
    }
    return confirme ? QStringLiteral("Déjà confirmée") : QStringLiteral("À confirmer (QSO du %1)").arg(date);
}

struct Poste
{
    explicit Poste(const QString& dossier)
        : reglages(QDir(dossier).filePath(QStringLiteral("reglages.ini")))
    {
        reglages.ecrire(vyr::Reglage::IndicatifStation, QStringLiteral("F1ABC"));
        reglages.ecrire(vyr::Reglage::BandeUtilisee, QStringLiteral("4"), QStringLiteral("F1ABC"));
        session = std::make_unique<vyr::Session>(dossier, reglages, messages, horloge);
        log = std::make_unique<vyr::LogStore>(*session);
    }
    vyr::SettingsStore reglages;
    vyr::bench::MessagesInterdits messages;
    vyr::SystemClock horloge;
    std::unique_ptr<vyr::Session> session;
    std::unique_ptr<vyr::LogStore> log;
    std::unique_ptr<vyr::Main> main;
    QLineEdit* ref = nullptr;
    QLabel* statut = nullptr;
};

std::vector<vyr::bench::Mesure> mesures(const QString& dossierTravail)
{
    const int n = 99999;
    const QString dossier = QDir(dossierTravail).filePath(QStringLiteral("statut"));
    QDir().mkpath(dossier);
    auto p = std::make_shared<Poste>(dossier);
    const QStringList lignes = vyr::bench::genererLog(n, QDir(dossier).filePath(QStringLiteral("F1ABC_DID.log")));
    // A reference list holding every abbey of the log.
    QStringList liste = { QStringLiteral("Rev 042 15/03/24;liste de mesure") };
    for (const QString& l : lignes) {
        const QString r = vyr::lireChampNet(l, vyr::Ligne_QSO::Ref);
        liste << r.left(2) + QLatin1Char('-') + r.mid(2, 3) + QStringLiteral(";Lieu;Abbaye;x");
    }
    if (!vyr::TextFile::remplacer(QDir(dossier).filePath(vyr::kFichierListeOuvrages), vyr::TextFile::joinLines(liste),
                                  QStringLiteral("Temporaire.txt")))
        qFatal("cannot write the list");
    p->main = std::make_unique<vyr::Main>(*p->session, *p->log);
    p->main->demarrer();
    p->ref = p->main->findChild<QLineEdit*>(QStringLiteral("Ref_A"));
    p->statut = p->main->findChild<QLabel*>(QStringLiteral("Statut_Ref"));
    const QString reference = vyr::lireChampNet(lignes.at(n / 2), vyr::Ligne_QSO::Ref);
    const QString attendu = statutAttendu(lignes, reference, QStringLiteral("14 Mhz"));

    auto preparer = [p, reference] {
        p->ref->setEnabled(true);
        p->ref->setFocus();
        p->ref->setText(reference.left(5));
        QCoreApplication::processEvents();
    };
    auto touche = [p, reference, attendu] {
        const QString lettre = reference.right(1);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A + (lettre.at(0).unicode() - u'A'), Qt::NoModifier, lettre);
        QCoreApplication::sendEvent(p->ref, &e);
        if (p->ref->text() != reference || p->statut->text() != attendu)
            qFatal("wrong status: %s / %s for %s", qPrintable(p->statut->text()), qPrintable(attendu),
                   qPrintable(p->ref->text()));
    };
    const QString taille = QStringLiteral(", %1 QSO").arg(n);
    vyr::bench::Mesure frappe;
    frappe.nom = QStringLiteral("Ref_A, sixième caractère tapé → Statut_Ref") + taille;
    frappe.repetitions = 101;
    frappe.preparer = preparer;
    frappe.operation = touche;
    vyr::bench::Mesure apresReecriture;
    apresReecriture.nom
        = QStringLiteral("la même touche juste après une réécriture du journal (index refait)") + taille;
    apresReecriture.repetitions = 11;
    apresReecriture.preparer = [p, preparer] {
        preparer(); // five characters: the reset below leaves the index to be rebuilt at the key
        p->log->Charger_Log(); // as after a save: the list model is reset
        QCoreApplication::processEvents();
    };
    apresReecriture.operation = touche;
    return { frappe, apresReecriture };
}

const vyr::bench::Inscription inscription("statut de la référence", mesures);

} // namespace

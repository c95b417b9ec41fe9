// The QSO list of the main window and the commands on it: save, show, edit, delete, insert.
#include "Main.h"

#include "MarqueLigne.h"

#include "entry/Enregistrement.h"
#include "entry/ReglesSaisie.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace vyr {

void Main::selectionnerQso(int row)
{
    if (row < 0 || row >= m_log.modele()->nombre())
        return;
    const QModelIndex index = m_log.modele()->index(row);
    // Its effect is that of a click, once, even when the row was already the selected one.
    m_selectionParProgramme = true;
    m_liste->setCurrentIndex(index);
    m_selectionParProgramme = false;
    m_liste->scrollTo(index);
    afficherLigne(row);
}

void Main::ligneCourante(int row)
{
    if (!m_selectionParProgramme)
        afficherLigne(row);
}

// Show: the chosen line's values in the fields; nothing else changes.
void Main::afficherLigne(int row)
{
    if (editionQso() || row < 0 || row >= m_log.modele()->nombre())
        return;
    m_ligneChoisie = m_log.modele()->ligneListe(row);
    m_rangChoisi = row;
    // Modify and delete work on the line as it stands in the file, even a damaged one.
    m_qsoChoisi = m_log.modele()->ligneQso(row);
    m_annuleSaisie->setEnabled(true);
    remplirDepuis(m_qsoChoisi);
    // A shown QSO is for looking: it is not saved again as a new one.
    m_qsoAffiche = true;
    m_saisieCommencee = false;
    m_valide->setEnabled(false);
    marquer(m_valide, jauneClair());
}

int Main::rangChoisi() const
{
    // The list may have been reloaded since the line was chosen: the row is checked, and the
    // line looked for when it moved (its number makes it unique).
    const ListeDidModel* modele = m_log.modele();
    if (m_rangChoisi >= 0 && m_rangChoisi < modele->nombre() && modele->ligneListe(m_rangChoisi) == m_ligneChoisie)
        return m_rangChoisi;
    for (int i = 0; i < modele->nombre(); ++i) {
        if (modele->ligneListe(i) == m_ligneChoisie)
            return i;
    }
    return -1;
}

void Main::editerDepuisLaListe()
{
    const QModelIndex courant = m_liste->currentIndex();
    if (!editionQso() && courant.isValid())
        selectionnerQso(courant.row());
    editer();
}

// The fields come from the stored log line, never from the list line, whose columns are only
// for the eye.
void Main::remplirDepuis(const QString& q)
{
    const bool suspendu = m_statutSuspendu;
    m_statutSuspendu = true;
    m_ind->setText(lireChampNet(q, Ligne_QSO::Ind));
    m_dpt->setText(lireChampNet(q, Ligne_QSO::Dpt));
    m_prenom->setText(lireChampNet(q, Ligne_QSO::Prenom));
    m_ref->setText(lireChampNet(q, Ligne_QSO::Ref));
    m_date->setText(lireChamp(q, Ligne_QSO::Date));
    m_heure->setText(lireChamp(q, Ligne_QSO::Heure));
    m_modeA->setEditText(lireChampNet(q, Ligne_QSO::Mode));
    m_bande->setEditText(lireChampNet(q, Ligne_QSO::Bande));
    m_rst->setText(lireChampNet(q, Ligne_QSO::RST));
    m_rste->setText(lireChampNet(q, Ligne_QSO::RSTE));
    m_rem->setText(lireChampNet(q, Ligne_QSO::Rem));
    m_qsl->setChecked(Ligne_QSO::estConfirme(q));
    m_statutSuspendu = suspendu;
    demanderStatut();
}

void Main::editer()
{
    if (editionQso())
        return;
    if (m_ligneChoisie.isEmpty()) {
        m_session.messages().inform(QStringLiteral("Cliquez sur une ligne pour l'editer"));
        return;
    }
    poserModeSaisie(ModeSaisie::modification());
    m_qsoAffiche = false;
    m_saisieCommencee = false;
    for (QWidget* w : std::initializer_list<QWidget*> { m_ind, m_dpt, m_prenom, m_ref, m_date, m_heure, m_modeA,
                                                        m_bande, m_rst, m_rste, m_rem, m_qsl, m_valide })
        w->setEnabled(true);
    remplirDepuis(m_qsoChoisi);
    marquer(m_ind, vertClair());
    m_ind->setFocus();
}

void Main::supprimer()
{
    if (m_ligneChoisie.isEmpty()) {
        m_session.messages().inform(QStringLiteral("Cliquez sur une ligne pour l'effacerer"));
        return;
    }
    // Only the QSO the panel shows can be deleted: once a new entry has begun, the chosen line
    // is no longer in view, and the entry is kept.
    if (m_saisieCommencee && !editionQso()) {
        m_session.messages().inform(QStringLiteral(
            "Une saisie est en cours : aucun QSO n'a été supprimé.\n"
            "Pour supprimer un QSO, terminez ou annulez la saisie, puis affichez ce QSO dans la liste."));
        return;
    }
    // The line in question is shown in the list, selected and marked, while the question is open.
    const int rang = rangChoisi();
    if (rang >= 0) {
        const QModelIndex index = m_log.modele()->index(rang);
        m_selectionParProgramme = true;
        m_liste->setCurrentIndex(index);
        m_selectionParProgramme = false;
        m_liste->scrollTo(index);
        m_marque->marquer(rang, 0);
    }
    const bool oui = m_session.messages().askDefaultNo(QStringLiteral("Voulez vous Supprimer ce QSO ?"));
    m_marque->effacer();
    if (oui)
        m_log.Supprimer_QSO(m_qsoChoisi); // a failure is told by the log store; the log is as it was
    m_annuleSaisie->setEnabled(false);
    Init_Saisie();
}

void Main::inserer()
{
    poserModeSaisie(m_modeSaisie.avecInsertion());
    m_ind->setFocus();
}

void Main::valider()
{
    Ligne_QSO::Valeurs v;
    v.ind = m_ind->text();
    v.dpt = m_dpt->text();
    v.prenom = Cp1252::majuscules(m_prenom->text());
    v.ref = m_ref->text();
    v.date = m_date->text();
    v.heure = m_heure->text();
    v.mode = m_modeA->currentText();
    v.bande = m_bande->currentText();
    v.rst = m_rst->text();
    v.rste = m_rste->text();
    v.rem = m_rem->text().trimmed().left(30); // the abbey name alone is cut, not refused
    v.qsl = m_qsl->isChecked();

    // Refused before the question, the field to put right waits for it in light green with
    // its text as it is.
    const IssueEntree verification = verifierEnregistrement(v, contexteSaisie());
    if (!verification.accepte) {
        QWidget* champ = widgetDe(verification.focus);
        champ->setEnabled(true);
        marquer(champ, vertClair());
        return refuser(champ, verification.message);
    }

    if (!m_session.messages().ask(QStringLiteral("Voulez vous enregistrer ces données ?"))) {
        remiseApresEnregistrement();
        return;
    }
    m_prenom->setText(v.prenom);
    if (m_rem->text().trimmed().size() > 30)
        m_rem->setText(v.rem);
    // The first name goes to its list with the QSO, just before the log is replaced (so that a log
    // never holds a QSO whose name is missing). The QSO matters more: when the list cannot be
    // written the operator is told, and the QSO is saved.
    m_enregistrementEnCours = true;
    const bool enregistre = enregistrerQso(m_log, v, m_modeSaisie.ecriture(tempsReel()), m_qsoChoisi);
    m_enregistrementEnCours = false;
    if (!enregistre)
        return; // the log store told why; nothing changed, the panel stays so the operator can try again
    remiseApresEnregistrement();
    montrerLigneEcrite();
}

// The line just written is brought into view and marked for a moment; the selection stays on
// the last line, where the save puts it.
void Main::montrerLigneEcrite()
{
    const int row = m_log.derniereLigneEcrite();
    if (row < 0 || row >= m_log.modele()->nombre())
        return;
    m_liste->scrollTo(m_log.modele()->index(row));
    m_marque->marquer(row, m_dureeMarque);
}

// The reset after a save (or a save answered No), which is not Init_Saisie.
void Main::remiseApresEnregistrement()
{
    selectionnerQso(m_log.modele()->nombre() - 1);
    poserModeSaisie(ModeSaisie());
    m_valide->setEnabled(false);
    marquer(m_valide, jauneClair());
    for (QLineEdit* l : { m_ind, m_dpt, m_prenom, m_ref }) {
        l->clear();
        l->setEnabled(false);
        marquer(l, jauneClair());
    }
    if (tempsReel())
        m_date->clear();
    m_date->setEnabled(false);
    marquer(m_date, jauneClair());
    m_heure->clear();
    m_heure->setEnabled(false);
    marquer(m_heure, jauneClair());
    m_modeA->setEnabled(false);
    marquer(m_modeA, jauneClair());
    marquer(m_bande, jauneClair());
    for (QLineEdit* l : { m_rst, m_rste }) {
        l->setEnabled(false);
        marquer(l, jauneClair());
    }
    const QString report = reportParDefaut(m_modeA->currentText());
    m_rst->setText(report);
    m_rste->setText(report);
    m_rem->setText(QStringLiteral(" "));
    m_rem->setEnabled(false);
    marquer(m_rem, jauneClair());
    m_qsl->setChecked(false);
    m_qsl->setEnabled(false);
    marquer(m_ind, vertClair());
    m_ind->setEnabled(true);
    m_ind->setFocus();
    choisir(m_bande, m_session.lirePositionStation(Reglage::BandeUtilisee, m_bande->count()));
    choisir(m_modeA, m_session.lirePositionStation(Reglage::ModeUtilise, m_modeA->count()));
    // The panel is ready for a new QSO; the saved one stays chosen for a deletion until a key
    // is typed.
    m_qsoAffiche = false;
    m_saisieCommencee = false;
    m_bandeDeLaReference.clear();
}

} // namespace vyr

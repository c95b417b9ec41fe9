// The entry panel of the main window: key rules, Enter rules, colours, the panel reset.
#include "Main.h"

#include "ModeleSpots.h"
#include "PanneauSaisie.h"
#include "entry/ReglesSaisie.h"
#include "logstore/ListeDidModel.h"
#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "reflist/MajNoms.h"
#include "spots/StatutSaisie.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace vyr {

namespace {

const QString kPremiereInstallation
    = QStringLiteral("\n         Premiere installation, vous devez entrer votre Indicatif\n\n"
                     "Pour cela dans la barre des menus allez dans Station puis Nouvel Indicatif.");

QLineEdit* saisieDe(QWidget* champ)
{
    if (auto* l = qobject_cast<QLineEdit*>(champ))
        return l;
    if (auto* c = qobject_cast<QComboBox*>(champ))
        return c->lineEdit();
    return nullptr;
}

// The list entry the text of the field stands for, -1 when it was typed by hand.
int positionListe(const QComboBox* c)
{
    return c->findText(c->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool estEntree(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A key that changes what a field holds: a character, a deletion, a paste or a cut.
bool changeLeTexte(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->matches(QKeySequence::Paste)
        || e->matches(QKeySequence::Cut))
        return true;
    const bool raccourci = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !raccourci && !e->text().isEmpty() && e->text().at(0).isPrint();
}

} // namespace

void Main::choisir(QComboBox* c, int pos)
{
    c->setCurrentIndex(pos);
    if (pos >= 0)
        c->setEditText(c->itemText(pos));
}

void Main::marquer(QWidget* champ, const QColor& couleur)
{
    QPalette p = champ->palette();
    p.setColor(QPalette::Base, couleur);
    p.setColor(QPalette::Button, couleur);
    p.setColor(QPalette::Window, couleur);
    champ->setPalette(p);
}

void Main::passerA(QWidget* depuis, QWidget* vers)
{
    marquer(depuis, jauneClair());
    vers->setEnabled(true);
    marquer(vers, vertClair());
    vers->setFocus();
    if (vers == m_ref && !m_referenceProposee.isEmpty()) {
        if (m_ref->text().isEmpty())
            m_ref->setText(m_referenceProposee);
        m_referenceProposee.clear();
    }
    // What the field already holds (a default report, the clock's date, the band) is replaced
    // by what is typed, not added to.
    if (QLineEdit* saisie = saisieDe(vers))
        saisie->selectAll();
}

void Main::refuser(QWidget* champ, const QString& message)
{
    m_session.messages().inform(message);
    champ->setFocus();
}

void Main::memoriserBandeMode(QComboBox* combo)
{
    if (modifQso())
        return;
    m_session.ecrireStation(combo == m_bande ? Reglage::BandeUtilisee : Reglage::ModeUtilise,
                            QString::number(positionListe(combo)));
}

// The entry field an event of that object is for (a list field for its line edit), or null.
QWidget* Main::champDuPanneau(QObject* objet) const
{
    ChampSaisie c;
    return m_panneau->trouver(objet, &c) ? m_panneau->champ(c) : nullptr;
}

bool Main::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_liste->viewport() && evenement->type() == QEvent::MouseButtonDblClick) {
        // Also on the empty list, where the view itself reports no double click. The line under
        // the pointer is the one edited, as its first click chose it.
        const QModelIndex ligne = m_liste->indexAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        if (!editionQso() && ligne.isValid())
            selectionnerQso(ligne.row());
        editer();
        return true;
    }
    if (evenement->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(evenement)->matches(QKeySequence::Undo)
        && !saisieEnCours()) {
        // No QSO is being typed: Ctrl+Z is the undo of the log's last change, not the field's.
        evenement->ignore();
        return true;
    }
    if (evenement->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::MiddleButton && m_qsoAffiche && !editionQso()
        && m_session.stationChoisie() && champDuPanneau(objet) && champDuPanneau(objet) != m_bande) {
        // A paste by the middle button into a shown QSO starts a new one, as a typed key does.
        Init_Saisie();
    }
    if (evenement->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(objet, evenement);
    if (objet == m_liste) {
        // Enter and F2 on a line do what a double click does.
        const auto* e = static_cast<QKeyEvent*>(evenement);
        const bool simple = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (simple && (estEntree(e) || e->key() == Qt::Key_F2)) {
            editerDepuisLaListe();
            return true;
        }
        return QMainWindow::eventFilter(objet, evenement);
    }
    QWidget* champ = champDuPanneau(objet);
    if (!champ)
        return QMainWindow::eventFilter(objet, evenement);
    auto* e = static_cast<QKeyEvent*>(evenement);
    // Alt and a letter is the mnemonic of a menu or a button: one whose button is disabled comes
    // here unused, and must not type its letter (Alt+P into the first name). AltGr, which some
    // systems give as Ctrl+Alt, still types its characters.
    if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty())
        return true;
    if (!editionQso() && m_session.stationChoisie() && (changeLeTexte(e) || estEntree(e))) {
        if (m_qsoAffiche && nouvelleSaisie(champ, e))
            return true;
        // Changing the band is no QSO entry.
        if (changeLeTexte(e) && champ != m_bande)
            m_saisieCommencee = true;
    }
    if (touche(champ, e))
        return true;
    auto* combo = qobject_cast<QComboBox*>(champ);
    if (combo && !e->text().isEmpty()) {
        // The key reaches the field first; the position it leaves is then remembered.
        static_cast<QObject*>(objet)->event(e);
        memoriserBandeMode(combo);
        return true;
    }
    return false;
}

// Whatever changed a field's text by hand (a key, a paste by Ctrl+V or the middle button, a
// drop) starts the entry, as a typed key does. Changing the band is no QSO entry.
void Main::saisieTapee(QWidget* champ)
{
    if (!editionQso() && m_session.stationChoisie() && champ != m_bande)
        m_saisieCommencee = true;
}

// The first key typed into a panel that shows a QSO chosen in the list: the panel is reset (an
// insertion asked for stays one) and the key then goes to the field, or to Ind_A when the
// reset disabled the field. True when the key was dealt with here.
bool Main::nouvelleSaisie(QWidget* champ, QKeyEvent* e)
{
    const bool insertion = insertQso();
    Init_Saisie();
    if (insertion)
        poserModeSaisie(ModeSaisie().avecInsertion());
    if (estEntree(e))
        return true; // there is nothing yet to accept in the fresh panel
    if (!champ->isEnabled()) {
        QKeyEvent copie(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
        QCoreApplication::sendEvent(m_ind, &copie);
        return true;
    }
    champ->setFocus();
    if (QLineEdit* saisie = saisieDe(champ))
        saisie->selectAll();
    return false;
}

void Main::reprendreLaMain()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    QWidget* champ = champDuPanneau(focusWidget());
    if (!champ || !champ->isEnabled())
        champ = m_ind;
    champ->setFocus(Qt::OtherFocusReason);
}

// The band shortcut: the band field with its text selected, so that "14" and Enter change it.
void Main::allerABande()
{
    m_bande->setFocus(Qt::ShortcutFocusReason);
    m_bande->lineEdit()->selectAll();
}

// Runs before the key reaches the field; true when the key was dealt with here.
bool Main::touche(QWidget* champ, QKeyEvent* e)
{
    const QString t = e->text();
    if (champ == m_ind && !m_session.stationChoisie()) {
        // Only a key that types a character (or Enter): Tab, arrows and shortcuts move on.
        const bool tapeUnCaractere = !t.isEmpty() && t.at(0).isPrint()
            && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (estEntree(e) || tapeUnCaractere)
            m_session.messages().inform(kPremiereInstallation);
        return estEntree(e); // any other key goes on unchanged
    }
    if (estEntree(e)) {
        entree(champ);
        return true;
    }
    ChampSaisie id;
    const bool majuscules = m_panneau->trouver(champ, &id) && definition(id).majuscules;
    const bool raccourci = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!raccourci && t.size() == 1 && t.at(0) >= QLatin1Char('a') && t.at(0) <= QLatin1Char('z') && majuscules) {
        if (QLineEdit* saisie = saisieDe(champ)) {
            saisie->insert(t.toUpper());
            if (auto* combo = qobject_cast<QComboBox*>(champ))
                memoriserBandeMode(combo);
            return true;
        }
    }
    return false;
}

QWidget* Main::widgetDe(ChampSaisie c) const
{
    return c == ChampSaisie::Valide ? m_valide : m_panneau->champ(c);
}

// What the entry rules read of the window: the mode, the option, the band and mode fields, the
// chosen QSO, the clock, the first-name list, the log and the reference list.
ContexteSaisie Main::contexteSaisie()
{
    ContexteSaisie c;
    c.mode = m_modeSaisie;
    c.tempsReel = tempsReel();
    c.modeTrafic = m_modeA->currentText();
    c.bande = m_bande->currentText();
    c.qsoChoisi = m_qsoChoisi;
    c.horloge = &m_session.horloge();
    c.lirePrenom
        = [this](const QString& indicatif) { return Prenoms::Lire_Prenom_Fichier(m_session.dossier(), indicatif); };
    c.dejaContacte = [this](const QString& reference, const QString& bande) {
        return Verif_Deja_Contacte_Fichier(m_session.cheminLog(), reference, bande);
    };
    c.nomOuvrage = [this](const QString& t) {
        const ListeOuvrages* liste = listeOuvrages();
        if (liste && liste->chercher(t.left(5)).trouve())
            return MajNoms::nom(t.left(2), t.left(5), *liste).trimmed();
        return QString();
    };
    return c;
}

void Main::entree(QWidget* champ)
{
    ChampSaisie c;
    if (m_panneau->trouver(champ, &c))
        appliquer(c, regleEntree(c, m_panneau->texte(c), contexteSaisie()));
}

// The outcome of an Enter rule on the widgets: texts first, then the message, then the focus.
void Main::appliquer(ChampSaisie c, const IssueEntree& issue)
{
    QWidget* champ = m_panneau->champ(c);
    if (issue.positionListe >= 0)
        choisir(m_panneau->liste(c), issue.positionListe);
    for (const Remplissage& r : issue.remplissages)
        m_panneau->ligne(r.champ)->setText(r.texte);
    if (issue.abandon) {
        m_session.messages().inform(issue.message);
        m_ref->clear();
        Init_Saisie();
        return;
    }
    if (!issue.accepte)
        return refuser(champ, issue.message);
    if (issue.referenceVerifiee)
        m_bandeDeLaReference = m_bande->currentText();
    passerA(champ, widgetDe(issue.focus));
    if (issue.caretAuBoutDeRem)
        m_rem->end(false);
    if (issue.memoriser)
        memoriserBandeMode(m_panneau->liste(c));
}

const ListeOuvrages* Main::listeOuvrages()
{
    return m_listeOuvrages.liste(m_session.chemin(kFichierListeOuvrages));
}

// The status once the work under way is over: a QSO shown then cleared at once (as a save does
// with the line it wrote) costs no look-up in the log.
void Main::demanderStatut()
{
    if (m_statutAttendu)
        return;
    m_statutAttendu = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_statutAttendu = false;
            montrerStatut();
        },
        Qt::QueuedConnection);
}

void Main::montrerStatut()
{
    if (m_statutSuspendu)
        return;
    StatutSaisie statut;
    if (m_ref->text().size() == 6) {
        if (m_indexPerime) {
            m_index.recharger(m_log.modele()->lignesQso());
            m_indexPerime = false;
        }
        statut = statutSaisie(m_index, m_ref->text(), m_bande->currentText(), listeOuvrages());
    }
    m_statutRef->setText(statut.texte);
    m_statutRef->setToolTip(statut.texte);
    const QColor fond = ModeleSpots::couleur(statut.besoin);
    QPalette p = m_statutRef->palette();
    p.setColor(QPalette::Window, fond.isValid() ? fond : palette().color(QPalette::Window));
    p.setColor(QPalette::WindowText, fond.isValid() ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    m_statutRef->setPalette(p);
}

void Main::poserModeSaisie(const ModeSaisie& mode)
{
    m_modeSaisie = mode;
    m_modeAff->setText(mode.libelle());
}

void Main::Init_Saisie()
{
    for (QLineEdit* l : { m_dpt, m_prenom, m_ref, m_date, m_heure }) {
        l->clear();
        l->setEnabled(false);
        marquer(l, jauneClair());
    }
    choisir(m_modeA, m_session.lirePositionStation(Reglage::ModeUtilise, m_modeA->count()));
    m_modeA->setEnabled(false);
    marquer(m_modeA, jauneClair());
    choisir(m_bande, m_session.lirePositionStation(Reglage::BandeUtilisee, m_bande->count()));
    const QString report = reportParDefaut(m_modeA->currentText());
    for (QLineEdit* l : { m_rst, m_rste }) {
        l->setEnabled(false);
        marquer(l, jauneClair());
        l->setText(report);
    }
    m_rem->setText(QStringLiteral(" "));
    m_rem->setEnabled(false);
    marquer(m_rem, jauneClair());
    m_qsl->setChecked(false);
    m_ind->clear();
    marquer(m_ind, vertClair());
    m_ind->setEnabled(true);
    m_ind->setFocus();
    m_referenceProposee.clear();
    m_annuleSaisie->setEnabled(false);
    m_valide->setEnabled(false);
    marquer(m_valide, jauneClair());
    poserModeSaisie(ModeSaisie());
    m_qsoAffiche = false;
    m_saisieCommencee = false;
    m_bandeDeLaReference.clear();
}

} // namespace vyr

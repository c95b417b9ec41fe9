// The entry panel of the main window: key rules, Enter rules, colours, the panel reset.
#include "Main.h"

#include "ModeleSpots.h"
#include "entry/Bandes.h"
#include "entry/Verifications.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/LogStore.h"
#include "logstore/MessagesChamps.h"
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

QString texteDe(QWidget* champ)
{
    if (auto* l = qobject_cast<QLineEdit*>(champ))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(champ))
        return c->currentText();
    return QString();
}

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

QString Main::messageDejaContacte(const QString& reference, const QString& date, const QString& bande)
{
    return reference + QStringLiteral(" Abbaye deja contactée le ") + date + QStringLiteral(" sur ") + bande;
}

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

bool Main::majuscules(QWidget* champ) const
{
    return champ != m_dpt && champ != m_qsl;
}

void Main::memoriserBandeMode(QComboBox* combo)
{
    if (m_modif)
        return;
    m_session.ecrireStation(combo == m_bande ? Reglage::BandeUtilisee : Reglage::ModeUtilise,
                            QString::number(positionListe(combo)));
}

// The entry field an event of that object is for (a list field for its line edit), or null.
QWidget* Main::champDuPanneau(QObject* objet) const
{
    QWidget* champ = qobject_cast<QWidget*>(objet);
    if (objet == m_modeA->lineEdit())
        champ = m_modeA;
    else if (objet == m_bande->lineEdit())
        champ = m_bande;
    const QList<QWidget*> champs
        = { m_ind, m_dpt, m_prenom, m_ref, m_date, m_heure, m_modeA, m_bande, m_rst, m_rste, m_rem, m_qsl };
    return champ && champs.contains(champ) ? champ : nullptr;
}

bool Main::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_liste->viewport() && evenement->type() == QEvent::MouseButtonDblClick) {
        // Also on the empty list, where the view itself reports no double click. The line under
        // the pointer is the one edited, as its first click chose it.
        const QModelIndex ligne = m_liste->indexAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        if (!m_edition && ligne.isValid())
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
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::MiddleButton && m_qsoAffiche && !m_edition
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
    if (!m_edition && m_session.stationChoisie() && (changeLeTexte(e) || estEntree(e))) {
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
    if (!m_edition && m_session.stationChoisie() && champ != m_bande)
        m_saisieCommencee = true;
}

// The first key typed into a panel that shows a QSO chosen in the list: the panel is reset (an
// insertion asked for stays one) and the key then goes to the field, or to Ind_A when the
// reset disabled the field. True when the key was dealt with here.
bool Main::nouvelleSaisie(QWidget* champ, QKeyEvent* e)
{
    const bool insertion = m_insert;
    Init_Saisie();
    if (insertion) {
        m_insert = true;
        m_modeAff->setText(QStringLiteral("Insertion QSO"));
    }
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
    const bool raccourci = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!raccourci && t.size() == 1 && t.at(0) >= QLatin1Char('a') && t.at(0) <= QLatin1Char('z')
        && majuscules(champ)) {
        if (QLineEdit* saisie = saisieDe(champ)) {
            saisie->insert(t.toUpper());
            if (auto* combo = qobject_cast<QComboBox*>(champ))
                memoriserBandeMode(combo);
            return true;
        }
    }
    return false;
}

// In a modification, true when the field still holds the value of the QSO being modified: its
// Enter then hands over to the next field and rewrites nothing (ticking QSL when a card comes
// must leave the rest of the line as it was, an imported "-08" report or "2A" included).
bool Main::inchangeEnModification(QWidget* champ) const
{
    if (!m_modif)
        return false;
    const struct
    {
        QWidget* widget;
        Champ champ;
    } champs[] = {
        { m_ind, Ligne_QSO::Ind },    { m_dpt, Ligne_QSO::Dpt },     { m_prenom, Ligne_QSO::Prenom },
        { m_ref, Ligne_QSO::Ref },    { m_date, Ligne_QSO::Date },   { m_heure, Ligne_QSO::Heure },
        { m_modeA, Ligne_QSO::Mode }, { m_bande, Ligne_QSO::Bande }, { m_rst, Ligne_QSO::RST },
        { m_rste, Ligne_QSO::RSTE },  { m_rem, Ligne_QSO::Rem },
    };
    for (const auto& c : champs) {
        if (c.widget == champ)
            return texteDe(champ) == lireChampNet(m_qsoChoisi, c.champ);
    }
    return false;
}

// The field that follows in a modification (date and time are typed there, whatever the mode).
QWidget* Main::suivantEnModification(QWidget* champ) const
{
    const QList<QWidget*> ordre
        = { m_ind, m_prenom, m_ref, m_dpt, m_date, m_heure, m_modeA, m_rst, m_rste, m_rem, m_qsl, m_valide };
    if (champ == m_bande)
        return m_ind;
    const int i = ordre.indexOf(champ);
    return i >= 0 && i + 1 < ordre.size() ? ordre.at(i + 1) : nullptr;
}

// The Enter rule of each field.
void Main::entree(QWidget* champ)
{
    const QString t = texteDe(champ);
    if (inchangeEnModification(champ)) {
        passerA(champ, suivantEnModification(champ));
        if (champ == m_rste)
            m_rem->end(false);
        return;
    }
    if (champ == m_ind) {
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezIndicatif);
        if (t.size() > 12)
            return refuser(champ, MessagesChamps::kIndicatifTropLong);
        if (!m_modif) {
            const Prenoms::Resultat r = Prenoms::Lire_Prenom_Fichier(m_session.dossier(), t);
            if (r.trouve) {
                m_prenom->setEnabled(true);
                m_prenom->setText(r.prenom);
                if (r.viderDpt)
                    m_dpt->clear();
            }
        }
        return passerA(m_ind, m_prenom);
    }
    if (champ == m_prenom) {
        if (t.size() > 15)
            return refuser(champ, MessagesChamps::kPrenomTropLong);
        return passerA(m_prenom, m_ref);
    }
    if (champ == m_ref) {
        if (Verif_Reference(t) == 1)
            return refuser(champ, MessagesChamps::kReferenceLongueur);
        if (!m_modif) {
            const QString bande = m_bande->currentText();
            const DejaContacte d = Verif_Deja_Contacte_Fichier(m_session.cheminLog(), t, bande);
            if (d.trouve) {
                m_session.messages().inform(messageDejaContacte(t, d.date, bande));
                m_ref->clear();
                Init_Saisie();
                return;
            }
            m_bandeDeLaReference = bande;
        }
        m_dpt->setText(t.left(2));
        // The abbey's name as the refresh of the names writes it into the log, when the
        // reference list knows the reference; else its letter.
        const ListeOuvrages* liste = listeOuvrages();
        if (liste && liste->chercher(t.left(5)).trouve())
            m_rem->setText(MajNoms::nom(t.left(2), t.left(5), *liste).trimmed());
        else
            m_rem->setText(t.right(1) + QLatin1Char('.'));
        m_rem->end(false);
        return passerA(m_ref, m_dpt);
    }
    if (champ == m_dpt) {
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezDepartement);
        m_dpt->setText(Cp1252::minuscules(t));
        if (m_dpt->text().size() > 3)
            return refuser(champ, MessagesChamps::kDepartementTropLong);
        if (tempsReel() && !m_modif && !m_insert) {
            m_date->setText(m_label33->text());
            m_heure->setText(m_label37->text().left(5));
            return passerA(m_dpt, m_modeA);
        }
        return passerA(m_dpt, m_date);
    }
    if (champ == m_date) {
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezDate);
        if (Verif_Date(t) == 1)
            return refuser(champ, MessagesChamps::kFormatDate);
        return passerA(m_date, m_heure);
    }
    if (champ == m_heure) {
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezHeure);
        if (Verif_Heure(t) == 1)
            return refuser(champ, MessagesChamps::kFormatHeure);
        return passerA(m_heure, m_modeA);
    }
    if (champ == m_modeA) {
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezMode);
        if (t.size() > 3)
            return refuser(champ, MessagesChamps::kModeTropLong);
        passerA(m_modeA, m_rst);
        const QString report = t == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59");
        m_rst->setText(report);
        m_rste->setText(report);
        m_rst->selectAll(); // the default report is replaced by what is typed
        memoriserBandeMode(m_modeA);
        return;
    }
    if (champ == m_rst || champ == m_rste) {
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezReport);
        if (t.size() > 3)
            return refuser(champ, MessagesChamps::kReportTropLong);
        // FT8 and FT4 give their reports in dB ("-12"), which NUM takes as typed.
        const bool numerique = m_modeA->currentText() == QLatin1String("NUM") && estReportNumerique(t);
        if (!numerique && (t.at(0) < QLatin1Char('0') || t.at(0) > QLatin1Char('5')))
            return refuser(champ, MessagesChamps::kReportR);
        if (champ == m_rst)
            return passerA(m_rst, m_rste);
        passerA(m_rste, m_rem);
        m_rem->end(false);
        return;
    }
    if (champ == m_rem) {
        if (t.size() > 30)
            return refuser(champ, MessagesChamps::kOuvrageTropLong);
        return passerA(m_rem, m_qsl);
    }
    if (champ == m_qsl)
        return passerA(m_qsl, m_valide);
    if (champ == m_bande) {
        // A band typed as its bare number is the list entry of that band.
        const int position = positionBandeDuNombre(t);
        if (position >= 0)
            choisir(m_bande, position);
        if (t.isEmpty())
            return refuser(champ, MessagesChamps::kEntrezQrg);
        if (t.size() > 7)
            return refuser(champ, MessagesChamps::kQrgTropLong);
        passerA(m_bande, m_ind);
        memoriserBandeMode(m_bande);
        return;
    }
}

const ListeOuvrages* Main::listeOuvrages()
{
    return m_listeOuvrages.liste(m_session.chemin(kFichierListeOuvrages));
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
    const QString report = m_modeA->currentText() == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59");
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
    m_modif = false;
    m_edition = false;
    m_insert = false;
    m_referenceProposee.clear();
    m_annuleSaisie->setEnabled(false);
    m_valide->setEnabled(false);
    marquer(m_valide, jauneClair());
    m_modeAff->setText(QStringLiteral("Saisie QSO"));
    m_qsoAffiche = false;
    m_saisieCommencee = false;
    m_bandeDeLaReference.clear();
}

} // namespace vyr

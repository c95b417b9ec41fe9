#pragma once

#include "entry/ModeSaisie.h"
#include "reflist/ListeEnMemoire.h"
#include "spots/IndexDid.h"
#include "spots/SpotSignale.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace vyr {

class LogStore;
class MarqueLigne;
class PanneauSaisie;
class Session;
class Station;
enum class Reglage;
struct ContexteSaisie;
struct IssueEntree;

// The main window: the entry panel, the QSO list of the current station's log, the clock and
// the menus from which every other window is reached.
class Main : public QMainWindow
{
    Q_OBJECT
public:
    Main(Session& session, LogStore& log, QWidget* parent = nullptr);
    ~Main() override;

    // The start-up sequence, steps 1 to 17.
    void demarrer();

    // The entries that the rest of the program plugs its windows and tools into. Each is an
    // action: connect to its triggered() signal. Every entry but Rechercher is the menu entry of
    // that objectName; Rechercher is the action that the button "Rechercher" and Ctrl+F trigger.
    // Start-up step 16 triggers MajOuvrages. The award entries set classeDiplome() first.
    enum class Entree {
        Adif, // Mnu_ADIF
        ImportAdif, // Mnu_Import_ADIF
        AdifStandard, // Mnu_ADIF_Standard
        ConfirmationsAdif, // Mnu_Confirmations_ADIF
        QslARecevoir, // Mnu_QSL_A_Recevoir
        Rechercher, // the button Rechercher, Ctrl+F
        Contactes, // Mnu_O_Contacte
        Carte, // Mnu_Carte_HB
        DipMixte, // Mnu_Dip_Mixte
        DipPhone, // Mnu_Dip_Phone
        DipCw, // Mnu_Dip_CW
        Statistiques, // Mnu_Statistiques
        MajOuvrages, // Mnu_Maj_Ouvrages
        MajNomsOuvrages, // Mnu_MAJ_Nom_Ouvrage
        Serveurs, // Mnu_Serveurs
        Cluster, // Mnu_Cluster
        Spots, // Mnu_Spots
        Signaler, // Mnu_Signaler
        Reglement, // Mnu_Reglement
    };
    static constexpr int kNombreEntrees = int(Entree::Reglement) + 1;
    QAction* entree(Entree e) const { return m_entrees[int(e)]; }

    // Selects that row of Liste_DID, with the effect of a click.
    void selectionnerQso(int row);

    // Set by the award entries before they call what is plugged under them.
    QString classeDiplome() const { return m_classeDiplome; }

    // The entry state, for the windows that read it.
    bool modifQso() const { return m_modeSaisie.modifQso(); }
    bool insertQso() const { return m_modeSaisie.insertQso(); }
    bool editionQso() const { return m_modeSaisie.editionQso(); }
    QString ligneChoisie() const { return m_ligneChoisie; }

    // The reset of the entry panel.
    void Init_Saisie();

    // Starts a new QSO from a spot: the call sign in Ind_A, the band in Bande_A (remembered as
    // if chosen there), the mode in Mode_A when the spot names one; the reference is offered in
    // Ref_A when the chain reaches it. Every entry rule still applies. Refused, with a message,
    // while a QSO is being modified.
    bool qsoDepuisSpot(const QString& indicatif, const QString& bande, const QString& reference, const QString& mode);

    // "Signaler ce QSO": the QSO being typed in the panel when one is under way (its call sign,
    // reference and band at least), else the QSO chosen in the list. False, with the reason for
    // the operator, when there is none to signal (MainSpot.cpp).
    bool qsoASignaler(SpotSignale::Qso* qso, QString* pourquoi) const;

    // The window takes the keyboard back (after a window that had it closes): the entry field
    // that had the focus in it, or Ind_A.
    void reprendreLaMain();

    // How long the line just written stays marked in the list, and the band field coloured when
    // the radio changed it under a checked reference (2 s); tests shorten it.
    void setDureeMarque(int ms) { m_dureeMarque = ms; }

    // A reading of the radio: its band (list position, -1 outside the list) and its log mode
    // ("SSB", "CW", "NUM", empty for none) go into Bande_A and Mode_A as a choice by hand would
    // (MainRadio.cpp).
    void suivreRadio(int bande, const QString& mode);

    static const QColor& vertClair();
    static const QColor& jauneClair();
    static const QColor& orangeAlerte();

public slots:
    // The clock tick of Timer1 (every 1000 ms).
    void Timer1_Timer();

private:
    QString referenceComplete(const QString& reference) const;

    // Quitting with an entry started or a modification open asks first (MainMenus.cpp).
    void closeEvent(QCloseEvent* e) override;

    // Construction (Main.cpp)
    void construireMenus();
    void construirePanneau();
    QAction* action(QMenu* menu, const char* nom, const QString& texte);
    void poserEntree(Entree e, QAction* a);
    void centrer();
    void ouvrirStation(bool bloquant);
    void stationChoisie();
    void ouvrirDossier();
    void choisirDateAuto(bool oui);
    void choisirMajAuto(bool oui);
    void construireRaccourcis();
    void dimensionner();

    // Undo and restore of the log (MainSauvegardes.cpp)
    void annulerModification();
    void restaurerSauvegarde();
    // A QSO is being typed or modified: the log is not undone under the operator's feet.
    bool saisieEnCours() const;
    bool refuserPendantSaisie();

    // Entry rules (MainSaisie.cpp)
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    QWidget* champDuPanneau(QObject* objet) const;
    bool touche(QWidget* champ, QKeyEvent* e);
    bool nouvelleSaisie(QWidget* champ, QKeyEvent* e);
    void saisieTapee(QWidget* champ);
    void allerABande();
    // Enter in a field: its rule (src/entry) looked up and its outcome applied to the widgets.
    void entree(QWidget* champ);
    void appliquer(ChampSaisie champ, const IssueEntree& issue);
    ContexteSaisie contexteSaisie();
    QWidget* widgetDe(ChampSaisie champ) const;
    void poserModeSaisie(const ModeSaisie& mode);
    void refuser(QWidget* champ, const QString& message);
    void passerA(QWidget* depuis, QWidget* vers);
    void marquer(QWidget* champ, const QColor& couleur);
    // The list entry at that position, its text in the field; -1 leaves the field empty.
    static void choisir(QComboBox* c, int pos);
    void memoriserBandeMode(QComboBox* combo);
    bool tempsReel() const;
    // The reference list of the data folder, read again only when its file changed; null
    // when there is none.
    const ListeOuvrages* listeOuvrages();
    // Statut_Ref: what the QSO typed would bring, from Ref_A and Bande_A.
    void montrerStatut();
    void demanderStatut();

    // The radio (MainRadio.cpp)
    bool suivreChamp(QComboBox* combo, int pos, int& suivi, Reglage reglage);
    void signalerBandeChangee();

    // Save, show, edit, delete (MainListe.cpp)
    void valider();
    void remiseApresEnregistrement();
    void afficherLigne(int row);
    void remplirDepuis(const QString& ligneQso);
    void editer();
    void supprimer();
    void inserer();
    void ligneCourante(int row);
    void editerDepuisLaListe();
    int rangChoisi() const;
    void montrerLigneEcrite();

    Session& m_session;
    LogStore& m_log;

    QAction* m_entrees[kNombreEntrees] = {};
    QString m_classeDiplome;
    QString m_historique;

    ModeSaisie m_modeSaisie; // Modif_QSO, Insert_QSO, Edition_QSO
    QString m_ligneChoisie; // the list line of the QSO last chosen; never cleared by a reset
    QString m_qsoChoisi; // the stored log line of that row, as it stands in the file
    bool m_selectionParProgramme = false;
    bool m_enregistrementEnCours = false; // the panel's save selects the last line itself, once
    QString m_referenceProposee; // from a spot, put in Ref_A when the chain reaches it
    // The panel shows a QSO chosen in the list, for looking: the first key typed into it starts
    // a new QSO from a reset panel, so nothing of the shown QSO passes into the next one.
    bool m_qsoAffiche = false;
    // A key has been typed into the panel since the last show, reset or save: the panel no
    // longer shows the chosen QSO, which then cannot be deleted from here.
    bool m_saisieCommencee = false;
    bool m_statutAttendu = false; // a status refresh queued (a reset of the list, a QSO shown)
    int m_rangChoisi = -1; // the row of m_ligneChoisie when it was chosen
    int m_dureeMarque = 2000;
    MarqueLigne* m_marque = nullptr;
    int m_bandeRadio = -2; // the radio's last band and mode positions (-2: none read yet)
    int m_modeRadio = -2;
    QString m_stationRadio; // the station they were given to
    // The band on which Ref_A checked the abbey in the entry under way (empty before): when the
    // radio moves the band away from it, the band field shows it for a moment.
    QString m_bandeDeLaReference;
    QTimer* m_alerteBande = nullptr;
    QColor m_couleurBande; // its colour before
    ListeEnMemoire m_listeOuvrages;
    // The log by reference and band for Statut_Ref, rebuilt when first needed after each
    // rewrite of the log (nothing is spent on it at start-up or at a save).
    IndexDid m_index;
    bool m_indexPerime = true;
    // While the start shows the last line for a moment (demarrer), its status is not worked out:
    // it needs the index of the whole log, and the entry is reset right after.
    bool m_statutSuspendu = false;

    QLabel* m_iStation = nullptr;
    QLabel* m_label37 = nullptr;
    QLabel* m_label34 = nullptr;
    QLabel* m_label33 = nullptr;
    PanneauSaisie* m_panneau = nullptr;
    QLabel* m_modeAff = nullptr;
    QLabel* m_statutRef = nullptr;
    QTimer* m_timer1 = nullptr;

    QLineEdit* m_ind = nullptr;
    QLineEdit* m_dpt = nullptr;
    QLineEdit* m_prenom = nullptr;
    QLineEdit* m_ref = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_heure = nullptr;
    QComboBox* m_modeA = nullptr;
    QComboBox* m_bande = nullptr;
    QLineEdit* m_rst = nullptr;
    QLineEdit* m_rste = nullptr;
    QLineEdit* m_rem = nullptr;
    QCheckBox* m_qsl = nullptr;
    QPushButton* m_valide = nullptr;
    QPushButton* m_efface = nullptr;
    QPushButton* m_annuleSaisie = nullptr;
    QPushButton* m_ajoutQso = nullptr;
    QPushButton* m_rechercher = nullptr;
    QListView* m_liste = nullptr;

    QAction* m_dateAuto = nullptr;
    QAction* m_dateMan = nullptr;
    QAction* m_autoOui = nullptr;
    QAction* m_autoNon = nullptr;

    QPointer<Station> m_station;
};

} // namespace vyr

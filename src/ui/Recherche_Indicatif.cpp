/*
 * Builds the search window. Three radio options, each tied to a line edit, choose whether the main
 * list is searched by call sign, reference or department. Enter in any field is caught by
 * eventFilter and passed to entree, which checks that field's text. The search then uses the
 * checked option's field: it cleans the text, fills the result list from Recherche::resultats and
 * empties all three fields. A double click on a result finds its row in the main list, hands that
 * row to the callback given at construction and closes the window.
 */
#include "Recherche_Indicatif.h"

#include "FermerParEchap.h"
#include "logstore/ListeDidModel.h"
#include "logstore/Session.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vyr {

using Recherche::Cle;

namespace {

// The code treats the Cle values as equal to the option ids 1 to 3, so the array index is one
// less: id 2 gives m_option[1].
int indice(Cle cle)
{
    return static_cast<int>(cle) - 1;
}

} // namespace

// selectionner receives a row of the main list. It may be empty, which retourAuLog checks before
// calling it.
Recherche_Indicatif::Recherche_Indicatif(Session& session, ListeDidModel& liste,
                                         std::function<void(int row)> selectionner, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_liste(liste)
    , m_selectionner(std::move(selectionner))
{
    setObjectName(QStringLiteral("Recherche_Indicatif"));
    setWindowTitle(QStringLiteral("Rechercher un QSO"));
    fermerParEchap(this);

    auto* invite = new QLabel(QStringLiteral("Rechercher un QSO par ..."), this);
    invite->setObjectName(QStringLiteral("Label_Invite"));

    m_options = new QButtonGroup(this);
    m_options->setExclusive(true);
    const QString legendes[3] = { QStringLiteral("Indicatif"), QStringLiteral("N° DID"), QStringLiteral("Dpt") };
    for (int i = 0; i < 3; ++i) {
        m_option[i] = new QRadioButton(legendes[i], this);
        m_option[i]->setObjectName(QStringLiteral("Option1_%1").arg(i + 1));
        // The ids 1 to 3 are cast back to Cle by the idClicked handler and by optionChoisie.
        m_options->addButton(m_option[i], i + 1);
    }

    auto creerChamp = [this](const char* nom, const QString& nomAccessible) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nom));
        e->setAccessibleName(nomAccessible);
        // Wide enough for the longest call sign (12 characters) and a little more.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('M'))));
        // The window filters each field's events so it can catch Enter and mouse clicks.
        e->installEventFilter(this);
        return e;
    };
    m_indica = creerChamp("Indica", QStringLiteral("Indicatif à rechercher"));
    m_data = creerChamp("Data", QStringLiteral("Référence à rechercher"));
    m_depa = creerChamp("Depa", QStringLiteral("Département à rechercher"));

    // Small letters typed (or pasted) into the call-sign and reference fields become capitals.
    for (QLineEdit* e : { m_indica, m_data }) {
        // textEdited fires only for edits made by the user, so the setText below does not trigger
        // it again. The cursor is restored because setText moves it to the end.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& texte) {
            const QString haut = Recherche::majuscules(texte);
            if (haut != texte) {
                const int curseur = e->cursorPosition();
                e->setText(haut);
                e->setCursorPosition(curseur);
            }
        });
    }

    // Choosing an option takes the operator to its field.
    connect(m_options, &QButtonGroup::idClicked, this,
            [this](int id) { champ(static_cast<Cle>(id))->setFocus(Qt::OtherFocusReason); });

    // The header and the results share one fixed-width font so their columns line up.
    const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* entete = new QLabel(Recherche::entete(), this);
    entete->setObjectName(QStringLiteral("Label_Entete"));
    entete->setFont(fixe);
    entete->setTextFormat(Qt::PlainText);

    m_resultats = new QListWidget(this);
    m_resultats->setObjectName(QStringLiteral("QSO_Effectues"));
    m_resultats->setFont(fixe);
    m_resultats->setToolTip(QStringLiteral("Double clique sur le QSO pour retour au log"));
    m_resultats->setAccessibleName(QStringLiteral("QSO trouvés"));
    m_resultats->setAccessibleDescription(m_resultats->toolTip());
    m_resultats->setSelectionMode(QAbstractItemView::SingleSelection);
    m_resultats->setUniformItemSizes(true);
    entete->setBuddy(m_resultats);
    connect(m_resultats, &QListWidget::itemDoubleClicked, this, &Recherche_Indicatif::retourAuLog);

    auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
    quitter->setObjectName(QStringLiteral("Command1"));
    quitter->setAutoDefault(false);
    connect(quitter, &QPushButton::clicked, this, &QWidget::close);

    auto* grille = new QGridLayout;
    grille->addWidget(m_option[0], 0, 0);
    grille->addWidget(m_indica, 0, 1);
    grille->addWidget(m_option[1], 1, 0);
    grille->addWidget(m_data, 1, 1);
    grille->addWidget(m_option[2], 2, 0);
    grille->addWidget(m_depa, 2, 1);
    grille->setColumnStretch(2, 1);

    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(quitter);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(invite);
    colonne->addLayout(grille);
    colonne->addWidget(entete);
    colonne->addWidget(m_resultats);
    colonne->addLayout(bas);

    setTabOrder(m_indica, m_data);
    setTabOrder(m_data, m_depa);

    // The width is the header's length plus six characters, measured in the widest letter of the
    // fixed font.
    const int largeur = QFontMetrics(fixe).horizontalAdvance(QString(Recherche::entete().size() + 6, QLatin1Char('M')));
    resize(largeur, 480);
    centrer();

    // The window opens with the call-sign option checked and focus in its field.
    m_option[0]->setChecked(true);
    m_indica->clear();
    m_indica->setFocus(Qt::OtherFocusReason);
}

Cle Recherche_Indicatif::optionChoisie() const
{
    const int id = m_options->checkedId();
    // With no button checked the group returns -1, and this falls back to the call sign.
    return id < 1 ? Cle::Indicatif : static_cast<Cle>(id);
}

QLineEdit* Recherche_Indicatif::champ(Cle cle) const
{
    // Departement falls through to the return after the switch, which also covers any value
    // outside the three.
    switch (cle) {
    case Cle::Indicatif:
        return m_indica;
    case Cle::Reference:
        return m_data;
    case Cle::Departement:
        break;
    }
    return m_depa;
}

void Recherche_Indicatif::choisirOption(Cle cle)
{
    m_option[indice(cle)]->setChecked(true);
}

bool Recherche_Indicatif::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only the three fields are handled here. Events for any other object go to the base filter.
    Cle cle;
    if (objet == m_indica)
        cle = Cle::Indicatif;
    else if (objet == m_data)
        cle = Cle::Reference;
    else if (objet == m_depa)
        cle = Cle::Departement;
    else
        return QWidget::eventFilter(objet, evenement);

    if (evenement->type() == QEvent::MouseButtonPress) {
        // A click into a field chooses its option; the Tab key does not.
        choisirOption(cle);
    } else if (evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Both the main Return key and the keypad Enter start the check.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            entree(cle);
            return true; // Enter never reaches the field
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Recherche_Indicatif::entree(Cle champTape)
{
    QLineEdit* e = champ(champTape);
    // The department text is first normalised by departementSaisi and written back into the field
    // before it is checked.
    if (champTape == Cle::Departement)
        e->setText(Recherche::departementSaisi(e->text()));
    const Recherche::Controle c = Recherche::controler(champTape, e->text());
    // A refused entry may clear the field, as the check's result says, then shows its message. No
    // search runs.
    if (!c.accepte) {
        if (c.vider)
            e->clear();
        m_session.messages().inform(c.message);
        return;
    }
    rechercher();
}

void Recherche_Indicatif::rechercher()
{
    // Old results are removed first, so an empty key leaves the list empty.
    m_resultats->clear();

    // The selected option, not the field where Enter was pressed, says which key is searched.
    const Cle cle = optionChoisie();
    QLineEdit* e = champ(cle);
    // Leading line breaks are removed and written back, so the field shows exactly what is
    // searched.
    const QString sansSaut = Recherche::sansSautDeLigneEnTete(e->text());
    if (sansSaut != e->text())
        e->setText(sansSaut);
    // An empty key stops here with its message. The other fields are left as they are.
    if (sansSaut.isEmpty()) {
        if (Recherche::viderChampVide(cle))
            e->clear();
        m_session.messages().inform(Recherche::messageChampVide(cle));
        return;
    }
    // A department is searched as typed. Call signs and references are searched in capitals.
    const QString texte = cle == Cle::Departement ? sansSaut : Recherche::majuscules(sansSaut);

    m_resultats->addItems(Recherche::resultats(m_liste, cle, texte));
    if (m_resultats->count() == 0)
        m_session.messages().inform(QStringLiteral("Pas de QSO trouvé"));

    // All three fields are emptied after every search that gets this far, whether or not anything
    // was found.
    m_indica->clear();
    m_data->clear();
    m_depa->clear();
}

void Recherche_Indicatif::retourAuLog(QListWidgetItem* item)
{
    if (!item)
        return;
    // The row is found again from the result's text. If the row is negative or there is no
    // callback, the window just closes.
    const int row = Recherche::rangDuResultat(m_liste, item->text());
    if (row >= 0 && m_selectionner)
        m_selectionner(row);
    close();
}

void Recherche_Indicatif::centrer()
{
    // Falls back to the primary screen before the window has one. With no screen at all, the
    // window stays where it is.
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // The frame geometry, title bar included, is centred on the screen's available area.
    QRect cadre = frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    move(cadre.topLeft());
}

} // namespace vyr

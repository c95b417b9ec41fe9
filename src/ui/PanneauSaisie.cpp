#include "PanneauSaisie.h"

#include "FiltreCp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vyr {

namespace {

// How much of the panel's width each field takes, in the order of the table: the abbey's name
// the most, the department and the reports the least.
constexpr int kEtirements[] = { 3, 1, 3, 2, 2, 2, 2, 2, 1, 1, 6, 0 };
static_assert(sizeof(kEtirements) / sizeof(kEtirements[0]) == int(ChampSaisie::Valide));

} // namespace

PanneauSaisie::PanneauSaisie(QObject* filtre, QWidget* parent)
    : QGroupBox(QStringLiteral("Saisie ou modification d'un QSO"), parent)
{
    setObjectName(QStringLiteral("Cadre_Saisie"));
    auto* grille = new QGridLayout(this);
    // Each caption above its field, in the order of the line; the order of creation is the
    // order of the Tab key.
    int colonne = 0;
    for (const DefinitionChamp& d : champsSaisie()) {
        QWidget* champ = nullptr;
        QLineEdit* saisie = nullptr;
        if (d.id == ChampSaisie::QSL) {
            auto* qsl = new QCheckBox(this);
            qsl->setAutoFillBackground(true);
            champ = qsl;
        } else if (d.liste) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr); // what is typed stays as typed: "14" is not made "14 Mhz"
            combo->setValidator(new FiltreCp1252(combo));
            combo->lineEdit()->installEventFilter(filtre);
            champ = combo;
            saisie = combo->lineEdit();
        } else {
            saisie = new QLineEdit(this);
            saisie->setValidator(new FiltreCp1252(saisie));
            champ = saisie;
        }
        champ->setObjectName(d.nom);
        auto* legende = new QLabel(d.legende, this);
        legende->setBuddy(champ);
        champ->setAccessibleName(d.legende.trimmed());
        grille->addWidget(legende, 0, colonne);
        grille->addWidget(champ, 1, colonne);
        grille->setColumnStretch(colonne, kEtirements[int(d.id)]);
        ++colonne;
        champ->installEventFilter(filtre);
        if (saisie) {
            const ChampSaisie id = d.id;
            connect(saisie, &QLineEdit::textEdited, this, [this, id] { emit texteTape(id); });
        }
        m_champs[int(d.id)] = champ;
    }

    auto* boutons = new QHBoxLayout;
    // The "&" marks the letter that Alt takes with (see the letters taken in MainMenus.cpp).
    auto ajouter = [&](Bouton quel, const char* nom, const QString& texte) {
        QPushButton*& b = m_boutons[int(quel)];
        b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        b->setAccessibleName(QString(texte).remove(QLatin1Char('&')));
        boutons->addWidget(b);
    };
    auto* legendeMode = new QLabel(QStringLiteral("Mode de saisie"), this);
    m_modeAff = new QLabel(QStringLiteral("Saisie QSO"), this);
    m_modeAff->setObjectName(QStringLiteral("Mode_Aff"));
    m_modeAff->setAccessibleDescription(legendeMode->text());
    QFont gras = m_modeAff->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.4);
    m_modeAff->setFont(gras);
    legendeMode->setBuddy(m_modeAff);
    boutons->addWidget(legendeMode);
    boutons->addWidget(m_modeAff);
    boutons->addSpacing(12);
    // What the QSO typed would bring, in the spots list's words and colours. A value label:
    // a screen reader reads the status itself, the caption comes as its description.
    m_statutRef = new QLabel(this);
    m_statutRef->setObjectName(QStringLiteral("Statut_Ref"));
    m_statutRef->setAccessibleDescription(QStringLiteral("Ce que ce QSO apporterait"));
    m_statutRef->setAutoFillBackground(true);
    m_statutRef->setMargin(2);
    QFont grasNormal = m_statutRef->font();
    grasNormal.setBold(true);
    m_statutRef->setFont(grasNormal);
    // A long list of bands is cut at the buttons rather than widening the window.
    m_statutRef->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    boutons->addWidget(m_statutRef, 1);
    ajouter(Bouton::Valide, "Valide_A", QStringLiteral("&Valider le QSO"));
    ajouter(Bouton::Efface, "Efface_A", QStringLiteral("A&nnuler saisie en cours"));
    ajouter(Bouton::AnnuleSaisie, "Annule_Saisie", QStringLiteral("Su&pprimer un QSO"));
    ajouter(Bouton::AjoutQso, "Ajout_QSO", QStringLiteral("&Inserer un QSO"));
    ajouter(Bouton::Rechercher, "Rechercher", QStringLiteral("&Rechercher un QSO"));
    bouton(Bouton::AnnuleSaisie)->setToolTip(QStringLiteral("Permet d'annuler la saisie d'un Code Postal contacté"));
    // Enter on the focused button saves, as a click does.
    bouton(Bouton::Valide)->setAutoDefault(true);
    bouton(Bouton::Valide)->setAutoFillBackground(true);
    grille->addLayout(boutons, 2, 0, 1, colonne);
}

QLineEdit* PanneauSaisie::ligne(ChampSaisie c) const
{
    return qobject_cast<QLineEdit*>(champ(c));
}

QComboBox* PanneauSaisie::liste(ChampSaisie c) const
{
    return qobject_cast<QComboBox*>(champ(c));
}

QCheckBox* PanneauSaisie::qsl() const
{
    return qobject_cast<QCheckBox*>(champ(ChampSaisie::QSL));
}

QString PanneauSaisie::texte(ChampSaisie c) const
{
    if (QComboBox* combo = liste(c))
        return combo->currentText();
    if (QLineEdit* l = ligne(c))
        return l->text();
    return QString();
}

bool PanneauSaisie::trouver(const QObject* objet, ChampSaisie* c) const
{
    for (int i = 0; i < int(ChampSaisie::Valide); ++i) {
        const auto* combo = qobject_cast<const QComboBox*>(m_champs[i]);
        if (objet == m_champs[i] || (combo && objet == combo->lineEdit())) {
            *c = ChampSaisie(i);
            return true;
        }
    }
    return false;
}

} // namespace vyr

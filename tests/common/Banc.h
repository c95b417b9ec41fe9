#pragma once

// A main window on a temporary data folder and settings file, with a fixed clock and scripted
// message boxes, driven through its real widgets.

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "ui/Main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace vyr::test {

struct Banc
{
    TestFolder dossier;
    SettingsStore reglages { dossier.file(QStringLiteral("reglages.ini")) };
    ScriptedMessages messages;
    FixedClock horloge { QDateTime(QDate(2014, 5, 12), QTime(14, 5, 30), Qt::UTC) };
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    std::unique_ptr<Main> main;

    // A station with its log (lines as given) and a few station settings; nothing is built yet.
    void station(const QString& indicatif, const QStringList& lignes)
    {
        reglages.ecrire(Reglage::IndicatifStation, indicatif);
        dossier.write(indicatif + QStringLiteral("_DID.log"), crlf(lignes));
    }
    void demarrer()
    {
        session = std::make_unique<Session>(dossier.path(), reglages, messages, horloge);
        log = std::make_unique<LogStore>(*session);
        main = std::make_unique<Main>(*session, *log);
        main->demarrer();
    }

    template <class T = QWidget> T* w(const char* nom) const
    {
        T* t = main->findChild<T*>(QLatin1String(nom));
        if (!t)
            qFatal("no control %s", nom);
        return t;
    }
    QLineEdit* l(const char* nom) const { return w<QLineEdit>(nom); }
    QComboBox* c(const char* nom) const { return w<QComboBox>(nom); }
    QListView* liste() const { return w<QListView>("Liste_DID"); }
    QWidget* focus() const { return main->focusWidget(); }

    // Types each character as a key press; characters beyond ASCII go as the text of a key.
    void taper(QWidget* champ, const QString& texte)
    {
        for (int i = 0; i < texte.size(); ++i) {
            const QChar c = texte.at(i);
            if (c.unicode() < 0x80) {
                QTest::keyClick(champ, char(c.unicode()));
                continue;
            }
            QString t(c);
            if (c.isHighSurrogate() && i + 1 < texte.size())
                t += texte.at(++i);
            QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, t, Qt::NoModifier);
        }
    }

    // Types into the field (after selecting what it holds) and presses Enter.
    void saisir(const char* nom, const QString& texte)
    {
        QWidget* champ = w(nom);
        if (auto* e = qobject_cast<QLineEdit*>(champ))
            e->selectAll();
        else if (auto* cb = qobject_cast<QComboBox*>(champ))
            cb->lineEdit()->selectAll();
        taper(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
    }
    void entree(const char* nom) { QTest::keyClick(w(nom), Qt::Key_Return); }

    QByteArray fichierLog(const QString& indicatif) const
    {
        return dossier.read(indicatif + QStringLiteral("_DID.log"));
    }

    // Clicks (or double-clicks) a row of the QSO list with the mouse.
    void cliquer(int row, bool double_ = false)
    {
        QListView* v = liste();
        const QRect r = v->visualRect(v->model()->index(row, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        if (double_) {
            // The second press of a double click comes as a double-click event.
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, r.center());
        }
    }
    void doubleCliquerVide()
    {
        QListView* v = liste();
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, QPoint(10, v->viewport()->height() - 5));
    }

    QColor couleur(const char* nom) const { return w(nom)->palette().color(QPalette::Base); }
};

// A log line from its values, laid out column by column (positions 1-12, 14-17, 19-33, 35-40,
// 41-48, 50-54, 56-58, 60-66, 68-70, 72-74, 76-105, 107).
inline QString ligne(const QString& ind, const QString& dpt, const QString& prenom, const QString& ref,
                     const QString& date, const QString& heure, const QString& mode, const QString& bande,
                     const QString& rst, const QString& rste, const QString& rem, bool qsl)
{
    const QString b = QStringLiteral(" ");
    return ind.leftJustified(12) + b + dpt.leftJustified(4) + b + prenom.leftJustified(15) + b + ref.leftJustified(6)
        + date + b + heure + b + mode.leftJustified(3) + b + bande.leftJustified(7) + b + rst.leftJustified(3) + b
        + rste.leftJustified(3) + b + rem.leftJustified(30) + b + (qsl ? QStringLiteral("*") : b);
}

} // namespace vyr::test

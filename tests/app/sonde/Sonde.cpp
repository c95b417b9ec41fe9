// A probe that the tests load into the real program through Qt's own plugin mechanism
// (QT_QPA_GENERIC_PLUGINS), so that the program is run exactly as it is built. It writes each
// message box the program shows to the file named by VYR_SONDE_JOURNAL (title, text, buttons,
// one line each, line breaks written \n) and closes the box with its default button. The first
// line tells the texts Qt gives the standard Yes and No buttons inside the program.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

namespace {

QString net(QString texte)
{
    texte.remove(QLatin1Char('&'));
    texte.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return texte;
}

class Sonde : public QObject
{
public:
    Sonde()
    {
        // Started from the event loop: the application is not whole yet while plugins load.
        QMetaObject::invokeMethod(
            this, [this] { demarrer(); }, Qt::QueuedConnection);
    }

private:
    void ecrire(const QString& ligne)
    {
        QFile f(QString::fromLocal8Bit(qgetenv("VYR_SONDE_JOURNAL")));
        if (f.open(QIODevice::Append))
            f.write(ligne.toUtf8() + '\n');
    }

    void demarrer()
    {
        QMessageBox question(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        ecrire(QStringLiteral("Boutons standard\t%1|%2")
                   .arg(net(question.button(QMessageBox::Yes)->text()), net(question.button(QMessageBox::No)->text())));
        auto* minuterie = new QTimer(this);
        connect(minuterie, &QTimer::timeout, this, [this] { regarder(); });
        minuterie->start(20);
    }

    void regarder()
    {
        const auto fenetres = QApplication::topLevelWidgets();
        for (QWidget* w : fenetres) {
            auto* boite = qobject_cast<QMessageBox*>(w);
            if (!boite || !boite->isVisible() || m_vues.contains(boite))
                continue;
            m_vues.insert(boite);
            QStringList boutons;
            for (QAbstractButton* b : boite->buttons())
                boutons << net(b->text());
            ecrire(net(boite->windowTitle()) + QLatin1Char('\t') + net(boite->text()) + QLatin1Char('\t')
                   + boutons.join(QLatin1Char('|')));
            QPointer<QMessageBox> p(boite);
            QTimer::singleShot(0, this, [p] {
                if (!p)
                    return;
                QAbstractButton* b = p->defaultButton();
                if (!b)
                    b = p->buttons().value(0);
                if (b)
                    b->click();
            });
        }
    }

    QSet<QMessageBox*> m_vues;
};

} // namespace

class SondePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sonde.json")
public:
    QObject* create(const QString&, const QString&) override { return new Sonde; }
};

#include "Sonde.moc"

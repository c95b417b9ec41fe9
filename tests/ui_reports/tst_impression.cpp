// The one place that prints lines: font, order, pages; on a recording device and into a PDF.
#include "platform/Module.h"
#include "platform/impression/QtImpression.h"
#include "platform/qt/Impression.h"
#include "platform/qt/ImpressionModule.h"

#include "TestFolder.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace vyr;

namespace {

// One text draw as the recording engine saw it: the page number current at draw time, the baseline
// y in device pixels, the string and the font it was drawn in.
struct Trace
{
    int page;
    double y;
    QString texte;
    QFont police;
};

// Keeps every text the painter draws, with its page, baseline and font.
class MoteurEnregistreur : public QPaintEngine
{
public:
    // Advertising every feature keeps QPainter from emulating anything, so each text reaches
    // drawTextItem unchanged.
    MoteurEnregistreur()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Returning true lets QPainter::begin succeed on the recording device; nothing is prepared.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    // Records the engine's current page, not a page found by the painter, so a test must set page
    // itself when the printing code asks for a new page.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        traces.append({ page, p.y(), item.text(), item.font() });
    }
    Type type() const override { return QPaintEngine::User; }

    // Starts at 1; the pages test raises it from the new-page callback.
    int page = 1;
    QList<Trace> traces;
};

// A page of 600 x hauteur pixels at 96 dpi.
class FeuilleEnregistreuse : public QPaintDevice
{
public:
    explicit FeuilleEnregistreuse(int hauteur)
        : m_hauteur(hauteur)
    {
    }
    // The method is const but hands out a writable engine, which is why the engine member is
    // mutable.
    QPaintEngine* paintEngine() const override { return &moteur; }
    mutable MoteurEnregistreur moteur;

protected:
    // Millimetres follow from 96 dpi, so one pixel is 254/960 mm; the width gives 600 * 254 / 960
    // = 158 after integer truncation.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 600;
        case PdmHeight:
            return m_hauteur;
        case PdmWidthMM:
            return 600 * 254 / 960;
        case PdmHeightMM:
            return m_hauteur * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is the ratio times the library's scale factor; with a ratio of 1 it
            // is the scale itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int m_hauteur;
};

// Builds 4 header lines, n numbered lines, two empty lines and "Fin", so n + 7 lines. For k = 7
// the numbered line is "    7 75007A  Abbaye numéro 007": the number padded to width 5, then both
// %1 of the second part filled with 007.
QStringList lignes(int n)
{
    QStringList l { "Titre de la liste", "", "   N°    Ref", "" };
    for (int k = 1; k <= n; ++k)
        l << QStringLiteral("%1 ").arg(k, 5)
                + QStringLiteral("75%1A  Abbaye numéro %1").arg(k, 3, 10, QLatin1Char('0'));
    l << ""
      << ""
      << "Fin";
    return l;
}

// Drops empty strings. This gives the texts the painter is expected to draw, since an empty line
// takes height but draws no text.
QStringList nonVides(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l) {
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

} // namespace

class TestImpression : public QObject
{
    Q_OBJECT
private slots:
    void policeEtOrdre();
    void pages();
    void pdf();
    void dialogueAnnule();
    void parLeModule_data();
    void parLeModule();
};

void TestImpression::policeEtOrdre()
{
    // A 2000-pixel page holds all 19 lines, so the new-page callback must never run.
    FeuilleEnregistreuse feuille(2000);
    const QStringList l = lignes(12);
    int nouvellesPages = 0;
    QString message;
    QVERIFY(Impression::imprimerLignes(
        feuille,
        [&] {
            ++nouvellesPages;
            return true;
        },
        l, &message));
    QCOMPARE(nouvellesPages, 0);
    QStringList textes;
    for (const Trace& t : feuille.moteur.traces) {
        textes << t.texte;
        QCOMPARE(t.police.family(), QStringLiteral("Courier New"));
        QCOMPARE(t.police.pointSize(), 9);
        QVERIFY(t.police.bold());
        QVERIFY(QFontInfo(t.police).fixedPitch());
    }
    QCOMPARE(textes, nonVides(l));
    // Empty lines keep their height: "   N°    Ref" is two line heights of the list's font
    // below the title, the first numbered line two below it, the next one a single one.
    const QList<Trace>& tr = feuille.moteur.traces;
    // Measured on the recording device so the spacing uses its 96 dpi, the same as the painter.
    const double interligne = QFontMetrics(Impression::policeListe(), &feuille).lineSpacing();
    // A zero spacing would let all three comparisons below pass without anything having moved.
    QVERIFY(interligne > 0);
    QCOMPARE(tr.at(1).y - tr.at(0).y, 2 * interligne);
    QCOMPARE(tr.at(2).y - tr.at(1).y, 2 * interligne);
    QCOMPARE(tr.at(3).y - tr.at(2).y, interligne);
}

void TestImpression::pages()
{
    const int hauteur = 300;
    // At 300 pixels high, the 127 lines of a 120-item list need several pages.
    FeuilleEnregistreuse feuille(hauteur);
    const QStringList l = lignes(120);
    int page = 1;
    QVERIFY(Impression::imprimerLignes(
        feuille,
        [&] {
            // Writes the new page number into the engine before the next text is drawn, so every
            // trace carries its page.
            feuille.moteur.page = ++page;
            return true;
        },
        l, nullptr));
    QVERIFY(page > 3);
    QStringList textes;
    const QList<Trace>& tr = feuille.moteur.traces;
    for (int i = 0; i < tr.size(); ++i) {
        textes << tr.at(i).texte;
        // No baseline may lie below the bottom of its page.
        QVERIFY(tr.at(i).y <= hauteur);
        if (i > 0 && tr.at(i).page == tr.at(i - 1).page)
            QVERIFY(tr.at(i).y > tr.at(i - 1).y);
    }
    QCOMPARE(textes, nonVides(l));
    // The last text is on the last page requested, so no new page was asked for after the final
    // line.
    QCOMPARE(tr.last().page, page);
    // Each new page starts at the top, at the same baseline as the first.
    for (int i = 1; i < tr.size(); ++i) {
        if (tr.at(i).page != tr.at(i - 1).page)
            QCOMPARE(tr.at(i).y, tr.first().y);
    }
}

void TestImpression::pdf()
{
    test::TestFolder dossier;
    const QString chemin = dossier.file("liste.pdf");
    {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QString message;
        QVERIFY(Impression::imprimerLignes(pdf, lignes(150), &message));
    }
    const QByteArray octets = dossier.read("liste.pdf");
    QVERIFY(octets.startsWith("%PDF"));
    // Counts page objects whatever follows "/Type /Page"; the parent "/Type /Pages" is never
    // counted, because an "s" follows there.
    const qsizetype pages = octets.count(QByteArrayLiteral("/Type /Page\n"))
        + octets.count(QByteArrayLiteral("/Type /Page\r")) + octets.count(QByteArrayLiteral("/Type /Page/"))
        + octets.count(QByteArrayLiteral("/Type /Page "));
    // On failure the message shows the count that was found.
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    // Courier New is found as its metric twin, the bold monospaced Liberation font.
    QVERIFY(octets.contains("LiberationMono-Bold"));
}

void TestImpression::dialogueAnnule()
{
    // The operator closes the printer dialog: nothing is printed and no message comes back.
    bool ferme = false;
    // imprimer blocks inside the dialog's own event loop, so a timer polling every 10 ms finds the
    // modal dialog and rejects it.
    QTimer fermer;
    fermer.setInterval(10);
    connect(&fermer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ferme = true;
            d->reject();
        }
    });
    fermer.start();
    QtImpression impression;
    QString message;
    QCOMPARE(impression.imprimer(lignes(3), &message), IImpression::Issue::Annule);
    // Proves that a dialog really appeared, and that the result was not reached some other way.
    QVERIFY(ferme);
    QCOMPARE(message, QString());
}

void TestImpression::parLeModule_data()
{
    QTest::addColumn<bool>("present");
    // The first row searches the build's modules folder, the second an empty temporary folder.
    QTest::newRow("the module of the build: its printer dialog") << true;
    QTest::newRow("no module: nothing printed, the reason in French") << false;
}

// The windows print through the printing module, loaded at the first "Imprimer".
void TestImpression::parLeModule()
{
    QFETCH(bool, present);
    vyr::test::TestFolder vide;
    // VYR_MODULES is a build-defined folder; the empty TestFolder guarantees that the library
    // cannot be found.
    const QString dossier = present ? QStringLiteral(VYR_MODULES) : vide.path();
    ModuleDiffere module(QStringLiteral("vyr_module_impression"), QStringLiteral("d'impression (Qt PrintSupport)"),
                         { dossier });
    bool ferme = false;
    QTimer fermer;
    fermer.setInterval(10);
    connect(&fermer, &QTimer::timeout, [&] {
        // Only a print dialog is rejected here, so any other modal window would leave ferme false.
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            ferme = true;
            d->reject();
        }
    });
    fermer.start();
    ImpressionModule impression(nullptr, module);
    QString message;
    const IImpression::Issue issue = impression.imprimer(lignes(3), &message);
    // The module is loaded by imprimer itself, and only when its file is found.
    QCOMPARE(module.charge(), present);
    if (present) {
        QCOMPARE(issue, IImpression::Issue::Annule);
        QVERIFY(ferme);
        QCOMPARE(message, QString());
    } else {
        QCOMPARE(issue, IImpression::Issue::Echec);
        QVERIFY(!ferme);
        // The expected message names the library file and the folder that was searched, which is
        // the same folder passed to ModuleDiffere.
        QCOMPARE(message,
                 QStringLiteral("Le module d'impression (Qt PrintSupport) n'a pas pu être chargé : le fichier "
                                "vyr_module_impression.so est introuvable (cherché dans %1).\n"
                                "Cette fonction n'est pas disponible ; le reste du programme fonctionne.")
                     .arg(dossier));
    }
}

// QTEST_MAIN creates the QApplication that the dialogs and the timers need.
QTEST_MAIN(TestImpression)
#include "tst_impression.moc"

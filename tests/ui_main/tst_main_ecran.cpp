// What the operator sees of the main window on a 1366 x 768 laptop screen: its size, the
// station call sign, the line just written.
#include "Banc.h"

#include "ui/MarqueLigne.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

using namespace vyr;
using namespace vyr::test;

namespace {

// The room a desktop takes around a window and below it, at most: the title bar and the
// borders, and a task bar.
constexpr int kTitreEtBords = 48;
constexpr int kBords = 16;
constexpr int kBarreDesTaches = 48;

// Counts the paint events of the widget it watches.
struct ComptePeintures : QObject
{
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

QColor pixelDeLigne(Banc& b, int row)
{
    QListView* v = b.liste();
    const QRect r = v->visualRect(v->model()->index(row, 0));
    return v->viewport()->grab().toImage().pixelColor(r.left(), r.center().y());
}

} // namespace

class TestMainEcran : public QObject
{
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // The window and its title bar fit the screen, also at its minimum size beside a task bar,
    // and nothing of the panel is cut at that size.
    void tailleSurUnPortable()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        const QScreen* ecran = b.main->screen();
        QCOMPARE(ecran->geometry().size(), QSize(1366, 768));
        const QRect zone = ecran->availableGeometry();
        QVERIFY(b.main->width() + kBords <= zone.width());
        QVERIFY(b.main->height() + kTitreEtBords <= zone.height());
        QVERIFY(b.main->pos().y() >= zone.top());
        QVERIFY(b.main->pos().x() >= zone.left());
        QVERIFY(b.main->frameGeometry().bottom() <= zone.bottom());

        const QSize minimum = b.main->minimumSize();
        QVERIFY(minimum.width() + kBords <= 1366);
        QVERIFY(minimum.height() + kTitreEtBords + kBarreDesTaches <= 768);
        QVERIFY(b.main->minimumSizeHint().width() <= minimum.width());
        QVERIFY(b.main->minimumSizeHint().height() <= minimum.height());
        // At the default size a whole list line is seen without scrolling sideways.
        const int ligne = QFontMetrics(b.liste()->font()).horizontalAdvance(Ligne_Liste::entete());
        QVERIFY2(ligne <= b.liste()->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(ligne).arg(b.liste()->viewport()->width())));
    }

    // The list takes the height that the panel leaves.
    void laListePrendLeReste()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        const int liste = b.liste()->height();
        const int panneau = b.w<QGroupBox>("Cadre_Saisie")->height();
        b.main->resize(b.main->width(), b.main->height() - 100);
        QTRY_COMPARE(b.liste()->height(), liste - 100);
        QCOMPARE(b.w<QGroupBox>("Cadre_Saisie")->height(), panneau);
        b.main->resize(b.main->minimumSize());
        QTRY_COMPARE(b.main->size(), b.main->minimumSize());
        // Still a few lines to see.
        QVERIFY(b.liste()->viewport()->height() >= 5 * QFontMetrics(b.liste()->font()).height());
    }

    // The call sign is shown with its "/" at start-up, as after the station dialog; it is
    // stored with "_".
    void indicatifAvecBarre()
    {
        Banc b;
        b.station("Q1ABC_P", {});
        b.demarrer();
        QCOMPARE(b.w<QLabel>("I_Station")->text(), QString("Q1ABC/P"));
        QCOMPARE(b.reglages.lire(Reglage::IndicatifStation), QString("Q1ABC_P"));
        QCOMPARE(b.session->indicatif(), QString("Q1ABC_P"));
    }

    // The list's scroll bar is drawn alone when it moves (after each save), not the group box under
    // it; the style covers every pixel of it, at the top, in the middle and at the end.
    void barreDeDefilementOpaque()
    {
        QStringList lignes;
        for (int i = 0; i < 300; ++i)
            lignes << ligne(QString("F%1AA").arg(i % 10), "75", "", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz",
                            "599", "579", "", false);
        Banc b;
        b.station("F1ABC", lignes);
        b.demarrer();
        b.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.main.get()));
        QScrollBar* barre = b.liste()->verticalScrollBar();
        QVERIFY(barre->isVisible());
        ComptePeintures groupe, elle;
        b.w<QGroupBox>("L_Communes")->installEventFilter(&groupe);
        barre->installEventFilter(&elle);
        for (int valeur : { barre->maximum() / 2, barre->maximum(), barre->minimum() }) {
            groupe.n = elle.n = 0;
            barre->setValue(valeur);
            QTRY_VERIFY(elle.n > 0);
            QCOMPARE(groupe.n, 0);
            const QColor fond(255, 0, 255);
            QImage image(barre->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(fond);
            barre->render(&image, QPoint(), QRegion(), QWidget::RenderFlags()); // without its background
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(image.pixelColor(x, y) != fond,
                             qPrintable(QString("%1,%2 at %3").arg(x).arg(y).arg(valeur)));
            }
        }
    }

    // After an insertion far from the end, the list shows the written line and marks it for a
    // moment; the selection stays on the last line.
    void ligneEcriteMontree()
    {
        QStringList lignes;
        for (int i = 0; i < 120; ++i)
            lignes << ligne(QString("F%1AA").arg(i % 10), "75", "", "75002B",
                            QDate(2014, 1, 1).addDays(i).toString("dd/MM/yy"), "10:00", "SSB", "14 Mhz", "59", "59",
                            "B.", false);
        Banc b;
        b.station("F1ABC", lignes);
        b.demarrer();
        b.main->setDureeMarque(200);
        QTest::mouseClick(b.w("Ajout_QSO"), Qt::LeftButton);
        b.saisir("Ind_A", "Q9ABC");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        b.saisir("Date_A", "05/01/14");
        b.saisir("Heure_A", "12:00");
        for (const char* nom : { "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            b.entree(nom);
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        const QString ecrite
            = ligne("Q9ABC", "93", "", "93001A", "05/01/14", "12:00", "SSB", "1.8 Mhz", "59", "59", "A.", false);
        QCOMPARE(b.log->lignes().at(5), ecrite);
        QCOMPARE(b.liste()->currentIndex().row(), 120);
        QListView* v = b.liste();
        QVERIFY(v->viewport()->rect().contains(v->visualRect(v->model()->index(5, 0))));
        QCOMPARE(pixelDeLigne(b, 5), MarqueLigne::couleur());
        QVERIFY(pixelDeLigne(b, 4) != MarqueLigne::couleur());
        QTRY_VERIFY(pixelDeLigne(b, 5) != MarqueLigne::couleur());
    }

    // The list draws its lines as the style does, pixel for pixel: lines with an accented abbey
    // name (its accents stay within the line), the selected line with and without the focus, a
    // larger font, lines wider than the list.
    void lignesDessineesCommeLeStyle()
    {
        QStringList lignes;
        for (int i = 0; i < 40; ++i)
            lignes << ligne("Q1AB" + QString::number(i % 10), "29", "JEAN", "29015A",
                            QDate(2014, 1, 1).addDays(i).toString("dd/MM/yy"), "10:00", i % 2 ? "CW" : "SSB", "14 Mhz",
                            "59", "59", QString::fromUtf8("A. ÉGLISE ABBATIALE DE SAINT-ÉTIENNE"), i % 3 == 0);
        Banc b;
        b.station("F1ABC", lignes);
        b.demarrer();
        QListView* v = b.liste();
        QStyledItemDelegate style;
        // Each delegate set, the view laid out again, then drawn.
        auto dessin = [&](QAbstractItemDelegate* delegue) {
            v->setItemDelegate(delegue);
            QCoreApplication::processEvents();
            return v->viewport()->grab().toImage();
        };
        QAbstractItemDelegate* marque = v->itemDelegate();
        auto comparer = [&] {
            const QImage attendue = dessin(&style);
            const QImage vue = dessin(marque);
            return vue == attendue;
        };
        QVERIFY2(comparer(), "lines, the last one selected");
        v->setFocus();
        b.main->selectionnerQso(20);
        QVERIFY2(comparer(), "a line in the middle selected, the list with the focus");
        QFont grande = v->font();
        grande.setPointSize(grande.pointSize() + 3);
        v->setFont(grande);
        QVERIFY2(comparer(), "a larger font");
        v->resize(200, v->height());
        QVERIFY2(comparer(), "lines wider than the list");
    }
};

int main(int argc, char* argv[])
{
    // A screen of a 1366 x 768 laptop.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VYR_TESTDATA "/ui_main/ecran-1366x768.json");
    QApplication app(argc, argv);
    TestMainEcran test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_ecran.moc"

#include <QtTest>
class T : public QObject { Q_OBJECT private slots: void placeholder() { QSKIP("todo"); } };
QTEST_GUILESS_MAIN(T)
#include "tst_reglages.moc"

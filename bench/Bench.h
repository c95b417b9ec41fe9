#pragma once

#include "platform/Messages.h"

#include <QString>

class QWidget;

#include <functional>
#include <vector>

namespace vyr::bench {

// One timed operation: what the operator waits for, and beside it the physical floor measured
// in the same run (reading and writing the same bytes with a flush to disk). The report gives
// the medians and their ratio. A benchmark reports; nothing fails on a time.
struct Mesure
{
    QString nom;
    std::function<void()> preparer; // before each run, not timed (may be empty)
    std::function<void()> operation; // timed
    std::function<void()> plancher; // timed separately, the floor (may be empty)
    int repetitions = 15;
    // For figures measured outside this process (a new process's start-up, its peak memory):
    // each run returns its figure itself instead of being timed here; used when set.
    std::function<double()> valeur {};
    std::function<double()> valeurPlancher {};
    // The operation and its floor timed in turn, run after run, so that both meet the same load
    // of the machine (for a floor that is itself an operation, such as the same save done another way).
    bool alterner = false;
};

// A group of measures, registered at start by a static Inscription in each bench file.
using Fabrique = std::function<std::vector<Mesure>(const QString& dossierTravail)>;

struct Inscription
{
    Inscription(const char* groupe, Fabrique fabrique);
};

// Shows the window and returns once it has painted (its first paint event handled); a window
// that does not paint within ten seconds stops the benchmark.
void montrerEtPeindre(QWidget* fenetre);
// Returns once the widget has painted again (after a change that asked for a repaint).
void attendrePeinture(QWidget* widget);
// Runs declencher, then returns once the widget has painted.
void peindreApres(QWidget* widget, const std::function<void()>& declencher);

// The median of a measure already reported in this run, by its full name ("group: name").
double mediane(const QString& nomComplet);

// Writes a generated log of n QSOs (call signs, the 96 departments, dates over 20 years) to the
// file and returns its lines.
QStringList genererLog(int n, const QString& chemin, unsigned graine = 42);

// The messages of a run that must show none: any message or question stops the benchmark (a
// figure measured past an error box would time the wrong thing).
class MessagesInterdits : public IMessages
{
public:
    void inform(const QString& texte) override;
    bool ask(const QString& texte) override;
};

// The messages of a run that shows some on its way and does not look at them: each is taken as
// read, each question answered yes.
class MessagesMuets : public IMessages
{
public:
    void inform(const QString&) override { }
    bool ask(const QString&) override { return true; }
};

// The floor for a file of these bytes: read them, write them to a scratch file, flush to disk.
void plancherFichier(const QString& dossier, const QByteArray& octets);

} // namespace vyr::bench

#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vyr::bench {

// One timed operation: what the operator waits for, and beside it the physical floor measured
// in the same run (reading and writing the same bytes with a flush to disk). The report gives
// the medians and their ratio. A benchmark reports; nothing fails on a time.
struct Mesure
{
    QString nom;
    std::function<void()> preparer;  // before each run, not timed (may be empty)
    std::function<void()> operation; // timed
    std::function<void()> plancher;  // timed separately, the floor (may be empty)
    int repetitions = 15;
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

// Writes a generated log of n QSOs (call signs, the 96 departments, dates over 20 years) to the
// file and returns its lines.
QStringList genererLog(int n, const QString& chemin, unsigned graine = 42);

// The floor for a file of these bytes: read them, write them to a scratch file, flush to disk.
void plancherFichier(const QString& dossier, const QByteArray& octets);

} // namespace vyr::bench

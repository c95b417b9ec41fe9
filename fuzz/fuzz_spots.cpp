// libFuzzer target for what a DX-cluster node sends: any bytes, cut anywhere, go through the
// line assembly, the spot reader and the DID reference finder. Run it by hand for a while:
//   cmake -S . -B build-fuzz -G Ninja -DVYR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
//   cmake --build build-fuzz --target fuzz_spots && ./build-fuzz/fuzz/fuzz_spots -max_total_time=600
#include "logstore/ReferenceDid.h"
#include "spots/LignesNoeud.h"
#include "spots/Spot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses where the packet is cut, as TCP may cut it.
    const QByteArray octets(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const qsizetype coupe = octets.isEmpty() ? 0 : data[0] % (octets.size() + 1);
    vyr::LignesNoeud lignes;
    QStringList lues = lignes.ajouter(octets.left(coupe));
    lues += lignes.ajouter(octets.mid(coupe));
    lues.append(lignes.enCours());
    for (const QString& l : lues) {
        if (l.size() > vyr::LignesNoeud::kLongueurMax)
            __builtin_trap();
        if (const std::optional<vyr::Spot> s = vyr::lireSpot(l)) {
            if (s->frequenceHz <= 0 || s->bande < -1 || s->bande > 11)
                __builtin_trap();
        }
        const QString ref = vyr::ReferenceDid::lettreFacultative(l);
        if (!ref.isEmpty() && ref.size() != 5 && ref.size() != 6)
            __builtin_trap();
    }
    return 0;
}

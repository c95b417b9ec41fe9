// libFuzzer entry: any bytes as an ADIF file; a broken rule stops the run with its reason.
#include "VerifLecteurAdif.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString faute
        = vyr::test::verifierLecteurAdif(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!faute.isEmpty()) {
        std::fprintf(stderr, "%s\n", faute.toUtf8().constData());
        std::abort();
    }
    return 0;
}

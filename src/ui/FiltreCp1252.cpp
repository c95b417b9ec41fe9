/*
 * Keeps only printable characters that Windows-1252 can encode. It works both as a one-shot
 * function and as a validator that removes refused characters while keeping the cursor in place.
 */
#include "FiltreCp1252.h"

#include "logstore/Cp1252.h"

namespace vyr {

FiltreCp1252::FiltreCp1252(QObject* parent)
    : QValidator(parent)
{
}

bool FiltreCp1252::admis(QChar c)
{
    // Refuses codes below 0x20, 0x7F and the range 0x80 to 0x9F, then asks Cp1252 about the rest.
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && !(c.unicode() >= 0x80 && c.unicode() < 0xA0)
        && Cp1252::canEncode(c);
}

QString FiltreCp1252::filtrer(const QString& texte)
{
    QString out;
    out.reserve(texte.size());
    for (QChar c : texte) {
        if (admis(c))
            out += c;
    }
    return out;
}

QValidator::State FiltreCp1252::validate(QString& input, int& pos) const
{
    QString out;
    out.reserve(input.size());
    int nouvellePos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (admis(input.at(i)))
            out += input.at(i);
        else if (i < pos)
            --nouvellePos;
    }
    if (out.size() != input.size()) {
        input = out;
        pos = qMax(0, nouvellePos);
    }
    // Always Acceptable, since the refused characters have already been removed.
    return Acceptable;
}

} // namespace vyr

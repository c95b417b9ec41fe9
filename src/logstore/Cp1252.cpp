#include "Cp1252.h"

#include <array>
#include <cstring>

namespace vyr::Cp1252 {

namespace {

// Code points of bytes 0x80 to 0x9F. The five undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// -1 when the code point has no byte.
int byteFor(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

void decodeInto(const char* data, qsizetype size, QChar* dst)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        dst[i] = (b & 0xE0) == 0x80 ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
}

QString decode(const char* data, qsizetype size)
{
    if (size <= 0)
        return QString(0, Qt::Uninitialized);
    // Every byte widened as Latin-1 first (Qt does it many bytes at a time); the bytes 80 to 9F,
    // rare in a log, are then put right, looked for eight bytes at a time.
    QString out = QString::fromLatin1(data, size);
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 huit;
        std::memcpy(&huit, b + i, 8);
        // A byte 80 to 9F has its three high bits 100: a zero byte once those bits are flipped.
        const quint64 x = (huit & 0xE0E0E0E0E0E0E0E0ull) ^ 0x8080808080808080ull;
        if (((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0)
            break;
    }
    if (i < size) {
        char16_t* dst = reinterpret_cast<char16_t*>(out.data());
        for (; i < size; ++i) {
            if ((b[i] & 0xE0) == 0x80)
                dst[i] = kHigh[b[i] - 0x80];
        }
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

char* encodeInto(const QString& text, char* dst)
{
    const QChar* src = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i].unicode();
        if (u < 0x80) {
            *dst++ = static_cast<char>(u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(src[i + 1].unicode())) {
            *dst++ = '?';
            ++i;
            continue;
        }
        const int b = byteFor(u);
        *dst++ = b < 0 ? '?' : static_cast<char>(b);
    }
    return dst;
}

QByteArray encode(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* end = encodeInto(text, out.data());
    out.truncate(end - out.constData());
    return out;
}

bool canEncode(QChar c)
{
    return byteFor(c.unicode()) >= 0;
}

bool canEncode(const QString& text)
{
    for (QChar c : text) {
        if (!canEncode(c))
            return false;
    }
    return true;
}

namespace {

template <typename F> QString changerCasse(const QString& text, F autreCasse)
{
    QString out = text;
    for (QChar& c : out) {
        if (c.isSurrogate())
            continue;
        const QChar autre = autreCasse(c);
        if (autre != c && canEncode(autre))
            c = autre;
    }
    return out;
}

} // namespace

QString majuscules(const QString& text)
{
    // QChar's own mapping is one character for one: "ß" has no single capital and stays.
    return changerCasse(text, [](QChar c) { return c.toUpper(); });
}

QString minuscules(const QString& text)
{
    return changerCasse(text, [](QChar c) { return c.toLower(); });
}

} // namespace vyr::Cp1252

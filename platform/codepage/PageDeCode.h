#pragma once
// The system's ANSI code page (Windows-1252), with a table of ours.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace kol::platform {

constexpr int PageDeCodeAnsi = 1252;

// The character of a byte. The five bytes the code page leaves undefined give the control characters of the same
// code, so that every byte survives a round trip.
char16_t CaractereAnsi(uint8_t octet);
// The byte of a character; false when the code page cannot hold it.
bool OctetAnsi(char16_t caractere, uint8_t& octet);

QString DecoderAnsi(const char* octets, size_t longueur);
inline QString DecoderAnsi(const QByteArray& octets)
{
  return DecoderAnsi(octets.constData(), size_t(octets.size()));
}
// Characters the code page cannot hold become 'remplacement', one byte per UTF-16 unit.
QByteArray EncoderAnsi(QStringView texte, char remplacement = '?');

} // namespace kol::platform

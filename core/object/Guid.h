#pragma once
// GUIDs in the system's own textual form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", usable as constants.
#include <QUuid>
#include <cstddef>

namespace kol {

using TGUID = QUuid;

namespace detail {
constexpr unsigned HexVal(char c)
{
  return (c >= '0' && c <= '9')   ? unsigned(c - '0')
         : (c >= 'a' && c <= 'f') ? unsigned(c - 'a' + 10)
         : (c >= 'A' && c <= 'F') ? unsigned(c - 'A' + 10)
                                  : throw "invalid hexadecimal digit in GUID";
}
constexpr unsigned long long HexN(const char* s, std::size_t n)
{
  unsigned long long v = 0;
  for (std::size_t i = 0; i < n; ++i) v = v * 16 + HexVal(s[i]);
  return v;
}
} // namespace detail

// "{9F05F894-1D75-4419-9290-49726A62FAA8}" -> TGUID, at compile time.
constexpr TGUID GuidDe(const char (&s)[39])
{
  if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
    throw "malformed GUID";
  const char* p = s + 1;
  return TGUID(uint(detail::HexN(p, 8)), ushort(detail::HexN(p + 9, 4)), ushort(detail::HexN(p + 14, 4)),
               uchar(detail::HexN(p + 19, 2)), uchar(detail::HexN(p + 21, 2)), uchar(detail::HexN(p + 24, 2)),
               uchar(detail::HexN(p + 26, 2)), uchar(detail::HexN(p + 28, 2)), uchar(detail::HexN(p + 30, 2)),
               uchar(detail::HexN(p + 32, 2)), uchar(detail::HexN(p + 34, 2)));
}

// Upper-case braced form, as the system writes GUIDs.
QString GuidEnTexte(const TGUID& g);

struct HachageGuid {
  std::size_t operator()(const TGUID& g) const noexcept { return qHash(g); }
};

} // namespace kol

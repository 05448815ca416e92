#include "net/transport/BufferDynamique.h"
#include <algorithm>
#include <climits>
#include <cstring>

namespace kol {

TBufferDynamique::TBufferDynamique(int32_t /*tailleBuffer*/) {}

int32_t TBufferDynamique::ReleaseRef()
{
  const int32_t r = --FRefCount;
  if (r == 0) delete this;
  return r;
}

void TBufferDynamique::Put(const void* buf, int32_t count)
{
  if (count <= 0) return;
  FMorceaux.emplace_back(static_cast<const char*>(buf), count);
  FTaille += count;
}

bool TBufferDynamique::Get(void* buf, int32_t count)
{
  if (count < 0 || FTaille < count) return false;
  auto* o = static_cast<char*>(buf);
  for (int32_t reste = count; reste > 0;) {
    const QByteArray& m = FMorceaux[FPremier];
    const int32_t n = std::min<int32_t>(reste, int32_t(m.size()) - FSrc);
    std::memcpy(o, m.constData() + FSrc, size_t(n));
    o += n;
    reste -= n;
    FSrc += n;
    if (FSrc == m.size()) {
      ++FPremier;
      FSrc = 0;
    }
  }
  FTaille -= count;
  return true;
}

void TBufferDynamique::Liberer(size_t n)
{
  n = std::min(n, FMorceaux.size());
  FMorceaux.erase(FMorceaux.begin(), FMorceaux.begin() + std::ptrdiff_t(n));
  FPremier -= n;
}

void TBufferDynamique::Sauver()
{
  // Chunks before the read position could never be reached again.
  Liberer(FPremier);
  FSauveSrc = FSrc;
}

void TBufferDynamique::Restaurer()
{
  if (FSauveSrc < 0) return;
  FPremier = 0;
  FSrc = FSauveSrc;
  FSauveSrc = -1;
  FTaille = -FSrc;
  for (const QByteArray& m : FMorceaux) FTaille += m.size();
}

void TBufferDynamique::ReInitSauvegarde()
{
  Liberer(FPremier);
  FSauveSrc = -1;
}

void TBufferDynamique::Clear()
{
  FMorceaux.clear();
  FPremier = 0;
  FSrc = 0;
  FSauveSrc = -1;
  FTaille = 0;
}

bool TBufferDynamique::Check() const
{
  if (FPremier > FMorceaux.size()) return false;
  if (FPremier == FMorceaux.size() ? FSrc != 0 : (FSrc < 0 || FSrc >= FMorceaux[FPremier].size())) return false;
  if (FSauveSrc < 0) return true;
  if (FMorceaux.empty()) return FSauveSrc == 0;
  if (FSauveSrc >= FMorceaux.front().size()) return false;
  return FPremier > 0 || FSauveSrc <= FSrc;
}

bool TBufferDynamique::LireSocket(ISocketOctets& socket)
{
  const int64_t enAttente = socket.OctetsEnAttente();
  if (enAttente <= 0) return false;
  QByteArray morceau(qsizetype(std::min<int64_t>(enAttente, INT32_MAX)), Qt::Uninitialized);
  const int64_t recus = socket.Recevoir(morceau.data(), morceau.size());
  if (recus <= 0) return false;
  morceau.truncate(qsizetype(std::min<int64_t>(recus, morceau.size())));
  FTaille += morceau.size();
  FMorceaux.push_back(std::move(morceau));
  return true;
}

int64_t TBufferDynamique::EcrireSocket(ISocketOctets& socket)
{
  char morceau[TailleMorceauEmission];
  int64_t total = 0;
  for (;;) {
    const auto n = int32_t(std::min<int64_t>(FTaille, TailleMorceauEmission));
    if (n == 0) break;
    Sauver();
    Get(morceau, n);
    const int64_t envoyes = std::clamp<int64_t>(socket.Envoyer(morceau, n), -1, n);
    if (envoyes < n) {
      Restaurer();
      if (envoyes > 0) Get(morceau, int32_t(envoyes));
    }
    ReInitSauvegarde();
    if (envoyes > 0) total += envoyes;
    if (envoyes < n) break;
  }
  if (total > 0) socket.Vider();
  return total;
}

} // namespace kol

#pragma once
// The chunked byte queue under every socket: the bytes received but not yet decoded, and the bytes the socket could
// not take yet. A mark lets a reader try to take a frame and go back when it is not all there; chunks before the
// read position are kept until ReInitSauvegarde or Clear, so that a restore can reach the mark.
#include <QByteArray>
#include <cstdint>
#include <deque>

namespace kol {

// What the queue needs of a socket.
class ISocketOctets {
public:
  virtual ~ISocketOctets() = default;
  // Bytes that can be received without waiting.
  virtual int64_t OctetsEnAttente() = 0;
  // Bytes received, or -1 on a failure.
  virtual int64_t Recevoir(void* destination, int64_t longueur) = 0;
  // Bytes sent, or -1 when the socket would block.
  virtual int64_t Envoyer(const void* source, int64_t longueur) = 0;
  // Whether sending can go on at all.
  virtual bool EstConnecte() { return true; }
  // Bytes the socket layer has taken but not yet handed to the network.
  virtual int64_t OctetsNonEmis() { return 0; }
  // Hands what the socket layer holds to the system now: once after a run of sends, not after every chunk.
  virtual void Vider() {}
};

class TBufferDynamique {
public:
  static constexpr int32_t TailleMorceauEmission = 1024;

  // The nominal size is not used (chunks take what each Put brings).
  explicit TBufferDynamique(int32_t tailleBuffer = 512);
  ~TBufferDynamique() = default;
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  // Shared holders count themselves; ReleaseRef frees the queue when the count reaches 0 (queues made with new only).
  int32_t AddRef() { return ++FRefCount; }
  int32_t ReleaseRef();

  // Appends a copy as one chunk (nothing for 0 bytes or fewer).
  void Put(const void* buf, int32_t count);
  // False, with nothing consumed, when fewer than count bytes are readable (or count is negative).
  bool Get(void* buf, int32_t count);
  int64_t GetSize() const { return FTaille; }
  static constexpr int32_t GetFreeSize() { return 0x7FFFFFE; }
  bool EstVide() const { return FPremier >= FMorceaux.size(); }

  void Sauver();
  // Back to the mark, which is cleared; nothing without a mark.
  void Restaurer();
  // Frees the chunks before the read position and clears the mark.
  void ReInitSauvegarde();
  void Clear();
  // The mark precedes the read position and every offset lies within its chunk.
  bool Check() const;

  // Receives every pending byte into one new chunk; false when nothing is pending or the socket fails.
  bool LireSocket(ISocketOctets& socket);
  // Sends the queue in chunks of 1,024 bytes while the socket takes whole chunks; the bytes sent are consumed, and
  // the socket is emptied after. Answers the number of bytes sent.
  int64_t EcrireSocket(ISocketOctets& socket);

  int32_t NombreMorceaux() const { return int32_t(FMorceaux.size()); }

private:
  // Drops the chunks before index n (they can no longer be reached).
  void Liberer(size_t n);

  std::deque<QByteArray> FMorceaux; // the first is the oldest held: the marked chunk, or the first with no mark
  size_t FPremier = 0;              // chunk holding the read position; FMorceaux.size() when all is read
  int32_t FSrc = 0;                 // read offset in FPremier
  int32_t FSauveSrc = -1;           // read offset at the mark (in the first chunk), -1 with no mark
  int64_t FTaille = 0;              // readable bytes
  int32_t FRefCount = 1;
};

} // namespace kol

#pragma once
// Digests and random bytes over OpenSSL (EVP), with plain C++ errors: the system's classes above wrap them.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kol::platform {

enum class AlgoHachage { MD5, SHA1, SHA256 };

// Digest size in bytes: 16, 20 or 32.
int TailleHachage(AlgoHachage algo);

// A failed library call: the library's error code and its text.
class ErreurCrypto : public std::runtime_error {
public:
  ErreurCrypto(unsigned long code, const std::string& texte) : std::runtime_error(texte), m_code(code) {}
  unsigned long Code() const { return m_code; }

private:
  unsigned long m_code;
};

// One digest computation, fed in chunks. Raises ErreurCrypto.
class THachage {
public:
  explicit THachage(AlgoHachage algo);
  ~THachage();
  THachage(const THachage&) = delete;
  THachage& operator=(const THachage&) = delete;
  void Ajouter(const void* donnees, size_t longueur);
  // Writes the digest (at most 'capacite' bytes) and answers its size; the object cannot be fed afterwards.
  int Terminer(void* destination, int capacite);

private:
  void* m_ctx;
  AlgoHachage m_algo;
};

QByteArray Hacher(AlgoHachage algo, const void* donnees, size_t longueur);

// Bytes from the system's cryptographic generator. Raises ErreurCrypto.
void OctetsAleatoiresSysteme(void* destination, size_t longueur);

} // namespace kol::platform

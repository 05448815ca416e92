#pragma once
// Base files written by hand in the container's layout, and the skeletons read from them.
#include "net/base/NetDatabaseFormatter.h"
#include <QByteArray>
#include <utility>
#include <vector>

namespace kol::essai {

class TFormatterBaseEssai : public TNetDatabaseFormatter {
  KOL_CLASSE(TFormatterBaseEssai, TNetDatabaseFormatter)
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static constexpr uint16_t SignatureClasse = 0x4B56;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == SignatureClasse; }
  uint16_t Signature() override { return SignatureClasse; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  TypeProduitVarnholt GenreProduitFormatter() override { return GenreProduit(); }
};

// Deterministic bytes.
inline QByteArray OctetsEssai(qsizetype n, uint32_t graine)
{
  QByteArray o(n, Qt::Uninitialized);
  uint32_t x = graine * 2654435761u + 1;
  for (qsizetype i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    o[i] = char(x);
  }
  return o;
}

struct TFichierBaseEssai {
  QByteArray Parametres = QByteArrayLiteral("parametres");
  std::vector<std::pair<QString, QByteArray>> Donnees;
  std::vector<QByteArray> Commandes;
  QByteArray Suite; // after the last block, without a tag
  int32_t NombreAnnonce = -1;
  uint8_t SousVersion = 1;

  QByteArray Octets() const
  {
    auto f = FormatterMemoire();
    TypeEnteteNetFichier entete;
    entete.Signature = TFormatterBaseEssai::SignatureClasse;
    entete.VersionFichier = 1;
    entete.SousVersionFichier = SousVersion;
    entete.VersionBase = TypeNetVersion::DepuisVersion(TypeVersion::Creer({11, 0, 2, 3}, QStringLiteral("KOLVANE")));
    const QByteArray e = entete.EnOctets();
    f->Write(e.constData(), int32_t(e.size()));
    const int32_t nombre = NombreAnnonce >= 0 ? NombreAnnonce : int32_t(Donnees.size());
    if (SousVersion == 0) {
      f->Write(nombre);
    } else {
      TypeEnteteNetBase base;
      base.NombreNetDonnees = nombre;
      base.IdentifiantBase = QStringLiteral("{6F1D2C3B-4A59-4E68-8D7C-9B0A1F2E3D4C}");
      const QByteArray b = base.EnOctets();
      f->Write(b.constData(), int32_t(b.size()));
    }
    f->Write(QStringLiteral("PARAM"));
    f->Write(uint32_t(Parametres.size()));
    f->Write(Parametres.constData(), int32_t(Parametres.size()));
    for (const auto& [nom, corps] : Donnees) {
      f->Write(QStringLiteral("DATA"));
      f->Write(nom);
      f->Write(QStringLiteral("TNetEssai"));
      f->Write(uint32_t(corps.size()));
      f->Write(corps.constData(), int32_t(corps.size()));
    }
    for (const auto& c : Commandes) {
      f->Write(QStringLiteral("CMD"));
      f->Write(uint32_t(c.size()));
      f->Write(c.constData(), int32_t(c.size()));
    }
    f->Write(Suite.constData(), int32_t(Suite.size()));
    return OctetsMemoire(*f);
  }
};

inline std::unique_ptr<TSqueletteNetFichier> SqueletteDe(const QByteArray& octets, bool avecDecoupeur = true)
{
  auto memoire = FormatterMemoire(octets);
  Possede<TFormatterBaseEssai> f(Nouveau<TFormatterBaseEssai>(static_cast<IFormatter*>(memoire.get())));
  IPtr<IDecoupeurDonneesBrutes> decoupeur;
  if (avecDecoupeur) decoupeur = NouvelleInterface<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(32768);
  return f->ConstruireSquelette(decoupeur.get());
}

// The formatter list that recognises the hand-written base files.
class TListeFormatterBaseEssai : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<TFormatterBaseEssai>()};
  }
};

} // namespace kol::essai

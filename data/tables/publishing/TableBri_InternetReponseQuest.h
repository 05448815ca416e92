#pragma once
// The answers given to news items' questions, at most one per pupil and item.
#include "data/tables/TableBri.h"
#include <array>
#include <vector>

namespace kol {

class TXiEleve;
class TXiInternetInfosDiverses;

// The chosen answers of a list: answer numbers 0 to 55, 7 bytes, number i is bit i.
struct TypeEnsembleReponses {
  static constexpr uint32_t ElementMax = 55;
  std::array<uint8_t, 7> Octets{};
  bool Contient(uint32_t AElement) const
  {
    return AElement <= ElementMax && (Octets[AElement / 8] >> (AElement % 8)) & 1u;
  }
  void Inclure(uint32_t AElement)
  {
    if (AElement <= ElementMax) Octets[AElement / 8] = uint8_t(Octets[AElement / 8] | (1u << (AElement % 8)));
  }
  bool EstVide() const { return Octets == std::array<uint8_t, 7>{}; }
  friend bool operator==(const TypeEnsembleReponses&, const TypeEnsembleReponses&) = default;
};
KOL_INFO_TYPE_DECLARER(TypeEnsembleReponses)

struct TypeInternetReponseQuest {
  uint32_t Ident = 0;
  uint32_t NumeroInternetInfosDiverses = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateReponse;
  TypeEnsembleReponses ReponseEnumere;
  QString TexteReponse;
  bool ReponseSurInternet = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInternetReponseQuest,
    (Ident)(NumeroInternetInfosDiverses)(NumeroEleve)(DateReponse)(ReponseEnumere)(TexteReponse)(ReponseSurInternet))
KOL_TABLE_BRI_EXTERNE(TypeInternetReponseQuest)

class TXiInternetReponseQuest_Base : public TXiBri<TypeInternetReponseQuest> {
  KOL_CLASSE(TXiInternetReponseQuest_Base, TXiClientServeur_)
  TXiInternetReponseQuest_Base(TXiEleve* AEleves, TXiInternetInfosDiverses* AActualites);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetReponseQuest>* TriActualiteEleve;
  TIndexComparaison<TypeInternetReponseQuest>* TriEleveActualite;

protected:
  TXiEleve* FEleves;
  TXiInternetInfosDiverses* FActualites;
};

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
  KOL_CLASSE(TXiInternetReponseQuest, TXiInternetReponseQuest_Base)
  using TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base;
  uint32_t NumeroReponse(uint32_t ANumeroActualite, uint32_t ANumeroEleve) const;
  std::vector<uint32_t> ReponsesDeLEleve(uint32_t ANumeroEleve) const;
  std::vector<uint32_t> ReponsesDeLActualite(uint32_t ANumeroActualite) const;
  bool ReponseDeLEleve(uint32_t ANumeroActualite, uint32_t ANumeroEleve, uint32_t& ANumeroReponse) const;
  bool AUneReponse(uint32_t ANumeroActualite) const;
  // The answers of the item that chose at least one answer of the list (free texts not counted).
  uint32_t NombreReponsesEnumere(uint32_t ANumeroActualite) const;
};

} // namespace kol

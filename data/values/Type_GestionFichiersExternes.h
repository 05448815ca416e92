#pragma once
// The kinds of external files (their folders and options, as the external-file configuration defines them) and the
// result of an operation on an external file, raised as a result exception.
#include "core/serial/Description.h"
#include "core/serial/Resultat.h"

namespace kol {

KOL_ENUMERATION(TypeOptionGenreFichierExterne, uint8_t,
                (OGFEX_ASynchroniser)(OGFEX_SuppressionFichiersObsoletes)(OGFEX_APublier))
using TypeOptionsGenreFichierExterne = TEnsemble<TypeOptionGenreFichierExterne>;

class TInfosGenreFichierExterne : public TObject {
  KOL_CLASSE(TInfosGenreFichierExterne, TObject)
  TInfosGenreFichierExterne() = default;

  uint32_t Genre = 0;
  QString RepertoireRacinePrincipal;
  QString SousRepertoireGenre;
  QString SousRepertoireOriginaux;
  TypeOptionsGenreFichierExterne Options;
  // The main root and the kind's sub-folder, made a full path.
  QString RepertoireRacine() const;
};

// Codes of an external-file result; any other code reads as an undetermined error.
enum : uint8_t {
  RFE_Succes = 0,
  RFE_ErreurIndeterminee = 1,
  RFE_FichierInexistant = 2,
  RFE_FichierUtilise = 3,
  RFE_FichierDesynchronise = 4,
  RFE_ErreurCopieFlux = 5,
  RFE_ArticleInexistant = 6,
  RFE_ErreurCreationRepertoires = 7,
  RFE_ErreurRenommage = 8,
  RFE_ErreurSuppression = 9,
};

struct IResultatFichierExterne : virtual IInterface {
  KOL_IID("{5B0C4A71-2E8D-4F36-9C1B-7A4E3D92F6C8}");
  virtual uint8_t CodeResultat() = 0;
  virtual QString Detail() = 0;

protected:
  ~IResultatFichierExterne() = default;
};

class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne {
  KOL_SERIALISABLE(TResultatFichierExterne, TResultat)
  KOL_INTERFACES(TResultat, IResultatFichierExterne)
  explicit TResultatFichierExterne(bool liberationAutomatique = true) : TResultat(liberationAutomatique) {}
  TResultatFichierExterne(uint8_t ACode, const QString& ADetail) : TResultat(true), FCode(ACode), FDetail(ADetail) {}

  // The TResultat form, then the code (one byte), then the detail.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The code's message, then the detail in brackets when there is one.
  QString Message() override;
  bool EstErreur() override { return FCode != RFE_Succes; }
  uint8_t CodeResultat() override { return FCode; }
  QString Detail() override { return FDetail; }

private:
  uint8_t FCode = RFE_Succes;
  QString FDetail;
};

// Raised as EResultat.
[[noreturn]] void LeverResultatFichierExterne(uint8_t ACode, const QString& ADetail = QString());

void InitialiserGestionFichiersExternes();

} // namespace kol

#pragma once
// Exceptions of the network bases, network files and their serialisation. Each carries the result that describes
// the error, so they cross the wire like every serialisable exception.
#include "core/serial/Resultat.h"
#include <cstdint>

namespace kol {

// Holders of an exception or result test for it to know that the server must stop.
struct IArretServeurNecessaire : virtual IInterface {
  KOL_IID("{511D0675-E0BC-4961-9430-12E78C7B8C2E}");

protected:
  ~IArretServeurNecessaire() = default;
};

enum class TypeCauseAbandonLecture : uint8_t {
  PasDErreur = 0,
  DateModifiee = 1,
  FinFormation = 2,
  VersionUlterieure = 3,
  VersionTropAncienne = 4,
  BaseNonConsultable = 5,
  ResterSilencieux = 8,
  ErreurInconnue = 9,
  CommandeSurConversion = 10,
};

KOL_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)
KOL_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
KOL_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet)
KOL_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionNet)

// The cause and the title stay on this side: the wire form is the result's.
class EExceptionAbandonLecture : public EExceptionNet {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EExceptionAbandonLecture, EExceptionNet)
  EExceptionAbandonLecture(TypeCauseAbandonLecture cause, const IPtr<IResultat>& resultat)
      : EExceptionNet(resultat), FCause(cause)
  {}
  TypeCauseAbandonLecture Cause() const { return FCause; }
  const QString& Titre() const { return FTitre; }
  void SetTitre(const QString& titre) { FTitre = titre; }

private:
  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  QString FTitre;
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EExceptionArretServeurNecessaire, EExceptionNet)
  KOL_INTERFACES(EExceptionNet, IArretServeurNecessaire)
};

// Declares the classes, so that they can be read by name from the start.
void InitialiserExceptionsReseau();

} // namespace kol

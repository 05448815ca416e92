#include "core/serial/ExceptionsReseau.h"

namespace kol {

void InitialiserExceptionsReseau()
{
  TVerrouMetaInfo verrou;
  EExceptionNet::DeclarerMetaInfoClasse();
  EExceptionAbandonUtilisateur::DeclarerMetaInfoClasse();
  EExceptionDeserializationNetDonnee::DeclarerMetaInfoClasse();
  EExceptionSerializationNetDonnee::DeclarerMetaInfoClasse();
  EExceptionLectureStream::DeclarerMetaInfoClasse();
  EExceptionLectureFichier::DeclarerMetaInfoClasse();
  EExceptionFormatFichierInconnu::DeclarerMetaInfoClasse();
  EExceptionFichierManquant::DeclarerMetaInfoClasse();
  EExceptionLectureCommandesSurConversion::DeclarerMetaInfoClasse();
  EExceptionAbandonLecture::DeclarerMetaInfoClasse();
  EExceptionEcritureFichier::DeclarerMetaInfoClasse();
  EExceptionEcritureFichierPhysique::DeclarerMetaInfoClasse();
  EExceptionEcritureCommande::DeclarerMetaInfoClasse();
  EExceptionSerialisationArticle::DeclarerMetaInfoClasse();
  EExceptionDeserialisationArticle::DeclarerMetaInfoClasse();
  EExceptionVerrouillageFichier::DeclarerMetaInfoClasse();
  EExceptionControlePostLecture::DeclarerMetaInfoClasse();
  EExceptionArretServeurNecessaire::DeclarerMetaInfoClasse();
}

} // namespace kol

#include "net/base/SerialisateurArticle.h"
#include "core/object/Format.h"
#include "net/base/SerialisateurNumeroArticle.h"
#include <cstring>

namespace kol {

TSerialisateurArticle::TSerialisateurArticle(TXi* ATable, TNetXi* ANetXi)
    : TSerialisateurParametreRaw(int32_t(ATable->Description().Taille)), FTable(ATable), FNetXi(ANetXi)
{}

TNetXi* TSerialisateurArticle::NetXiVerifie(IFormatter* formatter)
{
  if (!FNetXi && FTable && formatter && formatter->GetContexte())
    FNetXi = NetXiDuContexte(formatter, NomReseauTable(FTable));
  if (!FNetXi || !FTable) throw EConvertError(Format(SerialisationParametres_RS_TypeNonDecrit_S, {ClassName()}));
  return FNetXi;
}

void TSerialisateurArticle::EcrireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  NetXiVerifie(formatter)->EcrireEnregistrement(conteneur->FAdresseValeur, formatter);
}

void TSerialisateurArticle::LireValeur(TConteneurParametre* conteneur, IFormatter* formatter, bool)
{
  NetXiVerifie(formatter)->LireEnregistrement(conteneur->FAdresseValeur, formatter);
}

void TSerialisateurArticle::CopierValeur(const void* source, void* destination, bool)
{
  if (source != destination && FTable) FTable->Description().Copier(source, destination);
}

void TSerialisateurArticle::LibererValeur(void* adresse, bool)
{
  if (!FTable) return;
  if (FTable->Description().Finaliser)
    FTable->Description().Finaliser(adresse, true);
  else
    std::memset(adresse, 0, std::size_t(FTable->Description().Taille));
}

void TSerialisateurArticle::InitialiserValeur(void* adresse)
{
  // The container gives zeroed bytes: a record is built there before use.
  if (FTable) FTable->Description().Enregistrement.Construire(adresse);
}

void TSerialisateurArticle::DetruireValeur(void* adresse)
{
  if (FTable && FTable->Description().Enregistrement.Detruire) FTable->Description().Enregistrement.Detruire(adresse);
}

int32_t TSerialisateurArticle::TailleMemoire()
{
  return FTable ? int32_t(FTable->Description().Taille) : 0;
}

void TSerialisateurArticle::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  if (!FNetXi && FTable && formatter->GetContexte()) FNetXi = NetXiDuContexte(formatter, NomReseauTable(FTable));
  TSerialisateurParametreRaw::Serialiser(formatter, format);
  formatter->Write(FNetXi ? FNetXi->Nom() : NomReseauTable(FTable));
}

void TSerialisateurArticle::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreRaw::Deserialiser(formatter, format);
  QString nom;
  if (formatter->Read(nom) < 0) return;
  FNetXi = NetXiDuContexte(formatter, nom);
  FTable = FNetXi->Table();
}

void TSerialisateurArticle::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TSerialisateurParametreRaw::TracerInfoInvocation(formatter, format);
  DecrireElement(formatter, QStringLiteral("NomNetTable"), FNetXi ? FNetXi->Nom() : NomReseauTable(FTable));
}

void InitialiserSerialisateurArticle()
{
  TSerialisateurArticle::DeclarerMetaInfoClasse();
}

} // namespace kol

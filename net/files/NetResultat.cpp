#include "net/files/NetResultat.h"
#include "core/object/Format.h"
#include "net/format/NetDonnee.h"

namespace kol {

KOL_RS(NetResultat_RS_ArticleInexistant, u"Article Inexistant");
KOL_RS(NetResultat_RS_CreationImpossible, u"Cet article existe déjà");
KOL_RS(NetResultat_RS_ModificationImpossible, u"Modification impossible");
KOL_RS(NetResultat_RS_SuppressionImpossible, u"Suppression impossible");
KOL_RS(NetResultat_RS_TraitementSurArticleParDefaut, u"Le traitement n'est pas autorisé sur un article par défaut");

QString TResultatBaseArticleInexistant::Message()
{
  return ChargerChaineRessource(NetResultat_RS_ArticleInexistant);
}

void TResultatBaseInfosIndex::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TResultatBaseOperationTable::Serialiser(formatter, format);
  formatter->Write(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TResultatBaseOperationTable::Deserialiser(formatter, format);
  QString infos;
  if (formatter->Read(infos) >= 0) FInfosIndex = infos;
}

QString TResultatBaseInfosIndex::MessageAvecInfos(const TChaineRessource& ATexte)
{
  QString r = ChargerChaineRessource(ATexte);
  if (AvecInfosIndex())
    r += Format(QStringLiteral(": %s (%s)"), {FInfosIndex, NetXi() ? NetXi()->Nom() : QStringLiteral("???")});
  return r;
}

QString TResultatBaseSuppressionImpossible::Message()
{
  return ChargerChaineRessource(NetResultat_RS_SuppressionImpossible);
}

QString TResultatBaseArticleParDefaut::Message()
{
  return ChargerChaineRessource(NetResultat_RS_TraitementSurArticleParDefaut);
}

void InitialiserNetResultat()
{
  TVerrouMetaInfo verrou;
  TResultatBase::DeclarerMetaInfoClasse();
  TResultatBaseOperationTable::DeclarerMetaInfoClasse();
  TResultatBaseArticleInexistant::DeclarerMetaInfoClasse();
  TResultatBaseInfosIndex::DeclarerMetaInfoClasse();
  TResultatBaseCreationImpossible::DeclarerMetaInfoClasse();
  TResultatBaseModificationImpossible::DeclarerMetaInfoClasse();
  TResultatBaseSuppressionImpossible::DeclarerMetaInfoClasse();
  TResultatBaseArticleParDefaut::DeclarerMetaInfoClasse();
}

} // namespace kol

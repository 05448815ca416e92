#include "net/base/NetXiTrans.h"
#include "core/serial/Serialisable.h"
#include "core/object/Format.h"
#include "core/xi/BaseXi.h"
#include "net/base/ArticleNetXiSerialise.h"
#include <QtEndian>

namespace kol {

KOL_RS(NetXiMonoFichier_RS_ErreurLectureEntete_S, u"%s : Erreur lecture entête");
KOL_RS(NetXiMonoFichier_RS_ErreurEcritureEntete_S, u"%s : Erreur écriture entête");

void TNetXiTrans::AppliquerCommande(TObject* commande, IPtr<IResultat>& resultat)
{
  resultat.reset();
  try {
    auto* article = dynamic_cast<TCommandeModificationArticle*>(commande);
    if (!article) throw EInvalidCast(Serialisable_RS_TranstypageIncorrect);
    const uint32_t ident = article->GetIdent();
    const TypeNetCommande genre = article->GetGenre();
    TConteneurParametre* conteneur = article->GetConteneur();
    TraiterCommande(conteneur, genre, resultat, ident);
  } catch (const Exception& e) {
    resultat = NouvelleErreur(e.Message());
  }
}

namespace {
TypeOperation OperationAvant(TypeNetCommande g)
{
  switch (g) {
  case TypeNetCommande::C: return TypeOperation::cNotifAvantCreation;
  case TypeNetCommande::M: return TypeOperation::cNotifAvantModification;
  default: return TypeOperation::cNotifAvantSuppression;
  }
}
TypeOperation OperationApres(TypeNetCommande g)
{
  switch (g) {
  case TypeNetCommande::C: return TypeOperation::cNotifApresCreation;
  case TypeNetCommande::M: return TypeOperation::cNotifApresModification;
  default: return TypeOperation::cNotifApresSuppression;
  }
}
} // namespace

void TNetXiTrans::AvantChangement(TypeNetCommande AGenre, uint32_t ANumero, const void* AEnregistrement)
{
  if (Base() && Table())
    Base()->Publisher()->NotifierTable(Table(), OperationAvant(AGenre), const_cast<void*>(AEnregistrement), ANumero);
  TNetXi::AvantChangement(AGenre, ANumero, AEnregistrement);
}

void TNetXiTrans::ApresChangement(TypeNetCommande AGenre, uint32_t ANumero)
{
  TNetXi::ApresChangement(AGenre, ANumero);
  if (Base() && Table())
    Base()->Publisher()->NotifierTable(Table(), OperationApres(AGenre), nullptr,
                                       AGenre == TypeNetCommande::S ? 0 : ANumero);
}

void TNetXiMonoFichier::LireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur)
{
  erreur.reset();
  uchar entete[8] = {};
  if (formatter->Read(static_cast<void*>(entete), 8) < 0)
    throw EExceptionLectureStream(NouvelleErreur(Format(NetXiMonoFichier_RS_ErreurLectureEntete_S, {Nom()})));
  if (Table()) Table()->FixerCompteurIdent(qFromLittleEndian<uint32_t>(entete));
  SetCompte(qFromLittleEndian<uint32_t>(entete + 4));
}

void TNetXiMonoFichier::EcrireEnteteDonnee(IFormatter* formatter, IPtr<IResultat>& erreur)
{
  erreur.reset();
  uchar entete[8];
  qToLittleEndian<uint32_t>(Table() ? Table()->CompteurIdent() : 0u, entete);
  qToLittleEndian<uint32_t>(Compte(), entete + 4);
  if (formatter->Write(static_cast<const void*>(entete), 8) < 0)
    throw EExceptionEcritureFichier(NouvelleErreur(Format(NetXiMonoFichier_RS_ErreurEcritureEntete_S, {Nom()})));
}

} // namespace kol

#include "net/format/CommandesComposites.h"
#include <QIODevice>

namespace kol {

TCommandeReseauComposee::TCommandeReseauComposee(bool liberationAutomatique) : TCommandeReseau(liberationAutomatique) {}

TCommandeReseauComposee::TCommandeReseauComposee(bool AAttendReponse, IInterlocuteur* AContexte)
    : TCommandeReseau(AContexte)
{
  SetAttendReponseParDefaut(AAttendReponse);
}

TCommandeReseauComposee::~TCommandeReseauComposee() = default;

void TCommandeReseauComposee::AjouterCommande(TCommandeReseau* ACommande)
{
  if (ACommande) FCommandes.emplace_back(ACommande);
}

void TCommandeReseauComposee::Traiter(IPtr<IResultat>& resultat)
{
  IPtr<IErreur> erreur;
  for (const auto& c : FCommandes) {
    IPtr<IResultat> r;
    c->Executer(TComportementLocal::Classe(), 0, r);
    if (!r || !r->EstErreur()) continue;
    if (!erreur) erreur = IPtr<IErreur>(Nouveau<TErreur>(QString()));
    erreur->AjouterSousResultat(r.identite());
  }
  resultat = erreur;
}

void TCommandeReseauComposee::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(int32_t(FCommandes.size()));
  for (const auto& c : FCommandes) formatter->EcrireObjet(static_cast<TObject*>(c.get()), format);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  FCommandes.clear();
  int32_t n = 0;
  if (formatter->Read(n) < 0 || n <= 0) return;
  // Every command takes at least its name's size word. Nesting is bounded by the formatter.
  QIODevice* flux = formatter->Flux();
  if (n > cNombreMaximal || (flux && n > flux->bytesAvailable() / 4)) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  FCommandes.reserve(size_t(n));
  for (int32_t i = 0; i < n; ++i) {
    // Only commands are made from the names read.
    Possede<TObject> o(formatter->LireObjet(format, TCommandeReseau::Classe()));
    auto* c = dynamic_cast<TCommandeReseau*>(o.get());
    if (!c) continue;
    o.release();
    FCommandes.emplace_back(c);
  }
}

void InitialiserCommandesComposites()
{
  TVerrouMetaInfo verrou;
  TCommandeReseauComposee::DeclarerMetaInfoClasse();
  TNotificationsReseau::DeclarerMetaInfoClasse();
}

} // namespace kol

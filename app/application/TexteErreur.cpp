#include "app/application/TexteErreur.h"

namespace kol {

void TexteErreur(const IPtr<IErreur>& AErreur, bool AAvecTitres, const QString& ASeparateur, QString& ATexte)
{
  ATexte.clear();
  if (!AErreur) return;
  ATexte = AErreur->Message();
  for (const IPtr<IResultat>& r : AErreur->SousResultats()) {
    ATexte += ASeparateur;
    if (AAvecTitres)
      if (const IPtr<IResultatAvecTitre> t = Supports<IResultatAvecTitre>(r))
        ATexte += t->Titre() + QStringLiteral("\r\n");
    ATexte += r->Message();
  }
}

} // namespace kol

#include "data/parameters/ParametresMonoposte.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t { ProprieteMotDePasse1 = 0, ProprieteMotDePasse2 = 1 };

TypeOptionsMonoposte Options(bool sept, bool huitieme, bool final)
{
  TypeOptionsMonoposte o;
  o.Indicateurs.fill(sept);
  o.Indicateurs[7] = huitieme;
  o.Entier2 = 1;
  o.IndicateurFinal = final;
  return o;
}

} // namespace

TParametresMonoposte::TParametresMonoposte() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresMonoposte::InitialiserValeursParDefaut()
{
  FIndicateurMonoposte = false;
  FMotsDePasse.fill(EcrireMotDePasseCrypte(QString()));
  FOptions[0] = Options(true, false, true);
  FOptions[1] = Options(false, false, false);
  FOptions[2] = Options(true, true, true);
  FFonctions[0].fill(false);
  for (std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 24}) FFonctions[0][i] = true;
  FFonctions[1].fill(false);
  FValeurMonoposte = 0;
}

const TypeMotDePasseCrypte* TParametresMonoposte::MotDePasse(int32_t numero) const
{
  return numero == 1 || numero == 2 ? &FMotsDePasse[std::size_t(numero - 1)] : nullptr;
}

void TParametresMonoposte::ModifierMotDePasse(const TypeMotDePasseCrypte& bloc, int32_t numero)
{
  if (numero != 1 && numero != 2) return;
  // the bytes, not the passwords they hold: a new head is a change
  if (!Changer(*this, FMotsDePasse[std::size_t(numero - 1)].FValeurCryptee, bloc.FValeurCryptee)) return;
  Envoyer(*this, numero == 1 ? ProprieteMotDePasse1 : ProprieteMotDePasse2,
          {ChaineNonTracee(QString(), MotDePasseCrypteEnHexa(bloc))});
}

const TypeOptionsMonoposte* TParametresMonoposte::OptionsMonoposte(int32_t position) const
{
  return position == 0 || position == 1 ? &FOptions[std::size_t(position)] : nullptr;
}

const TypeFonctionsMonoposte* TParametresMonoposte::FonctionsMonoposte(int32_t position) const
{
  return position == 0 || position == 1 ? &FFonctions[std::size_t(position)] : nullptr;
}

void TParametresMonoposte::ModifierOptionsMonoposte(int32_t position, const TypeOptionsMonoposte& options)
{
  if (position == 0 || position == 1) Changer(*this, FOptions[std::size_t(position)], options);
}

void TParametresMonoposte::ModifierFonctionsMonoposte(int32_t position, const TypeFonctionsMonoposte& fonctions)
{
  if (position == 0 || position == 1) Changer(*this, FFonctions[std::size_t(position)], fonctions);
}

void TParametresMonoposte::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  if (code == ProprieteMotDePasse1 || code == ProprieteMotDePasse2) return;
  TLectureModification(*this, code, parametres).ProprieteInconnue();
}

} // namespace kol

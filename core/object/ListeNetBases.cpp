#include "core/object/ListeNetBases.h"
#include "core/object/Singleton.h"
#include <algorithm>

namespace kol {

namespace {
int32_t NumeroBaseCourante = 0;
std::vector<int32_t> PileNumerosBaseCourante;
} // namespace

// ---- TAccesNetBases ----

void TAccesNetBases::LierBase(TObject*, TObject*) {}
bool TAccesNetBases::EstChargee(TObject*)
{
  return false;
}
bool TAccesNetBases::EstModifiee(TObject*)
{
  return false;
}
QString TAccesNetBases::NomFichier(TObject*)
{
  return {};
}
QString TAccesNetBases::NomAffichage(TObject*)
{
  return {};
}
QString TAccesNetBases::Repertoire(TObject*)
{
  return {};
}

// ---- TListeNetBases ----

TListeNetBases::TListeNetBases() : FAcces(std::make_unique<TAccesNetBases>()) {}

TListeNetBases::~TListeNetBases()
{
  Vider();
}

void TListeNetBases::SetAcces(std::unique_ptr<TAccesNetBases> AAcces)
{
  FAcces = AAcces ? std::move(AAcces) : std::make_unique<TAccesNetBases>();
}

TObject* TListeNetBases::GetNetBase(int32_t ANumero)
{
  return GetNetBase(ANumero, FInstanciateurBase.get());
}

TObject* TListeNetBases::GetNetBase(int32_t ANumero, IInstanciateurBase* AInstanciateur)
{
  if (ANumero < 0) return nullptr;
  if (size_t(ANumero) >= FCouples.size()) FCouples.resize(size_t(ANumero) + 1);
  if (!FCouples[size_t(ANumero)].NetBase && AInstanciateur) {
    Possede<TObject> base, netBase;
    AInstanciateur->Instancier(ANumero, base, netBase);
    // the instanciator may have looked at the list meanwhile
    TEntree& e = FCouples[size_t(ANumero)];
    e.BaseXi = std::move(base);
    e.NetBase = std::move(netBase);
    FAcces->LierBase(e.NetBase.get(), e.BaseXi.get());
    if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(ANumero, e.BaseXi.get());
    if (FPublisher)
      FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation,
                                              {e.NetBase.get(), e.BaseXi.get()});
  }
  return FCouples[size_t(ANumero)].NetBase.get();
}

TObject* TListeNetBases::GetBaseXi(int32_t ANumero) const
{
  return ANumero >= 0 && size_t(ANumero) < FCouples.size() ? FCouples[size_t(ANumero)].BaseXi.get() : nullptr;
}

TObject* TListeNetBases::GetNetBasePubliee() const
{
  return FInstanciateurBase ? FInstanciateurBase->GetNetBasePubliee() : nullptr;
}

void TListeNetBases::AssignerNetBase(int32_t ANumero, TObject* ANetBase)
{
  Possede<TObject> nouvelle(ANetBase);
  if (ANumero < 0) return;
  FreeNetBase(ANumero);
  if (!nouvelle) return;
  if (size_t(ANumero) >= FCouples.size()) FCouples.resize(size_t(ANumero) + 1);
  FCouples[size_t(ANumero)].NetBase = std::move(nouvelle);
}

TObject* TListeNetBases::NetBaseNumero(int32_t ANumero) const
{
  return ANumero >= 0 && size_t(ANumero) < FCouples.size() ? FCouples[size_t(ANumero)].NetBase.get() : nullptr;
}

bool TListeNetBases::NetBaseAssignee(int32_t ANumero) const
{
  return NetBaseNumero(ANumero) != nullptr;
}

bool TListeNetBases::NetBaseChargee(int32_t ANumero) const
{
  TObject* n = NetBaseNumero(ANumero);
  return n && FAcces->EstChargee(n);
}

bool TListeNetBases::NetBaseModifiee(int32_t ANumero) const
{
  TObject* n = NetBaseNumero(ANumero);
  return n && FAcces->EstModifiee(n);
}

TObject* TListeNetBases::NetBaseChargeeOuNul(int32_t ANumero) const
{
  TObject* n = NetBaseNumero(ANumero);
  return n && FAcces->EstChargee(n) ? n : nullptr;
}

QString TListeNetBases::NomFichierNetBase(int32_t ANumero) const
{
  TObject* n = NetBaseChargeeOuNul(ANumero);
  return n ? FAcces->NomFichier(n) : QString();
}

QString TListeNetBases::NomAffichageNetBase(int32_t ANumero) const
{
  TObject* n = NetBaseChargeeOuNul(ANumero);
  return n ? FAcces->NomAffichage(n) : QString();
}

QString TListeNetBases::RepertoireNetBase(int32_t ANumero) const
{
  TObject* n = NetBaseChargeeOuNul(ANumero);
  return n ? FAcces->Repertoire(n) : QString();
}

void TListeNetBases::FreeNetBase(int32_t ANumero)
{
  if (!NetBaseAssignee(ANumero)) return;
  TEntree& e = FCouples[size_t(ANumero)];
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(ANumero, nullptr);
  if (FPublisher)
    FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_Suppression, {e.NetBase.get(), e.BaseXi.get()});
  // Taken out first: a base being freed may look at the list.
  TEntree sortante = std::move(FCouples[size_t(ANumero)]);
  FAcces->LierBase(sortante.NetBase.get(), nullptr);
  sortante.NetBase.reset();
  sortante.BaseXi.reset();
}

int32_t TListeNetBases::RangNetBase(const TObject* ANetBase) const
{
  if (!ANetBase) return -1;
  for (size_t i = 0; i < FCouples.size(); ++i)
    if (FCouples[i].NetBase.get() == ANetBase) return int32_t(i);
  return -1;
}

int32_t TListeNetBases::Nombre() const
{
  return int32_t(std::count_if(FCouples.begin(), FCouples.end(), [](const TEntree& e) { return bool(e.NetBase); }));
}

int32_t TListeNetBases::RangLibre() const
{
  for (size_t i = 0; i < FCouples.size(); ++i)
    if (!FCouples[i].NetBase) return int32_t(i);
  return int32_t(FCouples.size());
}

void TListeNetBases::Vider()
{
  for (size_t i = 0; i < FCouples.size(); ++i) {
    TEntree sortante = std::move(FCouples[i]);
    sortante.NetBase.reset();
    sortante.BaseXi.reset();
  }
  FCouples.clear();
}

TListeNetBases* TSingletonListeNetBases::GetListeNetBases()
{
  return &TSingleton<TListeNetBases>::Instance();
}

// ---- shortcuts ----

namespace listenetbases {

TListeNetBases* ListeNetBases()
{
  return TSingletonListeNetBases::GetListeNetBases();
}
TObject* NetBaseNumero(int32_t ANumero)
{
  return ListeNetBases()->GetNetBase(ANumero);
}
TObject* NetBaseCourante()
{
  return NetBaseNumero(GetNumeroBaseCourante());
}
TObject* BaseXiCourante()
{
  return ListeNetBases()->GetBaseXi(GetNumeroBaseCourante());
}
TObject* BaseXiNumero(int32_t ANumero)
{
  return ListeNetBases()->GetBaseXi(ANumero);
}
void LibererNetBase(int32_t ANumero)
{
  ListeNetBases()->FreeNetBase(ANumero);
}
bool EstNetBaseAssignee(int32_t ANumero)
{
  return ListeNetBases()->NetBaseAssignee(ANumero);
}
bool EstNetBaseChargee(int32_t ANumero)
{
  return ListeNetBases()->NetBaseChargee(ANumero);
}
bool EstNetBaseModifiee(int32_t ANumero)
{
  return ListeNetBases()->NetBaseModifiee(ANumero);
}
QString NomFichierNetBaseNumero(int32_t ANumero)
{
  return ListeNetBases()->NomFichierNetBase(ANumero);
}
QString NomAffichageNetBaseNumero(int32_t ANumero)
{
  return ListeNetBases()->NomAffichageNetBase(ANumero);
}
QString RepertoireNetBaseNumero(int32_t ANumero)
{
  return ListeNetBases()->RepertoireNetBase(ANumero);
}
int32_t RangLibreNetBase()
{
  return ListeNetBases()->RangLibre();
}

} // namespace listenetbases

// ---- current base number ----

void SetNumeroBaseCourante(int32_t ANumero)
{
  NumeroBaseCourante = ANumero;
}

int32_t GetNumeroBaseCourante()
{
  return NumeroBaseCourante;
}

void EmpilerNumeroBaseCourante()
{
  PileNumerosBaseCourante.push_back(NumeroBaseCourante);
}

void DepilerNumeroBaseCourante()
{
  if (PileNumerosBaseCourante.empty()) return;
  NumeroBaseCourante = PileNumerosBaseCourante.back();
  PileNumerosBaseCourante.pop_back();
}

} // namespace kol

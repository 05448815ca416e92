#include "core/object/MetaInfo.h"
#include "core/object/SectionCritiqueDifferee.h"
#include "core/object/Singleton.h"
#include "core/object/Sources.h"
#include <QHash>
#include <memory>
#include <vector>

namespace kol {

namespace {

// Per character, one to one (the system's case mapping).
QString Majuscules(const QString& s)
{
  QString r(s);
  for (QChar& c : r) c = c.toUpper();
  return r;
}

} // namespace

TMetaInfo::TMetaInfo(const TGUID& guid, bool guidDefini, const QString& nom)
    : TObjetInterfacableExtensible(true), FGuid(guid), FGuidDefini(guidDefini), FNom(nom)
{}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse()
{
  return TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
}

TMetaInfoClasse::TMetaInfoClasse(const QString& nom, const IPtr<IMetaInfoClasse>& parent, TClasse classe)
    : TMetaInfo(TGUID(), false, nom), FClasse(classe), FParent(parent)
{}

class TListeMetaInfo {
public:
  IPtr<IMetaInfo> GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& alias)
  {
    if (auto it = FAssocGuidInterface.constFind(guid); it != FAssocGuidInterface.constEnd()) return *it;
    IPtr<IMetaInfo> mi(static_cast<IMetaInfo*>(Nouveau<TMetaInfo>(guid, true, nom)));
    FAssocGuidInterface.insert(guid, mi);
    ListePourNom(nom).push_back(mi);
    for (const QString& a : alias) ListePourNom(a).push_back(mi);
    return mi;
  }

  IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClasse classe)
  {
    if (!classe) return {};
    const QString nom = Majuscules(classe->NomClasse());
    for (const IPtr<IMetaInfo>& mi : ListePourNom(nom))
      if (auto mc = Supports<IMetaInfoClasse>(mi); mc && mc->GetClasse() == classe) return mc;
    IPtr<IMetaInfoClasse> parent = GetMetaInfoClasse(classe->Parent);
    IPtr<IMetaInfoClasse> mc(static_cast<IMetaInfoClasse*>(Nouveau<TMetaInfoClasse>(nom, parent, classe)));
    ListePourNom(nom).push_back(IPtr<IMetaInfo>(mc));
    return mc;
  }

  IPtr<IMetaInfo> GetMetaInfoParNom(const QString& nom)
  {
    const auto& l = ListePourNom(nom);
    return l.size() == 1 ? l.front() : IPtr<IMetaInfo>();
  }

  TGUID GetGuidMetaInfo(IMetaInfo* mi)
  {
    IPtr<ICacheGuid> cache = Supports<ICacheGuid>(mi);
    if (!cache) return TGUID();
    if (cache->GetGuidDefini()) return cache->GetGuid();
    TGUID g;
    do g = NouveauGuid();
    while (FAssocGuidInterface.contains(g));
    FAssocGuidInterface.insert(g, IPtr<IMetaInfo>(mi));
    cache->SetGuid(g);
    cache->SetGuidDefini(true);
    return g;
  }

private:
  std::vector<IPtr<IMetaInfo>>& ListePourNom(const QString& nom)
  {
    auto& l = FAssocStringInterface[Majuscules(nom)];
    if (!l) l = std::make_unique<std::vector<IPtr<IMetaInfo>>>();
    return *l;
  }

  QHash<QString, std::shared_ptr<std::vector<IPtr<IMetaInfo>>>> FAssocStringInterface;
  QHash<TGUID, IPtr<IMetaInfo>> FAssocGuidInterface;
};

namespace {

TListeMetaInfo* s_liste = nullptr;

// Made by its first user from any thread, before any set-up; the holder is never destroyed, since statics freed at
// exit may still use the registry: Liberer and the last Sortir end the section itself.
union TSectionMetaInfo {
  constexpr TSectionMetaInfo() : Section() {}
  ~TSectionMetaInfo() {}
  SectionCritiqueDifferee Section;
};
constinit TSectionMetaInfo s_section;

} // namespace

TListeMetaInfo& TSingletonMetaInfo::Liste()
{
  if (!s_liste) {
    s_liste = new TListeMetaInfo();
    RecenserFinalisable(&TSingletonMetaInfo::Finaliser);
  }
  return *s_liste;
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& alias)
{
  return Liste().GetMetaInfo(guid, nom, alias);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClasse classe)
{
  return Liste().GetMetaInfoClasse(classe);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const QString& nom)
{
  return Liste().GetMetaInfoParNom(nom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo)
{
  return Liste().GetGuidMetaInfo(metaInfo);
}

void TSingletonMetaInfo::EntrerSectionCritique()
{
  s_section.Section.Entrer();
}

void TSingletonMetaInfo::SortirSectionCritique()
{
  s_section.Section.Sortir();
}

void TSingletonMetaInfo::FinaliserSectionCritique()
{
  s_section.Section.Liberer();
}

void TSingletonMetaInfo::Finaliser()
{
  {
    TVerrouMetaInfo verrou;
    TListeMetaInfo* l = s_liste;
    s_liste = nullptr;
    delete l;
  }
  FinaliserSectionCritique();
}

} // namespace kol

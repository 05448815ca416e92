#pragma once
// Type meta-information: one process-wide registry giving every exchanged type (primitive, record, class, command)
// an identity object with a name, a GUID and, for classes, the class and its parent's meta-information.
#include "core/object/Objet.h"
#include "core/object/Singleton.h"
#include <QString>
#include <QStringList>

namespace kol {

struct IMetaInfoClasse;

struct IMetaInfo : virtual IInterfaceExtensible {
  KOL_IID("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual QString GetNom() = 0;

protected:
  ~IMetaInfo() = default;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  KOL_IID("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual TClasse GetClasse() = 0;
  virtual IPtr<IMetaInfoClasse> GetParent() = 0; // empty for the root class

protected:
  ~IMetaInfoClasse() = default;
};

struct ICacheGuid : virtual IInterface {
  KOL_IID("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& guid) = 0;
  virtual bool GetGuidDefini() = 0;
  virtual void SetGuidDefini(bool defini) = 0;

protected:
  ~ICacheGuid() = default;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  KOL_IID("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;

protected:
  ~IAvecMetaInfoClasse() = default;
};

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  KOL_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  KOL_INTERFACES(TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)
  TMetaInfo(const TGUID& guid, bool guidDefini, const QString& nom);
  explicit TMetaInfo(bool liberationAutomatique = true) : TObjetInterfacableExtensible(liberationAutomatique) {}

  QString GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& guid) override { FGuid = guid; }
  bool GetGuidDefini() override { return FGuidDefini; }
  void SetGuidDefini(bool defini) override { FGuidDefini = defini; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override; // of the meta-information's own class

private:
  TGUID FGuid;
  bool FGuidDefini = false;
  QString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  KOL_CLASSE(TMetaInfoClasse, TMetaInfo)
  KOL_INTERFACES(TMetaInfo, IMetaInfoClasse)
  TMetaInfoClasse(const QString& nom, const IPtr<IMetaInfoClasse>& parent, TClasse classe);
  explicit TMetaInfoClasse(bool liberationAutomatique = true) : TMetaInfo(liberationAutomatique) {}

  TClasse GetClasse() override { return FClasse; }
  IPtr<IMetaInfoClasse> GetParent() override { return FParent; }

private:
  TClasse FClasse = nullptr;
  IPtr<IMetaInfoClasse> FParent;
};

class TListeMetaInfo;

// The registry. Its operations take no lock: callers that may run on several threads bracket each use (lookup and
// use of the result) with EntrerSectionCritique / SortirSectionCritique, or hold a TVerrouMetaInfo.
class TSingletonMetaInfo : public TClasseFinalisable {
public:
  // The meta-information registered under the GUID, created with the name and aliases on the first call.
  static IPtr<IMetaInfo> GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& alias = {});
  // The meta-information of a class, created with its ancestors' on first use; empty for an empty class.
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClasse classe);
  // The single meta-information registered under the name or alias (case ignored); empty when none or several.
  static IPtr<IMetaInfo> GetMetaInfoParNom(const QString& nom);
  // The meta-information's GUID, assigned and registered on first request.
  static TGUID GetGuidMetaInfo(IMetaInfo* metaInfo);
  static TGUID GetGuidMetaInfo(const IPtr<IMetaInfo>& metaInfo) { return GetGuidMetaInfo(metaInfo.get()); }

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();

  // Frees the registry (program end, through the finalised singletons).
  static void Finaliser();

private:
  static TListeMetaInfo& Liste();
};

// Holds the registry's critical section for a scope.
class TVerrouMetaInfo {
public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

} // namespace kol

#pragma once
// Network orders: serialisable objects that one party builds and another processes, whose result may travel back.
// Parameter 0 is the processing result, the others are the request. Where an order is processed is decided by a
// processing behaviour: in place, sent and waited for, or sent without waiting.
#include "core/serial/FSModeReponse.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/Interlocuteur.h"
#include "core/serial/Resultat.h"
#include "core/serial/Serialisable.h"

namespace kol {

KOL_RS_DECLARER(OrdreReseau_RS_MecanismeObsolete);
KOL_RS_DECLARER(OrdreReseau_RS_ComportementNonImplemente_S);
KOL_RS_DECLARER(OrdreReseau_RS_PasUnOrdreReseau_S);

class TOrdreReseau;

struct IComportementCS : virtual IInterface {
  KOL_IID("{031A1462-D7F3-4FF9-9566-1D3F30E4EDA5}");

protected:
  ~IComportementCS() = default;
};
struct IComportementSynchrone : virtual IComportementCS {
  KOL_IID("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}");
  virtual void EnvoyerSynchrone(TOrdreReseau* ordre, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat) = 0;

protected:
  ~IComportementSynchrone() = default;
};
struct IComportementAsynchrone : virtual IComportementCS {
  KOL_IID("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}");
  virtual void EnvoyerAsynchrone(TOrdreReseau* ordre, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat) = 0;

protected:
  ~IComportementAsynchrone() = default;
};
struct IComportementLocal : virtual IComportementCS {
  KOL_IID("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}");
  virtual void TraiterLocalement(IPtr<IResultat>& resultat) = 0;

protected:
  ~IComportementLocal() = default;
};

// A processing behaviour, used as a class only: one stateless instance per behaviour.
class TComportementCS {
public:
  virtual ~TComportementCS() = default;
  virtual void Traiter(TObject* ordre, IInterface* interlocuteur, IPtr<IResultat>& resultat,
                       uint32_t autorisationsSpeciales) const = 0;
  virtual const char* NomClasse() const = 0;

protected:
  // Obsolete mechanism when the order itself offers the behaviour's interface, else "not implemented".
  IPtr<IResultat> ErreurComportement(bool ordreOffreLeComportement) const;
};

class TOrdreReseau : public TSerializable,
                     public virtual IComportementLocal,
                     public virtual IFSModeReponse,
                     public virtual IFSModeRequete {
  KOL_SERIALISABLE(TOrdreReseau, TSerializable)
  KOL_INTERFACES(TSerializable, IComportementCS, IComportementLocal, IFSModeReponse, IFSModeRequete)
  // CreateOrdre: the virtual constructor the instanciators call.
  explicit TOrdreReseau(bool liberationAutomatique = false);
  // Create (interlocutor): an order owned by its creator.
  explicit TOrdreReseau(IInterlocuteur* interlocuteur);
  explicit TOrdreReseau(std::nullptr_t) : TOrdreReseau(static_cast<IInterlocuteur*>(nullptr)) {}
  ~TOrdreReseau() override;

  static const TProprietesPubliees& ProprietesPubliees();
  // Only under IInstanciateur, with a TInstanciateurOrdreReseau.
  template <class C>
  static void DeclarerInstanciateurs(IInterfaceExtensible* metaInfo)
  {
    DeclarerInstanciateurOrdre(C::Classe(), metaInfo);
  }

  // The order's own processing.
  virtual void Traiter(IPtr<IResultat>& resultat) = 0;
  // The format may be replaced for that position (it holds the caller's on entry).
  virtual bool EstParametreRequete(int position, TypeClasseFormatSerialisation& format);
  virtual bool EstParametreReponse(int position, TypeClasseFormatSerialisation& format);
  // The Boolean AttendReponse, then the request parameters.
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The answer parameters (the result alone here).
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  virtual void AvantTraitement() {}
  virtual void ApresTraitement() {}
  // None for the interlocutor's default behaviour; AttendReponse is restored on every way out.
  void Executer(TypeClasseComportementCS comportement, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat);
  // An answer arriving for an order sent without waiting.
  virtual void TraiterReponse(IPtr<IResultat>& resultat) { resultat.reset(); }
  // AvantTraitement, Traiter, ResultatTraiter := the result, ApresTraitement.
  void TraiterLocalement(IPtr<IResultat>& resultat) override;

  IPtr<IResultat> GetResultatTraiter();
  void SetResultatTraiter(IResultat* resultat);
  IInterlocuteur* Interlocuteur() const { return FInterlocuteur.get(); }
  void SetInterlocuteur(IInterlocuteur* interlocuteur) { FInterlocuteur = IPtr<IInterlocuteur>(interlocuteur); }
  int32_t IdentConnexionEmetteur() const { return FIdentConnexionEmetteur; }
  void SetIdentConnexionEmetteur(int32_t ident) { FIdentConnexionEmetteur = ident; }
  bool AttendReponseParDefaut() const { return FAttendReponseParDefaut; }
  bool AttendReponse() const { return FAttendReponse; }
  void SetAttendReponse(bool v) { FAttendReponse = v; }

protected:
  static void DeclarerInstanciateurOrdre(TClasse classe, IInterfaceExtensible* metaInfo);
  void SetAttendReponseParDefaut(bool v) { FAttendReponseParDefaut = v; }

private:
  void SerialiserParametres(IFormatter* formatter, TypeClasseFormatSerialisation format, bool requete);
  void DeserialiserParametres(IFormatter* formatter, TypeClasseFormatSerialisation format, bool requete);

  IPtr<IInterlocuteur> FInterlocuteur;
  int32_t FIdentConnexionEmetteur = 0;
  bool FAttendReponseParDefaut = true;
  bool FAttendReponse = false;
};

class TInstanciateurOrdreReseau : public TCustomInstanciateur {
  KOL_CLASSE(TInstanciateurOrdreReseau, TCustomInstanciateur)
  explicit TInstanciateurOrdreReseau(TClasse classe) : TCustomInstanciateur(classe, true) {}
  // CreateOrdre (false) of the kept class.
  TObject* Instancier() override;
};

// The order processes itself.
class TComportementLocal : public TComportementCS {
public:
  static TypeClasseComportementCS Classe();
  void Traiter(TObject* ordre, IInterface* interlocuteur, IPtr<IResultat>& resultat,
               uint32_t autorisationsSpeciales) const override;
  const char* NomClasse() const override { return "TComportementLocal"; }
};

// The interlocutor sends the order and waits for the answer.
class TComportementSynchrone : public TComportementCS {
public:
  static TypeClasseComportementCS Classe();
  void Traiter(TObject* ordre, IInterface* interlocuteur, IPtr<IResultat>& resultat,
               uint32_t autorisationsSpeciales) const override;
  const char* NomClasse() const override { return "TComportementSynchrone"; }
};

// The interlocutor sends the order without waiting.
class TComportementAsynchrone : public TComportementCS {
public:
  static TypeClasseComportementCS Classe();
  void Traiter(TObject* ordre, IInterface* interlocuteur, IPtr<IResultat>& resultat,
               uint32_t autorisationsSpeciales) const override;
  const char* NomClasse() const override { return "TComportementAsynchrone"; }
};

// An order that expects no answer.
class TCommandeReseau : public TOrdreReseau {
  KOL_SERIALISABLE(TCommandeReseau, TOrdreReseau)
  explicit TCommandeReseau(bool liberationAutomatique = false) : TOrdreReseau(liberationAutomatique) {}
  explicit TCommandeReseau(IInterlocuteur* interlocuteur);
  explicit TCommandeReseau(std::nullptr_t) : TCommandeReseau(static_cast<IInterlocuteur*>(nullptr)) {}
};

// Random words of a chosen size, to test a connection.
class TCommandeTestConnexion : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeTestConnexion, TCommandeReseau)
  explicit TCommandeTestConnexion(bool liberationAutomatique = false);
  explicit TCommandeTestConnexion(IInterlocuteur* interlocuteur);
  explicit TCommandeTestConnexion(std::nullptr_t) : TCommandeTestConnexion(static_cast<IInterlocuteur*>(nullptr)) {}

  void Traiter(IPtr<IResultat>& resultat) override { resultat.reset(); }
  // The base request, the word count, then the words; read words are dropped.
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // Bytes div 4 words.
  void SetTaille(int32_t octets) { FNombreMots = octets / 4; }

  TDateTime DateCreation() const { return FDateCreation; }
  int32_t NombreMots() const { return FNombreMots; }

private:
  TDateTime FDateCreation;
  int32_t FNombreMots = 0;
};

enum class TypeGenreProcess : uint8_t {
  GP_Inconnu,
  GP_Controleur,
  GP_Serveur,
  GP_Client,
  GP_ServeurHttp,
  GP_Relais,
  GP_ServiceWeb
};
QString TexteGenreProcess(TypeGenreProcess genre);

enum class TypeActionExclusive : uint8_t { AE_ChangementManuelMode, AE_ChangementConnexion };
QString TexteActionExclusive(TypeActionExclusive action);

// Declares the order classes, so that received orders are made by name.
void InitialiserOrdreReseau();

} // namespace kol

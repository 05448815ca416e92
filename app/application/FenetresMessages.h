#pragma once
// The message and waiting windows of the visual kit, headless until it exists: each records what it would show
// and writes it on the error output.
#include "core/object/Objet.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kol {

// Icons of the message window.
inline constexpr int32_t IconeAvertissement = 0;
inline constexpr int32_t IconeErreur = 3;

enum class TypeFenetreAffichee : uint8_t { Message, Patience };

struct TFenetreAffichee {
  TypeFenetreAffichee Genre = TypeFenetreAffichee::Message;
  int32_t Icone = 0;
  QString Legende; // the caption of a waiting window
  QString Titre;
  QString Texte;
  QString Bouton; // the caption of a waiting window's button
};

// What was shown, oldest first.
const std::vector<TFenetreAffichee>& FenetresAffichees();
void ViderFenetresAffichees();

// The modal message window; answers the button chosen (OK headless).
int32_t AfficherFenetreMessage(const QString& AMessage, const QString& ATitre, int32_t AIcone);

// A waiting window: text lines and a button; shown when it is held, then closed by the user.
class TFichePatience {
public:
  TFichePatience(const QString& ALegende, const QString& ATitre);
  void AjouterTexte(const QString& ATexte) { FTexte += ATexte; }
  void SetBouton(const QString& ALegende) { FBouton = ALegende; }
  // Shows the window and processes events until the user closes it (at once headless).
  void AttendreFermeture();

private:
  QString FLegende, FTitre, FTexte, FBouton;
};

// The text-translation editor of the screens; nothing to edit without them.
struct IMonsieurFiche : virtual IInterface {
  KOL_IID("{9B7E2D14-0C5A-4F38-A1D6-3E8F7B2C5A41}");

protected:
  ~IMonsieurFiche() = default;
};

class TMonsieurFiche : public TObjetInterfacable, public virtual IMonsieurFiche {
  KOL_CLASSE(TMonsieurFiche, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IMonsieurFiche)
  explicit TMonsieurFiche(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
};

} // namespace kol

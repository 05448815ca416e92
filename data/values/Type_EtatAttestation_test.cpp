#include "data/values/Type_EtatAttestation.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeEtatAttestation;

// Each row: a text, the state it reads as.
TEST(EtatAttestation, TextesEtRetour)
{
  for (TypeEtatAttestation e : {ATT_NonRempli, ATT_Delivree, ATT_NonDelivree}) {
    QString t;
    EtatAttestationEnChaine(e, t);
    EXPECT_EQ(EtatAttestationDeChaine(t), e) << t.toStdString();
  }
  struct Cas {
    const char* texte;
    TypeEtatAttestation attendu;
  };
  for (const Cas& k :
       {Cas{"Délivrée", ATT_Delivree}, Cas{"délivrée", ATT_NonRempli}, Cas{"Non délivrée", ATT_NonDelivree},
        Cas{"Non renseigné", ATT_NonRempli}, Cas{"", ATT_NonRempli}}) {
    SCOPED_TRACE(k.texte);
    EXPECT_EQ(EtatAttestationDeChaine(QString::fromUtf8(k.texte)), k.attendu);
  }
  QString t;
  EtatAttestationEnChaine(TypeEtatAttestation(7), t);
  EXPECT_EQ(t, "Non renseigné");
}

} // namespace kol::data_test

// Test main of the platform layers: they need no unit initialisation.
#include "platform/testing/Essais.h"

int main(int argc, char** argv)
{
  return kol::LancerEssais(argc, argv, kol::ExecuterEssaisPlateforme);
}

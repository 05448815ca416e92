#include "net/files/NetFichier.h"
#include <gtest/gtest.h>
using namespace kol;
TEST(NetFichier, Vide) {}

#include "app/application/ApplicationClient.h"

namespace kol {

TApplicationClient::TApplicationClient()
    : TApplicationClientGraphique(QStringLiteral("KOLVANE"),
                                  TypeVersion::Creer({21, 0, 0, 15}, QStringLiteral("KOLVANE")))
{}

} // namespace kol

// The platform library; each layer lives in its own folder.
namespace kol::platform {
int VersionPlateforme()
{
  return 1;
}
} // namespace kol::platform

#include "server/demo/NomsDemo.h"
#include "server/demo/AleaDemo.h"

namespace kol::demo {

namespace {

const char16_t* const cNoms[] = {
    u"Martin",    u"Bernard",    u"Thomas",   u"Petit",       u"Robert",    u"Richard",    u"Durand",
    u"Dubois",    u"Moreau",     u"Laurent",  u"Simon",       u"Michel",    u"Lefèvre",    u"Leroy",
    u"Roux",      u"David",      u"Bertrand", u"Morel",       u"Fournier",  u"Girard",     u"Bonnet",
    u"Dupont",    u"Lambert",    u"Fontaine", u"Rousseau",    u"Vincent",   u"Müller",     u"Lefebvre",
    u"Faure",     u"André",      u"Mercier",  u"Blanc",       u"Guérin",    u"Boyer",      u"Garnier",
    u"Chevalier", u"François",   u"Legrand",  u"Gauthier",    u"Garcia",    u"Perrin",     u"Robin",
    u"Clément",   u"Morin",      u"Nicolas",  u"Henry",       u"Roussel",   u"Mathieu",    u"Gautier",
    u"Masson",    u"Marchand",   u"Duval",    u"Denis",       u"Dumont",    u"Marie",      u"Lemaire",
    u"Noël",      u"Meyer",      u"Dufour",   u"Meunier",     u"Brun",      u"Blanchard",  u"Giraud",
    u"Joly",      u"Rivière",    u"Lucas",    u"Brunet",      u"Gaillard",  u"Barbier",    u"Arnaud",
    u"Martínez",  u"Gérard",     u"Roche",    u"Renard",      u"Schmitt",   u"Roy",        u"Leroux",
    u"Colin",     u"Vidal",      u"Caron",    u"Picard",      u"Roger",     u"Fabre",      u"Aubert",
    u"Lemoine",   u"Renaud",     u"Dumas",    u"Lacroix",     u"Olivier",   u"Philippe",   u"Bourgeois",
    u"Pierre",    u"Benoît",     u"Rey",      u"Leclerc",     u"Payet",     u"Rolland",    u"Leclercq",
    u"Guillaume", u"Lecomte",    u"López",    u"Jean",        u"Dupuy",     u"Guillot",    u"Hubert",
    u"Berger",    u"Carpentier", u"Sánchez",  u"Dupuis",      u"Moulin",    u"Louis",      u"Deschamps",
    u"Huet",      u"Vasseur",    u"Perez",    u"Boucher",     u"Fleury",    u"Royer",      u"Klein",
    u"Jacquet",   u"Adam",       u"Paris",    u"Poirier",     u"Marty",     u"Aubry",      u"Guyot",
    u"Carré",     u"Charles",    u"Renault",  u"Charpentier", u"Ménard",    u"Maillard",   u"Baron",
    u"Bertin",    u"Bailly",     u"Hervé",    u"Schneider",   u"Fernández", u"Le Gall",    u"Collet",
    u"Léger",     u"Bouvier",    u"Julien",   u"Prévost",     u"Millet",    u"Perrot",     u"Daniel",
    u"Le Roux",   u"Cousin",     u"Germain",  u"Breton",      u"Besson",    u"Langlois",   u"Rémy",
    u"Le Goff",   u"Pelletier",  u"Lévêque",  u"Perrier",     u"Leblanc",   u"Barré",      u"Lebrun",
    u"Marchal",   u"Weber",      u"Mallet",   u"Hamon",       u"Boulanger", u"Jacob",      u"Monnier",
    u"Michaud",   u"Rodríguez",  u"Guichard", u"Gillet",      u"Étienne",   u"Grondin",    u"Poulain",
    u"Tessier",   u"Chevallier", u"Collin",   u"Chauvin",     u"Da Silva",  u"Bouchet",    u"Gay",
    u"Lemaître",  u"Bénard",     u"Maréchal", u"Humbert",     u"Reynaud",   u"Antoine",    u"Hoarau",
    u"Perret",    u"Barthélemy", u"Cordier",  u"Pichon",      u"Lejeune",   u"Gilbert",    u"Lamy",
    u"Delaunay",  u"Pasquier",   u"Carlier",  u"Laporte",     u"d'Arcy",    u"de La Tour", u"Saint-Martin",
    u"N'Diaye",   u"Nguyen",     u"Ben Saïd", u"Øster",       u"Çelik",     u"Élie",       u"Œillet",
};

const char16_t* const cPrenomsF[] = {
    u"Emma",     u"Jade",      u"Louise",     u"Alice",       u"Chloé",     u"Lina",   u"Léa",      u"Rose",
    u"Anna",     u"Mila",      u"Inès",       u"Ambre",       u"Julia",     u"Mia",    u"Léna",     u"Manon",
    u"Juliette", u"Lou",       u"Zoé",        u"Camille",     u"Agathe",    u"Jeanne", u"Lucie",    u"Éva",
    u"Nina",     u"Sarah",     u"Romane",     u"Inaya",       u"Charlotte", u"Léonie", u"Romy",     u"Adèle",
    u"Iris",     u"Louna",     u"Sofia",      u"Margaux",     u"Clémence",  u"Margot", u"Victoire", u"Maëlys",
    u"Anaïs",    u"Héloïse",   u"Noémie",     u"Céline",      u"Hélène",    u"Gaëlle", u"Bérénice", u"Océane",
    u"Mélissa",  u"Joséphine", u"Marie-Ange", u"Anne-Sophie", u"Solène",    u"Maëva",  u"Aurélie",  u"Chloë",
};

const char16_t* const cPrenomsM[] = {
    u"Gabriel", u"Léo",           u"Raphaël",      u"Arthur",   u"Louis",    u"Jules", u"Adam",     u"Maël",
    u"Lucas",   u"Hugo",          u"Noah",         u"Liam",     u"Gabin",    u"Sacha", u"Paul",     u"Nathan",
    u"Aaron",   u"Mohamed",       u"Ethan",        u"Tom",      u"Eden",     u"Léon",  u"Noé",      u"Tiago",
    u"Théo",    u"Isaac",         u"Marius",       u"Victor",   u"Martin",   u"Naël",  u"Mathis",   u"Axel",
    u"Robin",   u"Timéo",         u"Enzo",         u"Marceau",  u"Valentin", u"Nino",  u"Éthan",    u"Côme",
    u"Noël",    u"Benoît",        u"Jérôme",       u"Frédéric", u"Grégoire", u"Anaël", u"Loïc",     u"Joël",
    u"Yanis",   u"Jean-Baptiste", u"Pierre-Louis", u"Mathéo",   u"Célestin", u"Évan",  u"Aurélien", u"Stéphane",
};

const char16_t* const cVilles[] = {
    u"Angers",  u"Besançon",      u"Brest",       u"Caen",        u"Cergy",           u"Châlons-en-Champagne",
    u"Dijon",   u"Évry",          u"Grenoble",    u"Le Havre",    u"Le Mans",         u"Lille",
    u"Limoges", u"Lyon",          u"Metz",        u"Montpellier", u"Nancy",           u"Nantes",
    u"Nîmes",   u"Orléans",       u"Pau",         u"Poitiers",    u"Reims",           u"Rennes",
    u"Rouen",   u"Saint-Étienne", u"Saint-Denis", u"Sète",        u"Strasbourg",      u"Toulouse",
    u"Tours",   u"Valence",       u"Vénissieux",  u"Créteil",     u"Aix-en-Provence", u"Périgueux",
};

const char16_t* const cVoies[] = {
    u"rue de la République", u"avenue Jean-Jaurès", u"place de l'Église",      u"rue Victor-Hugo",
    u"boulevard Pasteur",    u"impasse des Lilas",  u"chemin du Moulin",       u"allée des Châtaigniers",
    u"rue de l'École",       u"quai de la Marne",   u"rue du Général-Leclerc", u"cours Émile-Zola",
};

} // namespace

std::span<const char16_t* const> NomsDeFamille()
{
  return cNoms;
}
std::span<const char16_t* const> PrenomsFeminins()
{
  return cPrenomsF;
}
std::span<const char16_t* const> PrenomsMasculins()
{
  return cPrenomsM;
}
std::span<const char16_t* const> Villes()
{
  return cVilles;
}
std::span<const char16_t* const> Voies()
{
  return cVoies;
}

QString NomDeFamille(TAleaDemo& AAlea)
{
  return QString::fromUtf16(AAlea.Choisir(NomsDeFamille()));
}

QString Prenom(TAleaDemo& AAlea, uint8_t ASexe)
{
  return QString::fromUtf16(AAlea.Choisir(ASexe == 2 ? PrenomsFeminins() : PrenomsMasculins()));
}

} // namespace kol::demo

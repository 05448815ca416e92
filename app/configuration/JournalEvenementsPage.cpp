// The page at the head of the HTML journal: each event line appended after it calls AjouterEvenement, and the page,
// once loaded, builds the filter form and the table. The values arrive already escaped for HTML, so the script puts
// them in the page as they are.
#include "app/configuration/JournalEvenements.h"

namespace kol::JournalEvenements {

namespace {
const char16_t* const Modele = uR"PAGE(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Journal</title>
<style type="text/css">
body { font-family: Verdana, Arial, sans-serif; font-size: 11px; color: black; }
.Titre { font-size: 12px; font-weight: bold; background-color: #BBBBBB; border: 1px solid black; padding: 2px 6px; cursor: pointer; }
.Contenu { font-size: 11px; border: 1px solid #999999; padding: 2px 6px; vertical-align: top; }
.Resume { font-size: 13px; margin: 8px 0px; }
.Saisie { font-size: 10px; width: 2em; border: 1px solid grey; text-align: center; }
table { border-collapse: collapse; }
</style>
<script type="text/javascript">
var Evenements = [];
var Colonnes = ["ProcessID", "Catégorie", "Priorité", "Description", "Detail", "Date", "Heure"];
var Choix = ["ChoixProcessID", "ChoixCategorie", "ChoixPriorite"];
var Champs = ["AnneeDeb", "MoisDeb", "JourDeb", "HeureDeb", "MinuteDeb", "AnneeFin", "MoisFin", "JourFin", "HeureFin", "MinuteFin"];
var ColonneTri = -1;

function AjouterEvenement(pid, categorie, priorite, information, detail, date, heure) {
  var d = date.split("/"), h = heure.split(":");
  var moment = new Date(parseInt(d[2], 10), parseInt(d[1], 10) - 1, parseInt(d[0], 10),
                        parseInt(h[0], 10), parseInt(h[1], 10), parseInt(h[2], 10), parseInt(h[3], 10));
  Evenements.push({ Rang: Evenements.length, Valeurs: [pid, categorie, priorite, information, detail, date, heure],
                    Moment: moment.getTime() });
}

function Distincts(colonne) {
  var vus = {}, liste = [];
  for (var i = 0; i < Evenements.length; i++) {
    var v = Evenements[i].Valeurs[colonne];
    if (!vus.hasOwnProperty(v)) { vus[v] = true; liste.push(v); }
  }
  return liste;
}

function Liste(nom, colonne) {
  var valeurs = Distincts(colonne), html = '<select id="' + nom + '"><option value=""></option>';
  for (var i = 0; i < valeurs.length; i++) html += '<option value="' + i + '">' + valeurs[i] + '</option>';
  return html + '</select>';
}

function Champ(nom) {
  return '<input class="Saisie" type="text" maxlength="2" id="' + nom + '" onkeyup="Suivant(\'' + nom + '\')">';
}

function Suivant(nom) {
  var i = Champs.indexOf(nom);
  if (document.getElementById(nom).value.length >= 2 && i + 1 < Champs.length) document.getElementById(Champs[i + 1]).focus();
}

function Valeur(nom) { return document.getElementById(nom).value; }

// The moment of a limit; null when its date is incomplete.
function Limite(suffixe, fin) {
  var a = Valeur("Annee" + suffixe), m = Valeur("Mois" + suffixe), j = Valeur("Jour" + suffixe);
  if (a == "" || m == "" || j == "") return null;
  var h = Valeur("Heure" + suffixe), mn = Valeur("Minute" + suffixe);
  if (h == "") h = fin ? 23 : 0;
  if (mn == "") mn = fin ? 59 : 0;
  var d = new Date(2000 + parseInt(a, 10), parseInt(m, 10) - 1, parseInt(j, 10), parseInt(h, 10), parseInt(mn, 10), fin ? 59 : 0, fin ? 999 : 0);
  return isNaN(d.getTime()) ? null : d.getTime();
}

function Comparer(a, b) {
  if (ColonneTri < 0 || ColonneTri > 4) {
    if (a.Moment != b.Moment) return b.Moment - a.Moment;
  } else {
    var x = a.Valeurs[ColonneTri], y = b.Valeurs[ColonneTri];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.Rang - b.Rang;
}

function CleTri(e) { return ColonneTri < 0 || ColonneTri > 4 ? e.Moment : e.Valeurs[ColonneTri]; }

function Trier(colonne) { ColonneTri = colonne; Afficher(); }

function Afficher() {
  var choisis = [];
  for (var c = 0; c < Choix.length; c++) {
    var s = document.getElementById(Choix[c]);
    choisis.push(s.value == "" ? null : Distincts(c)[parseInt(s.value, 10)]);
  }
  var debut = Limite("Deb", false), fin = Limite("Fin", true);
  var liste = Evenements.slice().sort(Comparer);
  var html = '<table><tr>';
  for (var t = 0; t < Colonnes.length; t++) html += '<td class="Titre" onclick="Trier(' + t + ')">' + Colonnes[t] + '</td>';
  html += '</tr>';
  var fond = "#F3F3F3", precedente = null;
  for (var i = 0; i < liste.length; i++) {
    var e = liste[i], garde = true;
    for (var k = 0; k < choisis.length; k++) if (choisis[k] !== null && e.Valeurs[k] != choisis[k]) garde = false;
    if (debut !== null && e.Moment < debut) garde = false;
    if (fin !== null && e.Moment > fin) garde = false;
    if (!garde) continue;
    var cle = CleTri(e);
    if (precedente === null || cle != precedente) fond = fond == "#FFFFFF" ? "#F3F3F3" : "#FFFFFF";
    precedente = cle;
    html += '<tr style="background-color:' + fond + '">';
    for (var v = 0; v < e.Valeurs.length; v++) html += '<td class="Contenu">' + e.Valeurs[v] + '</td>';
    html += '</tr>';
  }
  document.getElementById("Page").innerHTML = html + '</table>';
}

function Initialisation() {
  document.getElementById("DescriptionFiltres").innerHTML = '<p class="Resume"><b>%FILTRES%</b></p>';
  document.getElementById("DescriptionAffichage").innerHTML = '<p class="Resume"><b>%LISTE%</b></p>';
  var html = '<form name="Requete" onsubmit="return false;"><table><tr>';
  var titres = ["ProcessID", "Catégorie", "Priorité", "Date de début", "Date de  fin"];
  for (var t = 0; t < titres.length; t++) html += '<td class="Titre">' + titres[t] + '</td>';
  html += '</tr><tr>';
  for (var c = 0; c < Choix.length; c++) html += '<td class="Contenu">' + Liste(Choix[c], c) + '</td>';
  for (var l = 0; l < 2; l++) {
    html += '<td class="Contenu">';
    for (var f = 0; f < 5; f++) html += Champ(Champs[5 * l + f]) + (f == 2 ? ' ' : (f < 4 ? (f < 2 ? '/' : ':') : ''));
    html += '</td>';
  }
  html += '</tr></table><input type="button" value="Valider" onclick="Afficher()"></form>';
  document.getElementById("TabReq").innerHTML = html;
  Afficher();
}
</script>
</head>
<body onload="Initialisation()">
<noscript>%JAVASCRIPT%</noscript>
<div id="DescriptionFiltres"></div>
<div id="TabReq"></div>
<div id="DescriptionAffichage"></div>
<div id="Page"></div>)PAGE";
} // namespace

QString EnTetePage()
{
  QString page = QString::fromUtf16(Modele);
  page.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  page.replace(QLatin1String("%FILTRES%"), ChargerChaineRessource(JournalEvenements_RS_ChoisissezLesFiltres));
  page.replace(QLatin1String("%LISTE%"), ChargerChaineRessource(JournalEvenements_RS_ListeDesEvenements));
  page.replace(QLatin1String("%JAVASCRIPT%"), ChargerChaineRessource(JournalEvenements_RS_ActiverJavascript));
  return page;
}

} // namespace kol::JournalEvenements

#include "tools/StructureListe.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "platform/Codec.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "shell/Tauschsortierung.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

constexpr std::uint64_t Rumpfbeginn = 28;
constexpr unsigned char Marke = 0xEF;
// The largest Structure.dat the lister reads: its header and the largest body a park's file holds.
constexpr std::uint64_t StructureDatHoechstgroesse = Rumpfbeginn + ovl::StructureDatRumpfHoechstgroesse;

// The game's own scenery set folders; their sets are shown in braces.
constexpr std::array<const char*, 11> Spielsets = {
    "Style\\Vanilla",          "Style\\Vanilla\\CapeTyphoon", "Style\\Vanilla\\Safari",
    "Style\\Themed\\Adventure", "Style\\Themed\\Atlantis",     "Style\\Themed\\IslandParadise",
    "Style\\Themed\\Jungle",   "Style\\Themed\\Prehistoric",  "Style\\Themed\\Space",
    "Style\\Themed\\Spooky",   "Style\\Themed\\WildWest"};

// Comparison ignoring case: negative, 0 or positive.
int VergleichOhneGross(const std::string& a, const std::string& b) {
  return plattform::Vergleichsform(a).compare(plattform::Vergleichsform(b));
}

// The body, read as the scan goes: the scan moves forward and looks back only a few bytes behind the furthest
// byte it has looked at, so a window of the file serves instead of the whole file. A file that tells no size (as
// some system files) is read to its end, up to the bound of a Structure.dat; beyond it the file counts as too
// large.
class Rumpf {
 public:
  explicit Rumpf(plattform::BinaerDatei& datei) : datei_(datei), fenster_(Fenstergroesse, '\0') {}
  // Steps p in fours up to the first byte EF; false when the file ends before one.
  bool MarkeSuchen(std::uint64_t& p) {
    while (Bereit(p, 1)) {
      for (const std::uint64_t ende = anfang_ + gefuellt_; p < ende; p += 4) {
        if (static_cast<unsigned char>(fenster_[static_cast<std::size_t>(p - anfang_)]) == Marke) return true;
      }
    }
    return false;
  }
  bool Wort(std::uint64_t p, std::uint32_t& wert) {
    if (!Bereit(p, 4)) return false;
    const std::size_t stelle = static_cast<std::size_t>(p - anfang_);
    wert = 0;
    for (int i = 3; i >= 0; --i) wert = wert << 8 | static_cast<unsigned char>(fenster_[stelle + i]);
    return true;
  }
  bool IstMarke(std::uint64_t p) {
    std::uint32_t w = 0;
    return Wort(p, w) && w == 0xEFEFEFEF;
  }
  // n UTF-16 code units from p, each kept as its low byte.
  bool Text(std::uint64_t p, std::uint64_t n, std::string& text) {
    if (!Bereit(p, 2 * n)) return false;
    const std::size_t stelle = static_cast<std::size_t>(p - anfang_);
    text.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = fenster_[stelle + 2 * i];
    return true;
  }
  // The file could not be read to its end, or it holds more than a game file can.
  bool Unlesbar() const { return zuGross_ || datei_.Fehler(); }

 private:
  static constexpr std::size_t Fenstergroesse = std::size_t{1} << 16;
  // What the window keeps before the byte that made it move: more than the scan ever looks back (22 bytes).
  static constexpr std::uint64_t Rueckblick = 64;

  // Whether the n bytes from p (n well below the window) are in the window, moving it there when they are not.
  bool Bereit(std::uint64_t p, std::uint64_t n) {
    if (p >= anfang_ && p + n <= anfang_ + gefuellt_) return true;
    // A window that reaches the end of the file has nothing further.
    if (zuGross_ || (amEnde_ && p >= anfang_)) return false;
    anfang_ = p > Rueckblick ? p - Rueckblick : 0;
    gefuellt_ = datei_.Setzen(anfang_) ? datei_.Lesen(fenster_.data(), fenster_.size()) : 0;
    amEnde_ = gefuellt_ < fenster_.size();
    if (anfang_ + gefuellt_ > StructureDatHoechstgroesse) {
      zuGross_ = true;
      return false;
    }
    return p + n <= anfang_ + gefuellt_;
  }

  plattform::BinaerDatei& datei_;
  std::string fenster_;
  std::uint64_t anfang_ = 0;   // the file position of the window's first byte
  std::size_t gefuellt_ = 0;   // how much of the window the file filled
  bool amEnde_ = false;        // the window holds the file up to its end
  bool zuGross_ = false;
};

bool LaengeBrauchbar(std::uint32_t laenge) { return laenge >= 7 && laenge <= 198; }

bool EndetAufStyle(const std::string& text) {
  if (text.size() < 6) return false;
  const std::string ende = text.substr(text.size() - 6);
  return ende == "\\Style" || ende == "\\style";
}

SceneryObjekt ObjektAus(const std::string& pfad, std::string name) {
  SceneryObjekt objekt;
  objekt.Pfad = pfad;
  const std::size_t strich = pfad.rfind('\\');
  objekt.Setname = strich == std::string::npos ? pfad : pfad.substr(strich + 1);
  for (const char* set : Spielsets) {
    if (VergleichOhneGross(pfad, set) == 0) {
      objekt.Setname = "{" + objekt.Setname + "}";
      break;
    }
  }
  objekt.Objektname = std::move(name);
  return objekt;
}

// The scan of the body: steps in fours, and finds the marker at any alignment through four windows.
void Scannen(Rumpf& rumpf, std::vector<SceneryObjekt>& objekte, bool& mehrAlsMax) {
  std::uint64_t p = Rumpfbeginn;
  // The candidate of the last marker found. Several overlapping markers in a longer run of EF bytes move p back
  // further than a record takes it forward; the scan then goes on from the candidate, or it would never end.
  bool kandidatGesetzt = false;
  std::uint64_t kandidat = 0;
  while (true) {
    if (kandidatGesetzt && p <= kandidat) p = kandidat + 4;
    kandidatGesetzt = false;
    if (!rumpf.MarkeSuchen(p)) break;
    std::uint64_t zurueck = 0;
    if (rumpf.IstMarke(p - 3)) zurueck += 7;
    if (rumpf.IstMarke(p - 2)) zurueck += 6;
    if (rumpf.IstMarke(p - 1)) zurueck += 5;
    if (rumpf.IstMarke(p)) zurueck += 4;
    if (zurueck == 0) {
      p += 4;
      continue;
    }
    kandidat = p;
    kandidatGesetzt = true;
    p -= zurueck;

    std::uint32_t laenge = 0;
    if (!rumpf.Wort(p, laenge)) return;
    p += 8;
    if (!LaengeBrauchbar(laenge)) {
      p += 4;
      continue;
    }
    std::string pfad;
    if (!rumpf.Text(p, (laenge - 4) / 2, pfad)) return;
    p += 2 * ((laenge - 4) / 2);
    if (!EndetAufStyle(pfad)) {
      p += 4;
      continue;
    }

    std::uint32_t laenge2 = 0;
    if (!rumpf.Wort(p, laenge2)) return;
    p += 8;
    if (!LaengeBrauchbar(laenge2)) {
      p += 4;
      continue;
    }
    std::string name;
    if (!rumpf.Text(p, (laenge2 - 4) / 2, name)) return;
    p += 2 * ((laenge2 - 4) / 2);
    pfad.resize(pfad.size() - 6);

    if (objekte.size() >= SceneryObjekteMax) {
      mehrAlsMax = true;
      return;
    }
    objekte.push_back(ObjektAus(pfad, std::move(name)));
    p += 4;
  }
}

// A set number of the list: two digits at least.
std::string Nummer(std::size_t k) {
  std::string text = std::to_string(k);
  if (k <= 9) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

StructureLesen StructureDatLesen(const std::string& pfad, std::vector<SceneryObjekt>& objekte, bool& mehrAlsMax) {
  objekte.clear();
  mehrAlsMax = false;
  // A file larger than any the game writes is refused before anything of it is read, as one that cannot be read.
  plattform::BinaerDatei datei;
  if (!datei.Oeffnen(pfad, plattform::BinaerDatei::Modus::Lesen) || datei.Groesse() > SpieldateiHoechstgroesse)
    return StructureLesen::NichtGeoeffnet;
  Rumpf rumpf(datei);
  static constexpr std::array<std::uint32_t, 7> Kopf = {0, 0, 0xF11EDA2A, 64, 2, 0, 2};
  for (std::size_t i = 0; i < Kopf.size(); ++i) {
    std::uint32_t wort = 0;
    if (rumpf.Wort(4 * i, wort) && wort == Kopf[i]) continue;
    // A file too short for its header is no Structure.dat file either.
    return rumpf.Unlesbar() ? StructureLesen::NichtGeoeffnet : StructureLesen::KeineStructureDat;
  }
  // A body larger than any park's Structure.dat is not scanned (the scan would step through all of it): the file
  // is refused as one that cannot be read.
  if (datei.Groesse() > StructureDatHoechstgroesse) return StructureLesen::NichtGeoeffnet;
  Scannen(rumpf, objekte, mehrAlsMax);
  if (rumpf.Unlesbar()) {
    objekte.clear();
    mehrAlsMax = false;
    return StructureLesen::NichtGeoeffnet;
  }
  return StructureLesen::Ok;
}

void SceneryObjekteSortieren(std::vector<SceneryObjekt>& objekte) {
  // Two exchange sorts: the objects by set name, then the object names among the places of each set name
  // (the same bytes), the rest of the objects staying where they are. Both compare ignoring case; the compared
  // forms are made once.
  const std::size_t n = objekte.size();
  const auto kleiner = [](const std::string& a, const std::string& b) { return a < b; };
  std::vector<std::string> form(n);
  for (std::size_t i = 0; i < n; ++i) form[i] = plattform::Vergleichsform(objekte[i].Setname);
  {
    const std::vector<std::size_t> platz = shell::Tauschsortierung(form, kleiner);
    std::vector<SceneryObjekt> alt = std::move(objekte);
    objekte.clear();
    objekte.reserve(n);
    for (const std::size_t p : platz) objekte.push_back(std::move(alt[p]));
  }
  // The places of each set name, in order.
  std::map<std::string, std::vector<std::size_t>> plaetze;
  for (std::size_t i = 0; i < n; ++i) plaetze[objekte[i].Setname].push_back(i);
  for (const auto& [set, orte] : plaetze) {
    if (orte.size() < 2) continue;
    form.assign(orte.size(), {});
    std::vector<std::string> namen(orte.size());
    for (std::size_t k = 0; k < orte.size(); ++k) {
      form[k] = plattform::Vergleichsform(objekte[orte[k]].Objektname);
      namen[k] = std::move(objekte[orte[k]].Objektname);
    }
    const std::vector<std::size_t> platz = shell::Tauschsortierung(form, kleiner);
    for (std::size_t k = 0; k < orte.size(); ++k) objekte[orte[k]].Objektname = std::move(namen[platz[k]]);
  }
}

std::string SceneryListeText(const std::string& dateiname, const std::vector<SceneryObjekt>& objekte) {
  std::string text =
      "// =============================================\r\n"
      "// Listing of scenery used in Structure.dat file\r\n"
      "// =============================================\r\n\r\n"
      "// File name: '" +
      dateiname +
      "'\r\n\r\n"
      "// Rough overview of scenery sets:\r\n"
      "// -------------------------------\r\n\r\n";

  // A new set begins where the set name differs, ignoring case, from the last set counted.
  std::string letztes;
  std::size_t k = 0;
  for (const SceneryObjekt& objekt : objekte) {
    if (VergleichOhneGross(objekt.Setname, letztes) == 0) continue;
    letztes = objekt.Setname;
    text += Nummer(++k) + ".  " + objekt.Setname + "\r\n";
  }
  text +=
      "\r\n\r\n"
      "// Detailed listing of scenery sets and scenery objects:\r\n"
      "// -----------------------------------------------------\r\n";

  letztes.clear();
  k = 0;
  std::size_t nummer = 0;
  for (const SceneryObjekt& objekt : objekte) {
    if (VergleichOhneGross(objekt.Setname, letztes) != 0) {
      letztes = objekt.Setname;
      nummer = 0;
      text += "\r\n" + Nummer(++k) + ".  " + objekt.Setname + "\r\n" + "     Path:  " + objekt.Pfad + "\r\n";
    }
    text += "        " + std::to_string(++nummer) + ")  " + objekt.Objektname + "\r\n";
  }
  text += "\r\n// Overall number of different scenery objects: " + std::to_string(objekte.size()) + "\r\n";
  return text;
}

std::string SceneryListePfad(const std::string& structurePfad) {
  const std::size_t laenge = structurePfad.size() >= 4 ? structurePfad.size() - 4 : 0;
  return structurePfad.substr(0, laenge) + " - Scenery List.txt";
}

void ListStructureButtonClick(TForm5& form5, shell::TForm1& form1) {
  plattform::Ui& ui = form1.ui();
  form5.OpenDialog2.InitialDir = form1.Daten.Optionen.StartVerzeichnis;
  const std::optional<std::string> gewaehlt = form5.OpenDialog2.Execute(ui);
  if (!gewaehlt) return;
  const std::string dateiname = plattform::DateinameVon(*gewaehlt);

  std::vector<SceneryObjekt> objekte;
  bool mehrAlsMax = false;
  switch (StructureDatLesen(*gewaehlt, objekte, mehrAlsMax)) {
    case StructureLesen::NichtGeoeffnet:
      ui.Nachricht("Error! Cannot open file '" + dateiname + "'.");
      return;
    case StructureLesen::KeineStructureDat:
      ui.Nachricht("Error! '" + dateiname + "' is no Structure.dat file.");
      return;
    case StructureLesen::Ok:
      break;
  }
  if (mehrAlsMax) {
    ui.Nachricht("Warning! More than 1000 scenery objects detected. List will include only 1000 objects.");
  }
  if (objekte.empty()) {
    ui.Nachricht("No scenery objects found in file '" + dateiname + "'.");
    return;
  }
  SceneryObjekteSortieren(objekte);
  // An old list is replaced only by a complete new one; one that cannot be written is reported by its path, as
  // the other tools report theirs.
  const std::string liste = SceneryListePfad(*gewaehlt);
  if (plattform::DateiSicherSchreiben(liste, SceneryListeText(dateiname, objekte)) != plattform::ERROR_SUCCESS)
    ui.Nachricht("Info: Cannot write file '" + liste + "'.");
}

}  // namespace tools

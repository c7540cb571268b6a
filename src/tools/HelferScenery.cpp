#include "tools/HelferScenery.h"

#include <cmath>
#include <optional>

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "tools/HelferOrdner.h"
#include "tools/HelferZahlen.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

constexpr std::string_view SplineAnfang = "<spline name=\"";
constexpr std::string_view SplineEnde = "</spline>";
constexpr std::string_view PositionAnfang = "<position x=\"";
constexpr std::string_view VorherAnfang = "<controlPrev x=\"";
constexpr std::string_view NachherAnfang = "<controlNext x=\"";

bool StehtBei(std::string_view text, std::size_t p, std::string_view wort) {
  return p <= text.size() && text.size() - p >= wort.size() && text.substr(p, wort.size()) == wort;
}

// Reading three values whose x text begins at `p`: y and z begin five bytes after the quote that closes the value
// before them (a quote, a blank, "y=" and a quote). Gives the position of the quote that closes z.
enum class Leseergebnis { Gelesen, Offen, Zahlfehler };

Leseergebnis DreiWerteLesen(std::string_view modell, std::size_t p, char trenner, float (&ziel)[3],
                            std::size_t& zEnde, std::string& fehlerText) {
  std::string_view texte[3];
  std::size_t anfang = p;
  for (int achse = 0; achse < 3; ++achse) {
    if (anfang > modell.size()) return Leseergebnis::Offen;
    const std::size_t ende = modell.find('"', anfang);
    if (ende == std::string_view::npos) return Leseergebnis::Offen;
    texte[achse] = modell.substr(anfang, ende - anfang);
    zEnde = ende;
    anfang = ende + 5;
  }
  for (int achse = 0; achse < 3; ++achse) {
    // The files carry "." in both languages; the conversion expects the current separator.
    std::string text(texte[achse]);
    for (char& c : text) {
      if (c == '.') c = trenner;
    }
    const std::optional<long double> wert = TextZuZahl(text, trenner);
    const float gerundet = wert ? static_cast<float>(*wert) : 0.0f;
    if (!wert || !std::isfinite(gerundet)) {
      fehlerText = text;
      return Leseergebnis::Zahlfehler;
    }
    ziel[achse] = gerundet;
  }
  return Leseergebnis::Gelesen;
}

void Attribut(std::string& zeile, const char* name, float wert, char trenner) {
  zeile += ' ';
  zeile += name;
  zeile += "=\"" + SzenerieZahlText(wert, trenner) + '"';
}

std::string Knotenzeile(const Knotenstand& stand, char trenner) {
  static constexpr const char* Namen[9] = {"x", "y", "z", "cp1x", "cp1y", "cp1z", "cp2x", "cp2y", "cp2z"};
  std::string zeile = "      <node";
  for (int i = 0; i < 3; ++i) Attribut(zeile, Namen[i], stand.Position[i], trenner);
  for (int i = 0; i < 3; ++i) Attribut(zeile, Namen[3 + i], stand.Vorher[i] - stand.Position[i], trenner);
  for (int i = 0; i < 3; ++i) Attribut(zeile, Namen[6 + i], stand.Nachher[i] - stand.Position[i], trenner);
  zeile += "/>\r\n";
  return zeile;
}

}  // namespace

Splineumwandlung SplinesUmwandeln(std::string_view modell, char trenner, Knotenstand& stand) {
  Splineumwandlung ergebnis;
  std::size_t p = 0;
  while (true) {
    const std::size_t start = modell.find(SplineAnfang, p);
    if (start == std::string_view::npos) break;
    const std::size_t nameAnfang = start + SplineAnfang.size();
    const std::size_t nameEnde = modell.find('"', nameAnfang);
    // A name that runs to the end of the file ends the conversion; no half spline is written.
    if (nameEnde == std::string_view::npos) break;
    const std::size_t blockVorher = ergebnis.Block.size();
    ergebnis.Block += "    <spline name=\"";
    ergebnis.Block += modell.substr(nameAnfang, nameEnde - nameAnfang);
    ergebnis.Block += "\" orientation=\"3\">\r\n";

    std::size_t q = nameEnde + 1;
    bool offen = false;
    while (q < modell.size() && !StehtBei(modell, q, SplineEnde)) {
      float* ziel = nullptr;
      std::size_t laenge = 0;
      if (StehtBei(modell, q, PositionAnfang)) {
        ziel = stand.Position;
        laenge = PositionAnfang.size();
      } else if (StehtBei(modell, q, VorherAnfang)) {
        ziel = stand.Vorher;
        laenge = VorherAnfang.size();
      } else if (StehtBei(modell, q, NachherAnfang)) {
        ziel = stand.Nachher;
        laenge = NachherAnfang.size();
      }
      if (ziel != nullptr) {
        std::size_t zEnde = q;
        float werte[3];
        const Leseergebnis gelesen = DreiWerteLesen(modell, q + laenge, trenner, werte, zEnde, ergebnis.FehlerText);
        if (gelesen == Leseergebnis::Zahlfehler) {
          ergebnis.Zahlfehler = true;
          return ergebnis;
        }
        if (gelesen == Leseergebnis::Offen) {
          offen = true;
          break;
        }
        for (int i = 0; i < 3; ++i) ziel[i] = werte[i];
        if (ziel == stand.Nachher) ergebnis.Block += Knotenzeile(stand, trenner);
        q = zEnde;
      }
      ++q;
    }
    if (offen) {
      // A value that runs to the end of the file: the spline it belongs to is dropped and the conversion ends.
      ergebnis.Block.resize(blockVorher);
      break;
    }
    ergebnis.Block += "    </spline>\r\n";
    ++ergebnis.Splines;
    p = q + 1;
  }
  return ergebnis;
}

Vorlagenteile VorlageZerlegen(std::string_view vorlage) {
  Vorlagenteile teile;
  const std::size_t anfang = vorlage.find("<splines>");
  const std::size_t ende = vorlage.find("</splines>");
  // A "</splines>" before the first "<splines>" leaves no spline block between them.
  if (anfang == std::string_view::npos || ende == std::string_view::npos || ende < anfang) return teile;
  teile.Gueltig = true;
  // The head stops two bytes before "<splines>" (the line's indentation); the byte after "</splines>" is dropped.
  teile.Kopf = std::string(vorlage.substr(0, anfang >= 2 ? anfang - 2 : 0));
  const std::size_t rest = ende + 11;
  if (rest < vorlage.size()) teile.Ende = std::string(vorlage.substr(rest));
  return teile;
}

std::size_t YYYYAnzahl(std::string_view text) {
  std::size_t anzahl = 0;
  for (std::size_t p = 0; p + 4 <= text.size(); ++p) {
    if (text.substr(p, 4) == "YYYY") ++anzahl;
  }
  return anzahl;
}

std::string YYYYErsetzen(std::string_view text, std::string_view name) {
  std::string ergebnis;
  std::size_t p = 0;
  while (p < text.size()) {
    if (StehtBei(text, p, "YYYY")) {
      ergebnis += name;
      p += 4;
    } else {
      ergebnis.push_back(text[p++]);
    }
  }
  return ergebnis;
}

void XX01Ersetzen(std::string& text, std::string_view praefix4) {
  for (std::size_t p = 0; p + 4 <= text.size(); ++p) {
    if (text.compare(p, 4, "XX01") == 0) text.replace(p, 4, praefix4.substr(0, 4));
  }
}

void SzenerieDuplizieren(plattform::Ui& ui, char trenner) {
  bool vorlageDa = false;
  const auto namen = WorkingFolderScan(ui, [&vorlageDa](std::string_view name) {
    if (name == SzenerieVorlageName) vorlageDa = true;
    return NameEndetMit(name, ".Hi.modxml");
  }, Zielsprache::Xml);
  if (!namen) return;
  if (!vorlageDa) {
    ui.Nachricht("Error! File '_Scenery_YYYY.xml' not found. Stopped.");
    return;
  }
  // The template, the model files and the scenery files each describe one object of the game, which the game
  // holds whole in its address space: a larger file is refused as one that cannot be opened (SpieldateiLesen).
  const std::optional<std::string> vorlage = SpieldateiLesen(ImArbeitsordner(SzenerieVorlageName));
  if (!vorlage) {
    ui.Nachricht("Error! Opening '_Scenery_YYYY.xml' file failed. Stopped.");
    return;
  }
  if (YYYYAnzahl(*vorlage) < 4) {
    ui.Nachricht(
        "Error! In '_Scenery_YYYY.xml' all names that need to be changed must start with YYYY. Minimum count of "
        "YYYY must be 4. Stopped.");
    return;
  }
  const Vorlagenteile teile = VorlageZerlegen(*vorlage);
  if (!teile.Gueltig) {
    ui.Nachricht("Error! The file '_Scenery_YYYY.xml' contains no <splines> data. Stopped.");
    return;
  }

  Knotenstand stand;
  for (const std::string& name : *namen) {
    const std::string modellname = name.substr(0, name.size() - 10);
    const std::optional<std::string> modell = SpieldateiLesen(ImArbeitsordner(name));
    if (!modell) {
      ui.Nachricht("Error! Opening a .modxml file failed. Stopped.");
      return;
    }
    const Splineumwandlung splines = SplinesUmwandeln(*modell, trenner, stand);
    if (splines.Zahlfehler) {
      ui.Nachricht(KeineZahlMeldung(splines.FehlerText));
      return;
    }
    if (splines.Splines < 2) {
      ui.Nachricht("Error! A .modxml file contains less than two <spline> data blocks. Stopped.");
      return;
    }
    std::string inhalt = YYYYErsetzen(teile.Kopf, modellname);
    inhalt += "  <splines>\r\n" + splines.Block + "  </splines>\r\n";
    inhalt += YYYYErsetzen(teile.Ende, modellname);
    const std::string ziel = "_Scenery_" + (modellname.size() > 5 ? modellname.substr(5) : std::string()) + ".xml";
    if (!HelferDateiSchreiben(ui, ziel, inhalt)) return;
  }
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  ui.Nachricht("Duplicated the _Scenery_YYYY.xml file " + std::to_string(namen->size()) +
               "-times in 'C:\\Temp\\' successfully.");
}

void SzeneriePraefixUmbenennen(plattform::Ui& ui, const std::string& praefix) {
  const auto namen = WorkingFolderScan(ui, [](std::string_view name) { return NameBeginntMit(name, "_Scenery_"); });
  if (!namen) return;
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  // Four characters replace four; a shorter text would leave part of "XX01" behind or shift the names.
  if (praefix.size() < 4) {
    ui.Nachricht("Error! The new prefix must have 4 characters. Stopped.");
    return;
  }
  const std::string_view praefix4 = std::string_view(praefix).substr(0, 4);
  for (const std::string& name : *namen) {
    std::optional<std::string> inhalt = SpieldateiLesen(ImArbeitsordner(name));
    if (!inhalt) {
      ui.Nachricht("Error! Opening a file failed. Stopped.");
      return;
    }
    XX01Ersetzen(*inhalt, praefix4);
    // Written back also when nothing changed.
    if (!HelferDateiSchreiben(ui, name, *inhalt)) return;
  }
  ui.Nachricht("Renamed the data in " + std::to_string(namen->size()) + " files in 'C:\\Temp\\' successfully.");
}

}  // namespace tools

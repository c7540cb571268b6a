/*
 * Builds two suggestion texts from the section model files in the working folder and writes them
 * there. VorschlaegeErstellen takes the names from the folder scan and writes the list text first.
 * It then writes the section text, in which Abschnitt splits each name into its 'Type.Sx.Tx.Dx'
 * parts and turns them into one key block. Both texts take their track type from the first four
 * characters of the first name.
 */
#include "tools/Vorschlag.h"

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "shell/Datendatei.h"
#include "tools/HelferOrdner.h"
#include "tools/VorschlagTabellen.h"

namespace tools {

namespace {

constexpr std::string_view Endung = ".common.ovl";
constexpr const char* Trennlinie = "\r\n// --------------------------------\r\n\r\n";

// Cuts off ".common.ovl"; the name must end with it, as every name passed by IstAbschnittsmodell
// does, or the length would underflow.
std::string Basisname(const std::string& name) { return name.substr(0, name.size() - Endung.size()); }

// The name from its sixth character up to and including the dot that begins ".common.ovl".
std::string Anzeigename(const std::string& name) {
  // Example: "abcd_Foo.S1.T2.D3.common.ovl" has 28 characters, so bisPunkt is 18 and the result is
  // "Foo.S1.T2.D3.". A name too short to leave anything after position 5 gives an empty text,
  // which Abschnitt refuses for its missing dots.
  const std::size_t bisPunkt = name.size() - Endung.size() + 1;
  return bisPunkt > 5 ? name.substr(5, bisPunkt - 5) : std::string();
}

// Pads the key with spaces up to `spalte` and then appends the value and CRLF; a key at least that
// long gets no padding. Example: "TrackTyp" (8 characters) at column 32 gets 24 spaces.
std::string Zeile(std::string_view schluessel, std::size_t spalte, std::string_view wert) {
  std::string zeile(schluessel);
  if (zeile.size() < spalte) zeile.append(spalte - zeile.size(), ' ');
  zeile += wert;
  zeile += "\r\n";
  return zeile;
}

std::string SchienenZeile(std::string_view schluessel, std::string_view wert) {
  return Zeile(schluessel, static_cast<std::size_t>(shell::DatendateiVon(shell::Datendateiart::Schienen).Schluesselspalte),
               wert);
}

std::string Meldung(const char* vorne, const std::string& anzeigename, const char* hinten) {
  return std::string(vorne) + anzeigename + hinten;
}

// The section block of one name, or the message that stops the run.
bool Abschnitt(const std::string& name, const TrackTypZeile& tracktyp, std::string& block, std::string& fehler) {
  const std::string anzeige = Anzeigename(name);
  const std::string konvention = Meldung("Error! Filename '", anzeige, "' does not follow 'Name.Sx.Tx.Dx' convention. Stopped.");
  // Dots up to the last but one character; the final dot is the one of ".common.ovl".
  std::size_t punkte[3] = {0, 0, 0};
  std::size_t anzahl = 0;
  static constexpr char Folgt[3] = {'S', 'T', 'D'};
  // The loop stops before the last character, so the trailing dot of the display name is never
  // counted. Each of the first three dots must be followed by S, T and D in turn. Any further dot
  // is only counted, so the count check below refuses it. For "Foo.S1.T2.D3." the dots stand at 3,
  // 6 and 9, giving the type "Foo", the S part "1" and the T part "2"; the D part is checked but
  // not used.
  for (std::size_t i = 0; i + 1 < anzeige.size(); ++i) {
    if (anzeige[i] != '.') continue;
    if (anzahl < 3) {
      if (anzeige[i + 1] != Folgt[anzahl]) {
        fehler = konvention;
        return false;
      }
      punkte[anzahl] = i;
    }
    ++anzahl;
  }
  if (anzahl != 3) {
    fehler = konvention;
    return false;
  }
  const std::string typ = anzeige.substr(0, punkte[0]);
  const std::string sTeil = anzeige.substr(punkte[0] + 1, punkte[1] - punkte[0] - 1);
  const std::string tTeil = anzeige.substr(punkte[1] + 1, punkte[2] - punkte[1] - 1);

  const auto muster = Abschnittsmuster(typ, tracktyp);
  if (!muster) {
    fehler = Meldung("Error! Filename part 'Type.' of file '", anzeige, "' not known. Stopped.");
    return false;
  }
  const Codewerte steigung = Steigung(sTeil);
  // The two S-part failures get separate messages, part A and part B.
  if (steigung.Fehler == CodeFehler::Anfang) {
    fehler = Meldung("Error! Filename part A '.Sx-x' of file '", anzeige, "' does not follow convention. Stopped.");
    return false;
  }
  if (steigung.Fehler == CodeFehler::Rest) {
    fehler = Meldung("Error! Filename part B '.Sx-x' of file '", anzeige, "' does not follow convention. Stopped.");
    return false;
  }
  const Codewerte kippung = Kippung(tTeil);
  if (kippung.Fehler != CodeFehler::Keiner) {
    fehler = Meldung("Error! Filename part '.Tx-x' of file '", anzeige, "' does not follow convention. Stopped.");
    return false;
  }

  Abschnittswerte werte;
  werte.Kruemmung = muster->Kruemmung;
  werte.Spezial = muster->Spezial;
  werte.LimitierteRichtung = muster->LimitierteRichtung;
  werte.Extratyp = muster->Extratyp;
  werte.SteigungBeginn = steigung.Beginn;
  werte.SteigungEnde = steigung.Ende;
  werte.KippungBeginn = kippung.Beginn;
  werte.KippungEnde = kippung.Ende;
  // Runs after the pattern and code values are filled in, so whatever it changes takes precedence
  // over them.
  Endanpassung(typ, sTeil, werte);

  // The section name is the full base name, including the four-character prefix that the display
  // name leaves out.
  block = SchienenZeile("TrackSectionName", Basisname(name));
  block += SchienenZeile("IconSteigungBeginn", werte.SteigungBeginn);
  block += SchienenZeile("IconSteigungEnde", werte.SteigungEnde);
  block += SchienenZeile("IconKippungBeginn", werte.KippungBeginn);
  block += SchienenZeile("IconKippungEnde", werte.KippungEnde);
  block += SchienenZeile("IconKruemmung", werte.Kruemmung);
  block += SchienenZeile("IconSpezial", werte.Spezial);
  block += SchienenZeile("LimitierteRichtung", werte.LimitierteRichtung);
  block += SchienenZeile("Extratyp", werte.Extratyp);
  block += SchienenZeile("WaterSplineFlag", werte.WaterSplineFlag);
  block += Trennlinie;
  return true;
}

}  // namespace

// Only these four exact spellings of the texture files are excluded; any other casing is still
// taken as a section model.
bool IstAbschnittsmodell(std::string_view name) {
  return NameEndetMit(name, Endung) && name != "Texture.common.ovl" && name != "texture.common.ovl" &&
         name != "Textures.common.ovl" && name != "textures.common.ovl";
}

std::string BahnVorschlagText(const std::vector<std::string>& namen) {
  // An empty list looks up an empty prefix. A type without a name shows "..." here and gives the
  // file name without a type in SchienenVorschlagErstellen.
  const TrackTypZeile& tracktyp = TrackTypZeileVon(namen.empty() ? std::string_view() : std::string_view(namen[0]).substr(0, 4));
  const std::string trackTypWert = std::string("TrackQBV_") + (tracktyp.Name != nullptr ? tracktyp.Name : "...");
  std::string text = "\r\n" + Zeile("TrackTyp", 32, trackTypWert) + Zeile("TrackSectionName", 32, "");
  text.resize(text.size() - 2);  // the names follow on the key's line

  // Index 0 is not used: names of group 0 go straight onto the TrackSectionName line. Each of
  // groups 1 to 7 gets its note heading even when no name falls into it.
  std::string gruppen[8];
  for (int g = 1; g <= 7; ++g) {
    gruppen[g] =
        "\r\n\r\n// In der Liste sind die folgenden, nicht gleichzeitig verwendbaren TrackSectionNamen noch nicht "
        "enthalten:\r\n";
  }
  for (const std::string& name : namen) {
    const std::string basis = Basisname(name);
    const int gruppe = BahnGruppe(basis);
    if (gruppe == 0) {
      text += basis + ", ";
    } else {
      gruppen[gruppe] += basis + ", ";
    }
  }
  for (int g = 1; g <= 7; ++g) text += gruppen[g];
  text += "\r\n\r\n";
  return text;
}

SchienenVorschlag SchienenVorschlagErstellen(const std::vector<std::string>& namen) {
  SchienenVorschlag vorschlag;
  const TrackTypZeile& tracktyp = TrackTypZeileVon(namen.empty() ? std::string_view() : std::string_view(namen[0]).substr(0, 4));
  vorschlag.dateiname = tracktyp.Name != nullptr
                            ? std::string("QBV_SchienenDaten_") + tracktyp.Name + "_Suggestion.txt"
                            : std::string("QBV_SchienenDaten_Suggestion.txt");
  // The track writer's own header, so the file passes the track reader's structure check.
  std::string& text = vorschlag.text;
  text = shell::DatendateiVon(shell::Datendateiart::Schienen).Dateikopf;
  text += SchienenZeile("TrackSound", tracktyp.TrackSound);
  text += SchienenZeile("DefaultRecolorNr1", "0");
  text += SchienenZeile("DefaultRecolorNr2", "0");
  text += SchienenZeile("DefaultRecolorNr3", "0");
  text += SchienenZeile("SIDSceneryType", tracktyp.SIDSceneryType);
  text += Trennlinie;
  for (const std::string& name : namen) {
    std::string block;
    // The first name that fails stops the loop. The text keeps the blocks before it, and fehler
    // carries the message.
    if (!Abschnitt(name, tracktyp, block, vorschlag.fehler)) return vorschlag;
    text += block;
  }
  return vorschlag;
}

void VorschlaegeErstellen(plattform::Ui& ui) {
  const auto namen = WorkingFolderScan(ui, IstAbschnittsmodell, Zielsprache::Datendatei);
  // A failed scan ends the run here without a message of this function's own.
  if (!namen) return;
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  const std::string anzahl = std::to_string(namen->size());

  // A failed write of the list text ends the run before the section text is built.
  if (!HelferDateiSchreiben(ui, BahnVorschlagName, BahnVorschlagText(*namen))) return;
  ui.Nachricht("Created " + anzahl + " standard suggestions in 'QBV_BahnDaten.txt' successfully.");

  const SchienenVorschlag schienen = SchienenVorschlagErstellen(*namen);
  // A stop keeps what came before the failing name, as a file written line by line would.
  if (!HelferDateiSchreiben(ui, schienen.dateiname, schienen.text)) return;
  // The error is shown only after the partial text has been written, and then the success message
  // is skipped.
  if (!schienen.fehler.empty()) {
    ui.Nachricht(schienen.fehler);
    return;
  }
  ui.Nachricht("Created " + anzahl + " standard suggestions in 'QBV_SchienenDaten.txt' successfully.");
}

}  // namespace tools

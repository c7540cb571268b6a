#include "tools/PatchReflexionen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"
#include "shell/DatendateiSchreiben.h"
#include "tools/Meldungsbremse.h"
#include "tools/PatchMeldungen.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

// The plain shader of each family and its variants that carry reflections, gloss, caustics and the like.
struct Shadergruppe {
  const char* basis;
  std::vector<std::string_view> varianten;
};

const std::array<Shadergruppe, 5>& Shadergruppen() {
  static const std::array<Shadergruppe, 5> gruppen = {{
      {"SIOpaque:txs",
       {"SIOpaqueCaustics:txs", "SIOpaqueCausticsGlossSpecular100:txs", "SIOpaqueCausticsReflection:txs",
        "SIOpaqueCausticsSpecular50:txs", "SIOpaqueCausticsSpecular100:txs", "SIOpaqueChrome:txs",
        "SIOpaqueChromeModulate:txs", "SIOpaqueGlossReflection:txs", "SIOpaqueGlossSpecular50:txs",
        "SIOpaqueGlossSpecular100:txs", "SIOpaqueReflection:txs", "SIOpaqueSpecular50:txs",
        "SIOpaqueSpecular50Reflection:txs", "SIOpaqueSpecular100:txs", "SIOpaqueSpecular100Reflection:txs",
        "SIOpaqueText:txs", "SIOpaqueUnlit:txs"}},
      {"SIAlpha:txs",
       {"SIAlphaChrome:txs", "SIAlphaReflection:txs", "SIAlphaSpecular50:txs", "SIAlphaSpecular50Reflection:txs",
        "SIAlphaSpecular100:txs", "SIAlphaSpecular100Reflection:txs", "SIAlphaText:txs", "SIAlphaUnlit:txs"}},
      {"SIAlphaMask:txs",
       {"SIAlphaMaskCaustics:txs", "SIAlphaMaskChrome:txs", "SIAlphaMaskReflection:txs", "SIAlphaMaskSpecular50:txs",
        "SIAlphaMaskSpecular50Reflection:txs", "SIAlphaMaskSpecular100:txs", "SIAlphaMaskSpecular100Reflection:txs",
        "SIAlphaMaskUnlit:txs"}},
      {"SIAlphaMaskLow:txs",
       {"SIAlphaMaskLowCaustics:txs", "SIAlphaMaskLowSpecular50:txs", "SIAlphaMaskLowSpecular50Reflection:txs",
        "SIAlphaMaskLowSpecular100:txs", "SIAlphaMaskLowSpecular100Reflection:txs", "SIAlphaMaskUnlitLow:txs"}},
      {"SIEmissiveMask:txs",
       {"SIEmissiveMaskReflection:txs", "SIEmissiveMaskSpecular50:txs", "SIEmissiveMaskSpecular50Reflection:txs",
        "SIEmissiveMaskSpecular100:txs", "SIEmissiveMaskSpecular100Reflection:txs"}},
  }};
  return gruppen;
}

// At most this many names of "C:\Temp" are looked at; further names are left out.
constexpr std::size_t HoechstzahlDateien = 10001;
// No shader name of the table is longer; a string that starts in the table and reaches this far past its end
// cannot match.
constexpr std::size_t LaengsterName = 64;

struct Ersetzung {
  std::uint64_t position;  // file position of the old name's first byte
  std::string bytes;       // base name and zero bytes, as long as the old name
};

// Where the string table of `datei` stands (header already walked): the file position of its first byte and the
// size its header or size word claims; nullopt when the file tells no size.
struct Tabellenort {
  std::uint64_t anfang = 0;
  std::uint64_t groesse = 0;
};
std::optional<Tabellenort> TabelleFinden(ovl::OvlLeseDatei& datei, const OvlKopf& kopf) {
  Tabellenort ort{kopf.Blockbeginn, 0};
  if (kopf.HeaderOVLVersion == 1) {
    std::uint32_t wort = 0;
    if (!datei.Setzen(ort.anfang) || !datei.LeseU32(wort)) return std::nullopt;
    ort.groesse = wort;
    ort.anfang += 4;
  } else {
    if (kopf.Blockgroessen[0].empty()) return std::nullopt;
    ort.groesse = kopf.Blockgroessen[0][0];
  }
  return ort;
}

// The replacements in the string table at `ort` of `datei`. Only names whose characters lie inside the string
// table and inside the file are replaced, so nothing outside the table is ever written.
std::vector<Ersetzung> ErsetzungenSuchen(ovl::OvlLeseDatei& datei, const Tabellenort& ort) {
  std::vector<Ersetzung> ersetzungen;
  const std::uint64_t anfang = ort.anfang;
  const std::uint64_t groesse = ort.groesse;
  if (anfang >= datei.Groesse()) return ersetzungen;
  // The table as far as the file holds it, plus a few bytes behind it for a last string that runs over its end.
  const std::uint64_t tabellenende = std::min<std::uint64_t>(anfang + groesse, datei.Groesse());
  const std::uint64_t leseende = std::min<std::uint64_t>(tabellenende + LaengsterName, datei.Groesse());
  std::string bytes(static_cast<std::size_t>(leseende - anfang), '\0');
  if (!datei.Setzen(anfang) || !datei.Lesen(bytes.data(), bytes.size())) return ersetzungen;

  const std::size_t tabelle = static_cast<std::size_t>(tabellenende - anfang);
  std::size_t i = 0;
  while (i < tabelle) {
    std::size_t ende = bytes.find('\0', i);
    if (ende == std::string::npos) ende = bytes.size();
    const std::string name = bytes.substr(i, ende - i);
    if (ende <= tabelle) {
      if (const char* basis = ReflexionsfreierShader(name)) {
        std::string neu(basis);
        neu.resize(name.size(), '\0');
        ersetzungen.push_back({anfang + i, std::move(neu)});
      }
    }
    i = ende + 1;
  }
  return ersetzungen;
}

// Looks at one file; gives the number of names replaced. The replacements are made in a copy of the file's
// bytes that is written back whole, so the file gets all of them or none. Its messages go through the run's
// `meldungen`.
std::uint64_t DateiBearbeiten(Meldungsbremse& meldungen, const std::string& pfad) {
  ovl::OvlLeseDatei datei;
  const BenannteMeldung nichtGeoeffnet("Info: Cannot open file '", pfad, std::string("'.") + NachsatzReflexionen);
  // A read-only file is left alone, as Windows would not open it for writing. A file larger than one of a pair may
  // be is none the game reads (SpieldateiOeffnen refuses it), and it is read whole once a name in it is replaced.
  if (shell::DateiSchreibgeschuetzt(pfad) || !SpieldateiOeffnen(datei, pfad)) {
    meldungen.Melden(nichtGeoeffnet);
    return 0;
  }
  OvlPruefungen pruefungen;
  pruefungen.Blockanzahl = false;  // block counts have no limit here
  pruefungen.KopflisteHoechstens = ovl::SpielKopflisteHoechstens;
  OvlKopf kopf;
  const OvlPruefung pruefung = OvlHeaderWalk(datei, pruefungen, kopf);
  if (pruefung != OvlPruefung::Keine) {
    meldungen.Melden(KopfMeldung(pruefung, kopf, std::string(Meldungsbremse::Platzhalter), NachsatzReflexionen),
                     KopfMeldung(pruefung, kopf, pfad, NachsatzReflexionen));
    return 0;
  }
  if (kopf.Blockanzahl[0] == 0) return 0;
  const std::optional<Tabellenort> tabelle = TabelleFinden(datei, kopf);
  if (!tabelle) return 0;
  // A string table larger than any writer's holds no names of theirs; its bytes are held and cut into texts, so it
  // is refused before they are read.
  if (!ovl::OvlStringtabelleHoechstgroesse.Haelt(tabelle->groesse)) {
    meldungen.Melden(nichtGeoeffnet);
    return 0;
  }
  const std::vector<Ersetzung> ersetzungen = ErsetzungenSuchen(datei, *tabelle);
  datei.Schliessen();
  if (ersetzungen.empty()) return 0;

  std::optional<std::string> bytes = SpieldateiLesen(pfad);
  bool geschrieben = bytes.has_value();
  for (std::size_t i = 0; geschrieben && i < ersetzungen.size(); ++i) {
    const Ersetzung& e = ersetzungen[i];
    if (e.position > bytes->size() || bytes->size() - e.position < e.bytes.size()) {
      geschrieben = false;  // the file changed under the tool: leave it as it is
    } else {
      bytes->replace(static_cast<std::size_t>(e.position), e.bytes.size(), e.bytes);
    }
  }
  // Names whose bytes did not reach the file must not be reported as removed.
  if (!geschrieben || !DateiGanzSchreiben(pfad, *bytes)) {
    meldungen.MeldenUeber("Info: Cannot write file '", pfad, std::string("'.") + NachsatzReflexionen);
    return 0;
  }
  return ersetzungen.size();
}

bool EndetAuf(std::string_view text, std::string_view ende) {
  return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

}  // namespace

const char* ReflexionsfreierShader(const std::string& name) {
  for (const Shadergruppe& g : Shadergruppen())
    for (std::string_view v : g.varianten)
      if (name == v) return g.basis;
  return nullptr;
}

void RemoveReflectionsButtonClick(TForm5& /*form5*/, shell::TForm1& form1) {
  plattform::Ui& ui = form1.ui();
  if (!ArbeitsordnerPruefen(ui)) return;
  // The folder may hold thousands of files, each of which may earn a box: the run shares one limiter.
  Meldungsbremse meldungen(ui);
  std::vector<std::string> dateien;
  for (const plattform::Ordnereintrag& e : plattform::OrdnerAuflisten("C:\\Temp")) {
    if (e.name == "." || e.name == ".." || !EndetAuf(e.name, ".common.ovl")) continue;
    if (NameMitBackslash(e.name)) {
      meldungen.Melden(BackslashMeldung(std::string(Meldungsbremse::Platzhalter)), BackslashMeldung(e.name));
      continue;
    }
    if (dateien.size() == HoechstzahlDateien) break;
    dateien.push_back(e.name);
  }
  std::uint64_t ersetzt = 0;
  for (const std::string& name : dateien) ersetzt += DateiBearbeiten(meldungen, std::string(Arbeitsordner) + name);
  meldungen.Abschliessen();
  if (dateien.empty() || ersetzt == 0) {
    ui.Nachricht("No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.");
    return;
  }
  ui.Nachricht("Checked " + std::to_string(dateien.size()) + " .ovl files in 'C:\\Temp\\'.\r\nRemoved " +
               std::to_string(ersetzt) + " reflections successfully.");
}

}  // namespace tools

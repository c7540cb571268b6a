#include "assistant/Abschnittswahl.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "coaster/BahnDaten.h"

namespace assistant {

namespace {

constexpr shell::Meldungstext Tabelle[] = {
    // The cost list must hold only texts the cost boxes would hold, so no later step meets a cost it cannot read.
    {FehlerKostenUngueltig,
     "Fehler 751! '<Wert>' ist kein gültiger Wert für die Sektionskosten. Erlaubt sind Ziffern, ein '-' am "
     "Anfang und ein Dezimaltrennzeichen (z. B. 10 oder 12,5). Der bisherige Wert bleibt erhalten.",
     "Error 751! '<Wert>' is no valid value for the section costs. Allowed are digits, a leading '-' and one "
     "decimal separator (e.g. 10 or 12.5). The previous value is kept."},
    // The ride record holds at most ten extra track types; the choice stops there, not the save.
    {FehlerZuVieleZusatztypen,
     "Fehler 752! Es können höchstens 10 Zusatz-Streckentypen gewählt werden. Geben Sie zuerst einen gewählten "
     "Typ zurück.",
     "Error 752! At most 10 additional track types can be chosen. Please give back a chosen type first."},
};

constexpr const char* NeueKosten = "10";

char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Removes entry k; the selection stays on its entry, and is lost when that entry is the one removed.
void Entfernen(plattform::ListBox& liste, int k) {
  liste.Items.erase(liste.Items.begin() + k);
  if (liste.ItemIndex == k) {
    liste.ItemIndex = -1;
  } else if (liste.ItemIndex > k) {
    --liste.ItemIndex;
  }
}

// The current entry's position, -1 when the list has none.
int Aktuell(const plattform::ListBox& liste) {
  return liste.ItemIndex >= 0 && liste.ItemIndex < static_cast<int>(liste.Items.size()) ? liste.ItemIndex : -1;
}

// The smallest position >= p that is still in the list (the number of entries when none is), for positions
// that are removed one by one; near constant time per question.
class NaechsteStelle {
 public:
  explicit NaechsteStelle(std::size_t anzahl) : naechste_(anzahl + 1) {
    for (std::size_t i = 0; i < naechste_.size(); ++i) naechste_[i] = i;
  }
  void Entfernen(std::size_t p) { naechste_[p] = p + 1; }
  std::size_t Ab(std::size_t p) {
    std::size_t wurzel = p;
    while (naechste_[wurzel] != wurzel) wurzel = naechste_[wurzel];
    while (naechste_[p] != wurzel) p = std::exchange(naechste_[p], wurzel);
    return wurzel;
  }

 private:
  std::vector<std::size_t> naechste_;
};

}  // namespace

std::span<const shell::Meldungstext> AbschnittswahlMeldungstabelle() { return Tabelle; }

bool AlphabetischVor(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(Klein(x)) < static_cast<unsigned char>(Klein(y));
  });
}

void AlphabetischEinsortieren(plattform::ListBox& liste, const std::string& eintrag) {
  const auto stelle = std::upper_bound(liste.Items.begin(), liste.Items.end(), eintrag,
                                       [](const std::string& a, const std::string& b) { return AlphabetischVor(a, b); });
  const int k = static_cast<int>(stelle - liste.Items.begin());
  liste.Items.insert(stelle, eintrag);
  if (liste.ItemIndex >= k) ++liste.ItemIndex;
}

std::vector<std::string> TextAufteilen(const std::string& text, char trenner) {
  std::vector<std::string> teile;
  std::string teil;
  for (char c : text) {
    if (c == trenner) {
      teile.push_back(std::move(teil));
      teil.clear();
    } else {
      teil.push_back(c);
    }
  }
  if (!teil.empty()) teile.push_back(std::move(teil));
  return teile;
}

bool KostenGueltig(std::string_view text, char dezimaltrenner) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t ganzAnfang = i;
  while (i < text.size() && IstZiffer(text[i])) ++i;
  if (i == ganzAnfang) return false;
  if (i < text.size() && text[i] == dezimaltrenner) {
    ++i;
    while (i < text.size() && IstZiffer(text[i])) ++i;
  }
  return i == text.size();
}

Abschnittswahl::Abschnittswahl(Listen listen, plattform::Ui& ui, const std::vector<std::string>& trackListe,
                               Einsortieren einsortieren)
    : listen_(listen), ui_(ui), trackListe_(trackListe), einsortieren_(std::move(einsortieren)) {}

void Abschnittswahl::SpracheSetzen(std::int32_t spracheEnglisch, char dezimaltrenner) {
  spracheEnglisch_ = spracheEnglisch;
  dezimaltrenner_ = dezimaltrenner;
}

void Abschnittswahl::Melden(int nummer, const std::string& wert) {
  std::string text = shell::MeldungText(Tabelle, nummer, spracheEnglisch_);
  const std::string marke = "<Wert>";
  if (const std::size_t stelle = text.find(marke); stelle != std::string::npos) text.replace(stelle, marke.size(), wert);
  ui_.Nachricht(text);
}

// --- bulk choice -------------------------------------------------------------------------------------------

void Abschnittswahl::SelectTrackSection(int first, int end) {
  const int anzahl = static_cast<int>(trackListe_.size());
  const int von = std::clamp(first, 0, anzahl);
  const int bis = std::clamp(end, von, anzahl);
  NamenWaehlen(std::span<const std::string>(trackListe_).subspan(static_cast<std::size_t>(von),
                                                                  static_cast<std::size_t>(bis - von)));
}

void Abschnittswahl::btnInsertTrackSectionsClick(std::string& zwischenablagetext) {
  try {
    zwischenablagetext = ui_.Zwischenablage();
    AddSections(zwischenablagetext);
  } catch (...) {
    // A failed paste ends quietly; what was moved stays moved.
  }
}

void Abschnittswahl::AddSections(const std::string& zwischenablagetext) {
  NamenWaehlen(TextAufteilen(zwischenablagetext, ' '));
}

// One pass per name over the available list, as a list box would be walked entry by entry, gives the same
// result as this: a name takes each entry of exactly its text in list order, except the entry that directly
// follows (among the entries still there) one it has just taken, since that one moved up into the taken
// entry's place and is passed. Instead of walking the whole list for every name, the positions of each wanted
// name are looked up once, removed entries are only marked, and the list is compacted at the end.
void Abschnittswahl::NamenWaehlen(std::span<const std::string> namen) {
  if (namen.empty()) return;
  std::vector<std::string>& verfuegbar = listen_.txtStreckensektionen.Items;
  std::unordered_map<std::string_view, std::vector<std::size_t>> stellen;
  for (const std::string& name : namen) stellen.try_emplace(name);
  for (std::size_t p = 0; p < verfuegbar.size(); ++p) {
    if (auto it = stellen.find(verfuegbar[p]); it != stellen.end()) it->second.push_back(p);
  }

  std::vector<bool> entfernt(verfuegbar.size(), false);
  NaechsteStelle naechste(verfuegbar.size());
  bool etwasEntfernt = false;
  for (const std::string& name : namen) {
    const std::vector<std::size_t>& orte = stellen.find(name)->second;
    std::size_t uebergangen = verfuegbar.size();  // the entry that moved up last; none yet
    for (std::size_t p : orte) {
      if (entfernt[p] || p == uebergangen) continue;
      entfernt[p] = true;
      etwasEntfernt = true;
      naechste.Entfernen(p);
      uebergangen = naechste.Ab(p + 1);
      listen_.lstSelSektionen.Items.push_back(name);
      listen_.lstStreckensektionskosten.Items.push_back(NeueKosten);
    }
  }
  if (!etwasEntfernt) return;

  // Compact the available list; its selection stays on its entry or is lost with it.
  const int auswahl = Aktuell(listen_.txtStreckensektionen);
  int neueAuswahl = -1;
  std::size_t ziel = 0;
  for (std::size_t p = 0; p < verfuegbar.size(); ++p) {
    if (entfernt[p]) continue;
    if (static_cast<int>(p) == auswahl) neueAuswahl = static_cast<int>(ziel);
    if (ziel != p) verfuegbar[ziel] = std::move(verfuegbar[p]);
    ++ziel;
  }
  verfuegbar.resize(ziel);
  listen_.txtStreckensektionen.ItemIndex = neueAuswahl;
}

// --- list pairs ----------------------------------------------------------------------------------------------

void Abschnittswahl::Waehlen(const Paar& paar) {
  const int k = Aktuell(paar.verfuegbar);
  if (k < 0) return;
  paar.gewaehlt.Items.push_back(paar.verfuegbar.Items[static_cast<std::size_t>(k)]);
  Entfernen(paar.verfuegbar, k);
  if (paar.kosten != nullptr) paar.kosten->Items.push_back(NeueKosten);
}

void Abschnittswahl::Zurueckgeben(const Paar& paar) {
  const int k = Aktuell(paar.gewaehlt);
  if (k < 0) return;
  einsortieren_(paar.verfuegbar, paar.gewaehlt.Items[static_cast<std::size_t>(k)]);
  if (paar.kosten != nullptr && k < static_cast<int>(paar.kosten->Items.size())) Entfernen(*paar.kosten, k);
  Entfernen(paar.gewaehlt, k);
}

void Abschnittswahl::AlleZurueckgeben(const Paar& paar) {
  for (const std::string& eintrag : paar.gewaehlt.Items) einsortieren_(paar.verfuegbar, eintrag);
  paar.gewaehlt.Clear();
  if (paar.kosten != nullptr) paar.kosten->Clear();
}

void Abschnittswahl::txtWagentypenDblClick() { Waehlen(Wagen()); }
void Abschnittswahl::lstSelWagenDblClick() { Zurueckgeben(Wagen()); }
void Abschnittswahl::txtStreckensektionenDblClick() { Waehlen(Sektionen()); }
void Abschnittswahl::lstSelSektionenDblClick() { Zurueckgeben(Sektionen()); }
void Abschnittswahl::SelZusatzTrackListeDblClick() { Zurueckgeben(Zusatztypen()); }

void Abschnittswahl::lstZusatzTrackListeDblClick() {
  if (Aktuell(listen_.lstZusatzTrackListe) < 0) return;
  if (listen_.SelZusatzTrackListe.Items.size() >= static_cast<std::size_t>(coaster::ZusatzTrackTypMax)) {
    Melden(FehlerZuVieleZusatztypen);
    return;
  }
  Waehlen(Zusatztypen());
}

void Abschnittswahl::lstStreckensektionskostenDblClick() {
  plattform::ListBox& kosten = listen_.lstStreckensektionskosten;
  const int k = Aktuell(kosten);
  if (k < 0) return;
  const std::string bisher = kosten.Items[static_cast<std::size_t>(k)];
  const std::optional<std::string> eingabe =
      ui_.Eingabe("Neuer Wert", "Bitte geben Sie die Sektionskosten ein:", bisher);
  if (!eingabe) return;
  if (!KostenGueltig(*eingabe, dezimaltrenner_)) {
    Melden(FehlerKostenUngueltig, *eingabe);
    return;
  }
  // The box is modal, but the list is looked at again rather than trusting the position across it.
  if (k < static_cast<int>(kosten.Items.size())) kosten.Items[static_cast<std::size_t>(k)] = *eingabe;
}

void Abschnittswahl::lstSelSektionenClick() {
  listen_.lstStreckensektionskosten.Auswaehlen(listen_.lstSelSektionen.ItemIndex);
}

void Abschnittswahl::lstStreckensektionskostenClick() {
  listen_.lstSelSektionen.Auswaehlen(listen_.lstStreckensektionskosten.ItemIndex);
}

void Abschnittswahl::lstSelWagenMouseUp(bool rechteTaste) {
  if (rechteTaste) AlleWagenZurueckgeben();
}
void Abschnittswahl::lstSelSektionenMouseUp(bool rechteTaste) {
  if (rechteTaste) AlleSektionenZurueckgeben();
}
void Abschnittswahl::SelZusatzTrackListeMouseUp(bool rechteTaste) {
  if (rechteTaste) AlleZusatztypenZurueckgeben();
}

void Abschnittswahl::AlleWagenZurueckgeben() { AlleZurueckgeben(Wagen()); }
void Abschnittswahl::AlleSektionenZurueckgeben() { AlleZurueckgeben(Sektionen()); }
void Abschnittswahl::AlleZusatztypenZurueckgeben() { AlleZurueckgeben(Zusatztypen()); }

}  // namespace assistant

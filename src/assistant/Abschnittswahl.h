#pragma once
// Choosing and giving up the entries of the assistant's three list pairs (car types, track sections with their
// cost list, extra track types), the bulk choice of sections by track type or from the clipboard, the cost
// edit and the rules of the two start-mode check lists.
//
// The logic works on the window's list boxes and needs of them only Items and ItemIndex (the current entry,
// which a double-click selects before it is handled). Where an available list must stay sorted, the entry
// given back is put in through an Einsortieren function, so the window can hand over its own sorted insert;
// the chosen lists append and keep the order of choosing. Every operation that adds a chosen section appends
// the cost "10", every one that removes chosen section k removes cost k: both lists always have one length.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/TrackListe.h"
#include "platform/Steuerelemente.h"
#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace assistant {

// Message numbers of this part of the assistant.
inline constexpr int FehlerKostenUngueltig = 751;    // a typed section cost is no number
inline constexpr int FehlerZuVieleZusatztypen = 752;  // an eleventh extra track type

std::span<const shell::Meldungstext> AbschnittswahlMeldungstabelle();

// Puts `eintrag` into a sorted list at its place; the selection stays on the entry it was on.
using Einsortieren = std::function<void(plattform::ListBox&, const std::string&)>;

// Alphabetical order without regard to letter case (A-Z as a-z), byte order among the rest.
bool AlphabetischVor(std::string_view a, std::string_view b);
// The default Einsortieren: after every entry that is not alphabetically behind `eintrag`, so equal entries
// keep the order in which they came.
void AlphabetischEinsortieren(plattform::ListBox& liste, const std::string& eintrag);

// Splits `text` at every `trenner`: every separator ends a part (also an empty one); the rest after the last
// separator is a part only when it is not empty. "a b" -> a, b; "a  b" -> a, "", b; " a" -> "", a; "a " -> a.
std::vector<std::string> TextAufteilen(const std::string& text, char trenner);

// Whether `text` is a section cost the cost boxes would hold and the number conversion reads: digits, at most
// one `dezimaltrenner` after the first digit, an optional '-' in front; not empty. Blanks, '+', the other
// separator, letters and a lone '-' are refused.
bool KostenGueltig(std::string_view text, char dezimaltrenner);

// The seven list boxes of the three pairs, as the window holds them.
struct Listen {
  plattform::ListBox& txtWagentypen;              // available car types, sorted
  plattform::ListBox& lstSelWagen;                // chosen car types
  plattform::ListBox& txtStreckensektionen;       // available track sections, sorted
  plattform::ListBox& lstSelSektionen;            // chosen track sections
  plattform::ListBox& lstStreckensektionskosten;  // one cost text per chosen section
  plattform::ListBox& lstZusatzTrackListe;        // available extra track types, sorted
  plattform::ListBox& SelZusatzTrackListe;        // chosen extra track types, at most ZusatzTrackTypMax
};

class Abschnittswahl {
 public:
  // `trackListe`: the entries of the window's hidden section table (read only; must outlive this object).
  Abschnittswahl(Listen listen, plattform::Ui& ui,
                 const std::vector<std::string>& trackListe = TrackListe::Spiel().Eintraege(),
                 Einsortieren einsortieren = AlphabetischEinsortieren);

  // The language of the two messages and the decimal separator of the cost check; German and ',' until set.
  void SpracheSetzen(std::int32_t spracheEnglisch, char dezimaltrenner);

  // Track types and paste. SelectTrackSection moves every section of the table's entries first .. end - 1,
  // in that order, that is available under exactly that name (letter case counts); a name no longer available
  // is passed over. Within one name's pass over the available list the entry that moves up into a removed
  // one's place is not looked at.
  void SelectTrackSection(int first, int end);
  // Reads the clipboard's text into `zwischenablagetext` (empty when it holds no text), then AddSections.
  // Fails without a message; what was moved before a failure stays moved.
  void btnInsertTrackSectionsClick(std::string& zwischenablagetext);
  // The parts of `zwischenablagetext` split at blanks, untrimmed, chosen like a block's names.
  void AddSections(const std::string& zwischenablagetext);

  // Double-clicks: the current entry moves (nothing happens without a current entry).
  void txtWagentypenDblClick();
  void lstSelWagenDblClick();
  void txtStreckensektionenDblClick();
  void lstSelSektionenDblClick();
  void lstZusatzTrackListeDblClick();  // refuses an eleventh extra track type (message 752)
  void SelZusatzTrackListeDblClick();
  // The cost of the current entry in the input box "Neuer Wert"; a text KostenGueltig refuses is refused with
  // message 751 and the old cost stays; Cancel keeps it as well.
  void lstStreckensektionskostenDblClick();

  // A selection the user changed: the other list of the section/cost pair selects the same position.
  void lstSelSektionenClick();
  void lstStreckensektionskostenClick();

  // Releasing a mouse button over a chosen list: the right button gives up all its entries; any other does
  // nothing.
  void lstSelWagenMouseUp(bool rechteTaste);
  void lstSelSektionenMouseUp(bool rechteTaste);
  void SelZusatzTrackListeMouseUp(bool rechteTaste);

  // Give up every chosen entry of a pair (first to last into the sorted available list), then empty the chosen
  // list (and for sections the cost list): the right release and the list reset of a new ride.
  void AlleWagenZurueckgeben();
  void AlleSektionenZurueckgeben();
  void AlleZusatztypenZurueckgeben();

  // The two start-mode check lists. `haken` holds the checked state of each entry by position (any indexable
  // container of bool-like values); `aktuell` is the list's current entry, which the user's toggle made current.
  template <class Haken>
  static void lstPreStartClickCheck(Haken& haken, int aktuell) {
    AlleHakenLoeschen(haken);
    if (aktuell >= 0 && static_cast<std::size_t>(aktuell) < std::size(haken)) haken[static_cast<std::size_t>(aktuell)] = true;
  }
  template <class Haken>
  static void lstPreStartMouseUp(Haken& haken, bool rechteTaste) {
    if (rechteTaste) AlleHakenLoeschen(haken);
  }
  template <class Haken>
  static void lstBahnStartArtMouseUp(Haken& haken, bool rechteTaste) {
    if (rechteTaste) AlleHakenLoeschen(haken);
  }

 private:
  struct Paar {
    plattform::ListBox& verfuegbar;
    plattform::ListBox& gewaehlt;
    plattform::ListBox* kosten;  // the cost list for the sections, else nullptr
  };

  template <class Haken>
  static void AlleHakenLoeschen(Haken& haken) {
    for (std::size_t i = 0; i < std::size(haken); ++i) haken[i] = false;
  }

  Paar Wagen() const { return {listen_.txtWagentypen, listen_.lstSelWagen, nullptr}; }
  Paar Sektionen() const { return {listen_.txtStreckensektionen, listen_.lstSelSektionen, &listen_.lstStreckensektionskosten}; }
  Paar Zusatztypen() const { return {listen_.lstZusatzTrackListe, listen_.SelZusatzTrackListe, nullptr}; }

  void Waehlen(const Paar& paar);
  void Zurueckgeben(const Paar& paar);
  void AlleZurueckgeben(const Paar& paar);
  // Chooses every available section named in `namen`, in that order (the bulk choice).
  void NamenWaehlen(std::span<const std::string> namen);
  void Melden(int nummer, const std::string& wert = {});

  Listen listen_;
  plattform::Ui& ui_;
  const std::vector<std::string>& trackListe_;
  Einsortieren einsortieren_;
  std::int32_t spracheEnglisch_ = 0;
  char dezimaltrenner_ = ',';
};

}  // namespace assistant

#pragma once
// The hidden section table of the assistant's track-type menu and the menu itself as data.
//
// TrackListe holds one block per track type, one after the other: the track type's name, its section names,
// one empty entry; the last block has no empty entry after it. The program addresses a track type's sections
// only by two positions in the table (first = the block name's position + 1, end = the position of the closing
// empty entry, or the number of entries for the last block); block names are never compared. The table comes
// from the section file the build embeds (data/track-sections.txt), and every position is computed from it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assistant {

// One track type's block: the entries First .. End - 1 of the table are its sections.
struct TrackBlock {
  std::string Name;  // the block's first entry, as the file gives it
  int First = 0;
  int End = 0;
};

class TrackListe {
 public:
  // Builds the table from the lines of a section file: a line "# <TrackType>" begins a block, every other line
  // is a section name of the current block. Lines before the first block line belong to no block and are
  // dropped (the build refuses such a file anyway).
  static TrackListe AusZeilen(std::span<const std::string_view> zeilen);
  // The game's table from the embedded file, built on first use.
  static const TrackListe& Spiel();

  // The table's entries in order, as the hidden list box holds them.
  const std::vector<std::string>& Eintraege() const { return eintraege_; }
  const std::vector<TrackBlock>& Bloecke() const { return bloecke_; }
  // The entries first .. end - 1; a range outside the table is cut to it (empty when nothing is left).
  std::span<const std::string> Bereich(int first, int end) const;
  // Every section name of every block once, in the order of its first appearance; the available section list
  // starts with exactly these names.
  std::vector<std::string> VerschiedeneSektionen() const;

 private:
  std::vector<std::string> eintraege_;
  std::vector<TrackBlock> bloecke_;
};

// One item of the popup menu PopupMenu1. A leaf names a track type and chooses its block's sections
// (SelectTrackSection with First and End); a submenu holds its items in Untermenue; the two items without
// caption at the end of "Track 11-20" and "Track 21-30" do nothing.
struct MenuPunkt {
  std::string Name;     // the component's name, e.g. "Track11"; its click handler is Name + "Click"
  std::string Caption;  // the same in both languages
  int Block = -1;       // leaves: the block's index in TrackListe; -1 for submenus and items without action
  int First = 0;
  int End = 0;
  std::vector<MenuPunkt> Untermenue;

  bool IstBlatt() const { return Block >= 0; }
};

// The menu's two top items ("Track", "TrackBased") with their ten submenus and 68 leaves (plus the two items
// without caption), the leaves in the order of the blocks of `liste`.
std::vector<MenuPunkt> PopupMenu1Punkte(const TrackListe& liste = TrackListe::Spiel());

}  // namespace assistant

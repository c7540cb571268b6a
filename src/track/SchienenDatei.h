#pragma once
// Reading and writing track data files ("QBV_SchienenDaten_*.txt") into and from the track record, the
// section list of the coaster record and the values the track file shares with other kinds.
#include <cstdint>
#include <string>
#include <string_view>

#include "coaster/BahnDaten.h"
#include "shell/Datendatei.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"

namespace shell {
class TForm1;
}

namespace track {

// The read button's operation: open dialog, structure check, the section lines into `bahn`'s section list
// (TrackSectionName, TrackSectionAnzahl) and `schienen`'s TrackSectionZeile, the name checks, every key of
// the key table into `schienen` and `gemeinsam`, and with the option AlphanumSort the sort of the sections.
// 1 when every field is set; 0 when the user cancelled or after a numbered message (what was written before
// the stop stays).
std::int32_t QBVSchienenDatenLesenAuslagerung(shell::TForm1& form, SchienenDaten& schienen, coaster::BahnDaten& bahn,
                                              shell::GemeinsameWerte& gemeinsam);

// The write button's operation: writes SchienenDatenOrdner + "QBV_SchienenDaten_" + SchienenOVLName from its
// tenth character on + ".txt" with German or English keys. Asks before replacing an existing file unless the
// option Ueberschreiben is set. 1 when the file was written; 0 when the user declined, when the name part is
// not A-Z, a-z, 0-9 only (message 935), or when the file could not be written (message 302; an existing file
// is then left as it was). Changes no record.
std::int32_t QBVSchienenDatenSchreibenAuslagerung(shell::TForm1& form, const SchienenDaten& schienen,
                                                  const coaster::BahnDaten& bahn, const shell::GemeinsameWerte& gemeinsam);

// The whole text the writer puts into the file: the German header, the file-wide block, one block per section
// in list order; German keys for spracheEnglisch 0, English keys for any other value.
std::string SchienenDatenText(const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                              const shell::GemeinsameWerte& gemeinsam, std::int32_t spracheEnglisch);

// "QBV_SchienenDaten_" + `schienenOVLName` from its tenth character on + ".txt".
std::string SchienenDatenDateiname(std::string_view schienenOVLName);

// The name a line opens a section with, the line beginning at `anfang` of `text`: the line must begin with
// "TrackSectionName"; the character after the key is passed over (unless the line ends or "//" begins there),
// then blanks, TABs and commas; the name runs up to a blank, TAB, comma, CR, LF or "//". Empty: the line opens
// no section. The name is a view into `text`.
std::string_view TrackSectionZeilenname(const shell::DatenZeichen& text, std::size_t anfang);

// Only A-Z, a-z, 0-9, '-' and '.'.
bool TrackSectionNameZulaessig(std::string_view name);
// The TrackSound becomes "..\..\TrackSounds\" + TrackSound in the track pair: the section-name characters
// and no "..", so the reference cannot climb out of the game's sound folder.
bool TrackSoundZulaessig(std::string_view trackSound);

// Sorts sections 1 .. TrackSectionAnzahl by the exchange sort of the option AlphanumSort: names compared with
// a-z taken as A-Z, byte by byte as unsigned values. An exchange swaps the names, the 25 columns and
// StuetzenTyp of the two sections; TrackSectionZeile stays in file order.
void TrackSectionsSortieren(SchienenDaten& schienen, coaster::BahnDaten& bahn);

}  // namespace track

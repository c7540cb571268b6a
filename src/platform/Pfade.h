#pragma once
// Windows path texts as the program builds them ("C:\Programme\...", start folder + "\Temp") and the native
// paths of this system. The program stores and shows the texts unchanged; only a file function turns one into
// a native path, at the moment it touches the file system.
#include <cstdint>
#include <filesystem>
#include <string>

namespace plattform {

// The Wine prefix that holds the game: $WINEPREFIX, else ~/.wine.
std::filesystem::path WinePrefix();

// Resolves a path text (Windows-1252) to a native path:
// - a text that starts with "/" is already native; any "\" in it separates components as well;
// - "X:\..." resolves the drive through the prefix (dosdevices/x:, else drive_c for C:);
// - a relative text is taken against the process's current folder;
// - every component that does not exist with the exact case is matched case-insensitively against what
//   exists, as Windows does; components that match nothing are kept as written.
// The case-insensitive match uses an index of each folder's names, built by listing the folder once and used
// while the folder's change time and size stay as they were; a folder changed by another process is listed
// again. An existing exact path never lists its folder.
std::filesystem::path NativerPfad(const std::string& pfadText);
// The same text with its case taken as written and nothing looked up: the native path NativerPfad gives
// whenever that path exists. A file function that reaches the entry through it needs no look-up; one that
// does not goes on with NativerPfad.
std::filesystem::path LexikalischerPfad(const std::string& pfadText);

// Tells the folder index that the program itself has just created, renamed or removed the entry `nativ` (or
// tried to): its name is looked at again and the folder's new change time taken over, so that the program's
// own writes do not make the folder be listed again. Made for the file functions: construct one over the
// native path before the change; its end reports the path as it stands then (also on every early return).
class EintragsAenderung {
 public:
  explicit EintragsAenderung(const std::filesystem::path& nativ, bool aktiv = true) : nativ_(nativ), aktiv_(aktiv) {}
  ~EintragsAenderung();
  EintragsAenderung(const EintragsAenderung&) = delete;
  EintragsAenderung& operator=(const EintragsAenderung&) = delete;

 private:
  const std::filesystem::path& nativ_;
  bool aktiv_;
};

// Counts the folder listings the look-up has made so far (for tests of when it lists).
std::uint64_t OrdnerlistungenBisher();

// The text of a native path as the program keeps it (UTF-8 of the file system turned into Windows-1252).
std::string PfadText(const std::filesystem::path& nativ);

// A message text with every path in it shown in one style. The program builds paths from a native folder and
// Windows parts ("/home/x/start\Temp\_TempOVLFile1.ovl"); such a path is shown natively ("/" throughout) when
// it lies outside the Wine prefix, and as the Windows path of drive C: when it lies in the prefix's drive_c.
// A path starts with "/" at the beginning of the text or of a word (after a blank, a line break, a quote or an
// opening bracket); a following word that holds a "\" belongs to the same path (folder names with blanks).
// Windows paths ("C:\Temp\") and the rest of the text stay as they are.
std::string PfadeZurAnzeige(const std::string& meldung);

// The folder part of a path text including its last separator ("\" or "/"); empty when there is none.
std::string OrdnerMitTrenner(const std::string& pfadText);
// The part after the last separator.
std::string DateinameVon(const std::string& pfadText);

}  // namespace plattform

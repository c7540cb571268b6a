#pragma once
// The fixed working folder "C:\Temp\" of the helper tools for QBV track models, and the scan with which each
// of them collects the names it works on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {
class Ui;
}

namespace tools {

// The folder as the listing opens it, and the prefix of every file path built in it.
inline constexpr const char* HelferListenOrdner = "C:\\Temp";
inline constexpr const char* HelferPfadPraefix = "C:\\Temp\\";

// Room of one click's file-name list.
inline constexpr std::size_t DateinamenKapazitaet = 10001;

inline constexpr const char* HelferMeldungOrdnerFehlt = "Error! Directory 'C:\\Temp\\' not found. Stopped.";
inline constexpr const char* HelferMeldungNichtsGefunden = "No suitable files found in 'C:\\Temp\\'. Done nothing.";
inline constexpr const char* HelferMeldungZuVieleDateien =
    "Error! More than 10001 suitable files found in 'C:\\Temp\\'. Stopped.";

// The languages of the files into which the helpers write names from a folder listing.
enum class Zielsprache { Batch, Xml, Datendatei };
// A listed name goes into such a file only when it stays one plain name there. It does not when Windows could not
// carry it (a control character, CR and LF included, or one of : * ? " < > |: such a name exists only on this
// file system, and a quote or line break would end the name inside the file), nor when the file's language reads
// a character of it as more than part of a name: '%' in a batch file (a variable, also inside quotes), '&' in an
// XML file (an entity) and an apostrophe there (the end of a value in single quotes), a blank or comma in a data
// file (a separator of values). The note that skips the file, "Info: Skipped file '" + name + "'. " + the reason
// (the first that applies, in that order), or nullopt for a name that may be written; control characters of the
// name are shown as '?'.
std::optional<std::string> NameImZielNichtSchreibbar(const std::string& name, Zielsprache sprache);

// Lists "C:\Temp" (files and folders alike, "." and ".." skipped) in the listing's order and keeps the names
// that pass `test`. When the folder cannot be listed it shows the missing-folder message and gives nullopt;
// the same when more names pass than the list holds (nothing has been touched at that point either way).
// A name with a backslash is skipped with its note; with `sprache` (the language of the file the names are
// written into) so is a name that would not stay one plain name there (NameImZielNichtSchreibbar).
// These notes go through one Meldungsbremse: the first few of each kind (each reason) are shown, and one box per
// kind at the end of the scan counts the rest of that kind.
std::optional<std::vector<std::string>> WorkingFolderScan(plattform::Ui& ui,
                                                          const std::function<bool(std::string_view)>& test,
                                                          std::optional<Zielsprache> sprache = std::nullopt);

// Name tests compare exactly, upper and lower case distinct; a name ends with a text it equals.
bool NameEndetMit(std::string_view name, std::string_view ende);
bool NameBeginntMit(std::string_view name, std::string_view anfang);

// Writes "C:\Temp\" + name whole: a temporary file beside it is renamed over it only when complete, and a
// read-only file is left alone. When the file cannot be written it shows
// "Error! File 'C:\Temp\" + name + "' cannot be written. Stopped." and gives false; the old file is then as it was.
bool HelferDateiSchreiben(plattform::Ui& ui, std::string_view name, const std::string& inhalt);

// "C:\Temp\" + name.
std::string ImArbeitsordner(std::string_view name);

}  // namespace tools

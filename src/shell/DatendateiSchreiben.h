#pragma once
// The steps every data-file writer runs around its own text: name part check, overwrite question, the safe
// write and the kind's message when the file cannot be written.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shell/Meldungen.h"

namespace shell {

class TForm1;

// Whether an existing file carries the read-only attribute (owner may not write), which the program leaves
// alone as Windows does. False for a missing path or one that is not a regular file.
bool DateiSchreibgeschuetzt(const std::string& pfad);

// What differs between the kinds when a data file is written.
struct Datendateiauftrag {
  std::string_view Ordner;        // the kind's data folder text (ends with its separator)
  std::string_view Dateiname;     // the file name inside it
  std::string_view Namensteil;    // checked with NamensteilZulaessig before anything else
  std::string_view FrageDeutsch;  // the overwrite question, asked when the file exists and Ueberschreiben is 0
  std::string_view FrageEnglisch;
  // Builds the text; called only once the question (if any) has been answered yes.
  std::function<std::string()> TextBauen;
  std::span<const Meldungstext> Meldungen;  // the kind's table
  int MeldungNichtSchreibbar;               // shown when the file is read-only or the write fails
};

// Runs the steps for `auftrag`: returns 1 once the file is written, else 0 (refused name part with message
// 935, a "no" to the question, or a failed write with the kind's message).
std::int32_t DatendateiSchreiben(TForm1& form, const Datendateiauftrag& auftrag);

}  // namespace shell

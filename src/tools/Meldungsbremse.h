#pragma once
// Keeps a loop over a file's entries, or a run over a folder's files, from showing one modal box per entry: a file
// may hold tens of thousands of entries that each earn the same message, a folder tens of thousands of files that
// each earn one. Each message has a kind, its text with "..." in place of the file or entry it names. A box is
// shown once per distinct key (usually the message itself, which names its file or entry), and only for the first
// few keys of each kind; the rest are counted per kind, and the end of the run shows one box for each kind that
// was cut, with its count and the kind's text. So every kind of message a run earns is shown at least once, and
// every count says what it counts. A message that ends a walk step or otherwise leaves part of the run undone is
// no message about one file the run went past: it is shown whatever came before it (Zeigen). A tool makes one
// limiter per run and hands it to every step of the run, so the boxes stay few however many files the run reads:
// a handful per kind, and the kinds are a fixed set of each tool's texts.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Ui.h"

namespace tools {

// A message about one file or entry: `vor` + name + `nach`, of the kind `vor` + Meldungsbremse::Platzhalter + `nach`.
// Made once where a loop may earn it many times.
struct BenannteMeldung {
  BenannteMeldung(std::string_view vor, std::string_view name, std::string_view nach);
  std::string text;
  std::string art;
};

class Meldungsbremse {
 public:
  // Boxes shown per kind before the rest of that kind are only counted.
  static constexpr std::size_t StandardHoechstens = 5;
  // What stands for the file or entry in a kind's text.
  static constexpr std::string_view Platzhalter = "...";

  explicit Meldungsbremse(plattform::Ui& ui, std::size_t hoechstens = StandardHoechstens)
      : ui_(ui), hoechstens_(hoechstens) {}

  // Shows `text`, a message of the kind `art`, unless a box for `schluessel` was shown or counted before; past the
  // first `hoechstens` keys of its kind it is counted instead. `art` is one of a fixed set of texts (the message
  // with Platzhalter for the name), never built from what a file holds.
  void Melden(std::string_view art, std::string_view schluessel, const std::string& text);
  // The same with the text as its own key.
  void Melden(std::string_view art, const std::string& text) { Melden(art, text, text); }
  // The message about a file or entry, its text its own key.
  void Melden(const BenannteMeldung& meldung) { Melden(meldung.art, meldung.text); }
  void MeldenUeber(std::string_view vor, std::string_view name, std::string_view nach) {
    Melden(BenannteMeldung(vor, name, nach));
  }

  // Shows `text` at once, whatever came before, neither limited nor counted: for a message that ends a walk step
  // or otherwise leaves part of the run undone, which the user must always learn of.
  void Zeigen(const std::string& text) { ui_.Nachricht(text); }

  // Shows one box for each kind of which messages were counted and not shown, in the order the kinds first came,
  // and starts counting anew. Call it where the run's messages end, before its closing box.
  void Abschliessen();

 private:
  // Looked up by a view, so a key seen before costs no copy.
  struct Streuung {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Artzaehler {
    std::size_t reihenfolge = 0;  // the how-manieth kind of the run
    std::size_t gezeigt = 0;
    std::size_t verschwiegen = 0;
  };

  plattform::Ui& ui_;
  std::size_t hoechstens_;
  std::unordered_set<std::string, Streuung, std::equal_to<>> gesehen_;
  std::unordered_map<std::string, Artzaehler, Streuung, std::equal_to<>> arten_;
};

// The closing box's text for `anzahl` messages of the kind `art` that were not shown.
std::string VerschwiegeneMeldungenText(std::size_t anzahl, std::string_view art);

}  // namespace tools

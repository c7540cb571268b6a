#pragma once
// Keeps a loop over a file's entries, or a run over a folder's files, from showing one modal box per entry: a file
// may hold tens of thousands of entries that each earn the same message, a folder tens of thousands of files that
// each earn one. A box is shown once per distinct key (usually the message itself, which names its file or entry),
// and only for the first few keys; the rest are counted and told in one closing box. A tool makes one per run and
// hands it to every step of the run, so the boxes stay few however many files the run reads.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/Ui.h"

namespace tools {

class Meldungsbremse {
 public:
  // Boxes shown before the rest are only counted.
  static constexpr std::size_t StandardHoechstens = 5;

  explicit Meldungsbremse(plattform::Ui& ui, std::size_t hoechstens = StandardHoechstens)
      : ui_(ui), hoechstens_(hoechstens) {}

  // Shows `text` unless a box for `schluessel` was shown or counted before; past the first `hoechstens` keys it is
  // counted instead.
  void Melden(std::string_view schluessel, const std::string& text);
  // The same with the text as its own key.
  void Melden(const std::string& text) { Melden(text, text); }

  // Shows one box for the keys that were counted and not shown, if there were any, and starts counting anew.
  // Call it where the run's messages end, before its closing box.
  void Abschliessen();

  std::size_t Gezeigt() const { return gezeigt_; }
  std::size_t Verschwiegen() const { return verschwiegen_; }

 private:
  plattform::Ui& ui_;
  std::size_t hoechstens_;
  std::size_t gezeigt_ = 0;
  std::size_t verschwiegen_ = 0;
  // Looked up by a view, so a key seen before costs no copy.
  struct Streuung {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_set<std::string, Streuung, std::equal_to<>> gesehen_;
};

// The closing box's text for `anzahl` messages that were not shown.
std::string VerschwiegeneMeldungenText(std::size_t anzahl);

}  // namespace tools

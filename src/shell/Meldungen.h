#pragma once
// Numbered messages. Each subsystem keeps its numbers with their German and English texts in one table; one
// function shows a number in the chosen language.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Ui.h"

namespace shell {

struct Meldungstext {
  int nummer;
  const char* deutsch;
  const char* englisch;  // nullptr: the message exists only in German and is shown in German in both languages
};

// The text of `nummer` in the language of `spracheEnglisch`; empty when the table has no such number.
std::string MeldungText(std::span<const Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch);
// Where one number stands for several findings, the table holds it once per finding, its first text the one above:
// the text of its `stelle`-th entry (from 0); empty when the table holds fewer.
std::string MeldungText(std::span<const Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch,
                        std::size_t stelle);

// Shows the text of `nummer` in the information box.
void MeldungZeigen(plattform::Ui& ui, std::span<const Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch);

}  // namespace shell

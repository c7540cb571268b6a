#pragma once
// The numbered messages of the installation into the game, the overwrite questions and the success texts of
// the folder installation. Texts with variable parts hold markers that InstallMeldungText fills in: <N> (an
// object or folder name), <S> (a track-section name), <Code> (a last-error code), <Datei> (a file name), and from
// their rows in ovl/OvlGrenzen.h <Grenze> (a track type's header lists), <Faktor> and <Sockel> (the install's copy
// budget).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace install {

// The four kinds of object that are installed into the game.
enum class Objektart { Bahn, Schienen, Wagen, Flatride };

std::span<const shell::Meldungstext> InstallMeldungstabelle();

using Einsaetze = std::vector<std::pair<std::string, std::string>>;  // marker -> text

// A refusal for a bound of ours, not a fault of the folder, keeps its road's number in words of its own: the
// number's second text (731 the copies past the install's budget, 737 and 739 a track type's header lists longer
// than any builder writes).
inline constexpr std::size_t GrenzText = 1;

// The text of `nummer` (its `stelle`-th text, from 0) in the language of `spracheEnglisch` with every marker
// replaced.
std::string InstallMeldungText(int nummer, std::int32_t spracheEnglisch, const Einsaetze& einsaetze = {},
                               std::size_t stelle = 0);
void InstallMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer, const Einsaetze& einsaetze = {},
                          std::size_t stelle = 0);

// Message 735 in the kind's wording: the ride's names leftovers of the design, the track type's and the car
// set's do not.
std::string Meldung735Text(Objektart art, std::int32_t spracheEnglisch);

// The message shown when the object's folder in the game cannot be created: 717 ride, 719 track type, 718 car
// set, 720 flat ride.
int OrdnerMeldungsnummer(Objektart art);

// The overwrite question of a kind for an object folder that exists, and its title ("Warnung" / "Warning").
std::string UeberschreibenFrage(Objektart art, std::int32_t spracheEnglisch);
std::string WarnungTitel(std::int32_t spracheEnglisch);

// "Alles okay! ..." after a folder installation of a ride, a car set or a track type.
std::string ErfolgText(Objektart art, std::int32_t spracheEnglisch);

}  // namespace install

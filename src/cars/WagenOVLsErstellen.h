#pragma once
// The build operation of the car kind: from the car record it writes the car set's OVL pair
// "<WagenName>.common.ovl" / ".unique.ovl" into the folder <WagenName> inside the car data file's folder: one
// RideCar per used car slot, the RideTrain, and the structures of every model named in the slots.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cars/WagenDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlPaar.h"

namespace shell {
class TForm1;
struct Programmoptionen;
}

namespace cars {

// Loader indices of the car pair's loader table.
inline constexpr std::uint32_t BoneAnimLoaderIndex = 0;
inline constexpr std::uint32_t BoneShapeLoaderIndex = 1;
inline constexpr std::uint32_t FlexiTextureLoaderIndex = 2;
inline constexpr std::uint32_t RideCarLoaderIndex = 3;
inline constexpr std::uint32_t RideTrainLoaderIndex = 4;
inline constexpr std::uint32_t SplineLoaderIndex = 5;
inline constexpr std::uint32_t SceneryItemVisualLoaderIndex = 6;

// The seven entries, the same in both files of the car pair (187 bytes).
std::vector<ovl::OvlLoader> WagenLoaderTabelle();

// The shared texture pairs: referenced by the unique file when a model of any slot names one, and copied from
// the data file's folder next to the pair.
inline constexpr std::array<const char*, 3> SharedTexturPaare = {"Texture", "Textures", "CustomLogo"};

// 1 when both output files were written and the working files removed; 0 when the build stopped (after a
// message, or without one when the user declined to overwrite an existing pair). `ausgabebudget` is the build's
// output budget (modell::Baubudget; tests pass a narrow one).
std::int32_t WagenOVLsErstellenAuslagerung(shell::TForm1& form, const WagenDaten& wagen, ovl::OvlArbeitsbereich& ws,
                                           const ovl::Budgetzeile& ausgabebudget = ovl::BauAusgabeBudget);

// The step after the last structure: closes the slot files, resolves the pointers, sorts the name directories,
// writes <WagenName>.common.ovl / .unique.ovl into `ausgabeordner` (the unique file references the shared
// texture pairs when a flag of slots 1..6 is set), removes the working files and copies the shared texture
// pairs of the data file's folder next to the pair. False (after the message of the failed step, every file
// closed) when the pair could not be written; the working files then stay.
bool WagenPaarErstellen(ovl::OvlArbeitsbereich& ws, const shell::Programmoptionen& opt, const std::string& wagenName,
                        const std::string& ausgabeordner,
                        const std::array<std::int32_t, WagenSlotPlaetze>& sharedTextureReferenz);

// The car-name check of the used slots: 0 when the set may be built, else the message number 201 to 204;
// `n` receives the number of used slots.
int WagenNamenPruefung(const WagenSlotTabelle& slots, int& n);

// The model names of slot p that are taken over, in order: part A, part B, the four wheel sets, the two axles;
// an empty name and a name equal to an earlier one of its group are left out.
std::vector<std::string> GewaehlteModellnamen(const WagenSlotTabelle& slots, int p);

// The check of the car set's name, which names the output folder and files: nullopt when it passes, else the
// text that message 935 quotes.
std::optional<std::string> WagenNameAbgelehnt(const std::string& wagenName);

}  // namespace cars

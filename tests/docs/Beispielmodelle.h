#pragma once
// The model pairs the tutorial's track, car and flat-ride examples need beside their data files, as "Importer"
// would make them. They lie in docs/examples/ and are made byte by byte by the model helpers of the tests (never
// by the program's own writer); the test Beispielmodelle makes them again and compares, so they never drift.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace doku {

// One example model pair: <Ordner>/<Name>.common.ovl and .unique.ovl below docs/examples/.
struct Beispielmodell {
  std::string Ordner;  // "track", "cars", "flatride"
  std::string Name;
  std::function<void(const std::filesystem::path& ordner, const std::string& name)> Schreiben;
};

// Every example model pair, in the order of the tutorial.
std::vector<Beispielmodell> Beispielmodelle();

// A track section's model <abschnitt>.common.ovl / .unique.ovl: its visual "<abschnitt>:svd" with one
// StaticShape, a reference to the shared textures and the two splines its TrackSection refers to,
// "<abschnitt>SplineL:spl" and "<abschnitt>SplineR:spl".
void SchienenmodellSchreiben(const std::filesystem::path& ordner, const std::string& abschnitt);

// A car model <name>.common.ovl / .unique.ovl: its visual "<name>:svd", one BoneShape, one animation, one
// FlexiTexture and one spline.
void WagenmodellSchreiben(const std::filesystem::path& ordner, const std::string& name);

// A flat ride's model <name>.common.ovl / .unique.ovl: its visual "<name>:svd", one BoneShape, the four ride
// animations "Anim1Idle:ban" .. "Anim4Stop:ban", one FlexiTexture, the splines "Loop:spl" and "Path01:spl".
void FlatridemodellSchreiben(const std::filesystem::path& ordner, const std::string& name);

}  // namespace doku

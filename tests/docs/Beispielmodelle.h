#pragma once
// The model pairs the tutorial's track, car and flat-ride examples need beside their data files, as "Importer"
// would make them. They are written byte by byte at test time by the model helpers of the tests (never by the
// program's own writer), so no binary lies in docs/examples.
#include <filesystem>
#include <string>

namespace doku {

// A track section's model <abschnitt>.common.ovl / .unique.ovl: its visual "<abschnitt>:svd" with one
// StaticShape, a reference to the shared textures and one real spline "<abschnitt>SplineL:spl".
void SchienenmodellSchreiben(const std::filesystem::path& ordner, const std::string& abschnitt);

// A car model <name>.common.ovl / .unique.ovl: its visual "<name>:svd", one BoneShape, one animation, one
// FlexiTexture and one spline.
void WagenmodellSchreiben(const std::filesystem::path& ordner, const std::string& name);

// A flat ride's model <name>.common.ovl / .unique.ovl: its visual "<name>:svd", one BoneShape, the four ride
// animations "Anim1Idle:ban" .. "Anim4Stop:ban", one FlexiTexture, the splines "Loop:spl" and "Path1:spl".
void FlatridemodellSchreiben(const std::filesystem::path& ordner, const std::string& name);

}  // namespace doku

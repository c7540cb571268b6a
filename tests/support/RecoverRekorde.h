#pragma once
// Records the model recovery reads, laid into a RecoverTestpaar from the documented layouts: meshes, StaticShapes
// of meshes or of effect points, BoneShapes of bones, FlexiTextures and the entries that name them. The cost cases
// of the recovery's test and of its benchmark, and its refusals' test, make their hostile pairs (records named by
// many, counts that claim a hole) from these.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/RecoverTestpaar.h"

namespace testhilfe {

// A mesh record claiming `vertices` vertices at `vertexliste` and no indices; its pair address.
std::uint32_t RecoverMesh(RecoverTestpaar& paar, std::uint32_t vertices, std::uint32_t vertexliste);

// A StaticShape whose mesh list names `meshes`, without effect points, claiming `anzahl` meshes (all of the list
// unless another count is given); its pair address.
std::uint32_t RecoverMeshform(RecoverTestpaar& paar, const std::vector<std::uint32_t>& meshes,
                              std::optional<std::uint32_t> anzahl = std::nullopt);

// A StaticShape of 1000 effect points (ovl::OvlShapeBonesHoechstens, their own lists) all naming the text at
// `text`; its pair address.
std::uint32_t RecoverEffektpunktform(RecoverTestpaar& paar, std::uint32_t text);

// A BoneShape of 1000 bones (ovl::OvlShapeBonesHoechstens, their own lists), none with a parent, all naming the text
// at `text`; its pair address.
std::uint32_t RecoverBoneform(RecoverTestpaar& paar, std::uint32_t text);

// A FlexiTexture of `frames` frames of side `seite`, all with one palette, frame k's plane at `ebene(k)`, claiming
// `anzahl` frames; its pair address.
std::uint32_t RecoverTextur(RecoverTestpaar& paar, std::uint32_t anzahl, std::uint32_t frames, std::uint32_t seite,
                            const std::function<std::uint32_t(std::uint32_t)>& ebene);

// Both name directories full (2 x RecoverTestpaar::NamenMax entries) naming the structure at `daten`, the k-th
// named `name(k)`, the first half in the common file.
void RecoverEintraege(RecoverTestpaar& paar, std::uint32_t daten,
                      const std::function<std::string(std::uint32_t)>& name);

}  // namespace testhilfe

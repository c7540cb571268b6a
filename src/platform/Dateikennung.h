#pragma once
// Which file a name leads to: the file functions follow links, and Windows finds a name ignoring case, so several
// names of a folder may lead to one file. A road that counts what a folder holds counts each file once.
#include <cstdint>
#include <optional>
#include <string>

namespace plattform {

struct Dateikennung {
  std::uint64_t geraet = 0;
  std::uint64_t knoten = 0;
  std::uint64_t groesse = 0;  // bytes

  // The same file, whatever name led to it.
  bool GleicheDatei(const Dateikennung& b) const { return geraet == b.geraet && knoten == b.knoten; }
};

// The file a path text leads to (through links, as a copy reads it); nullopt where no regular file stands at the
// name, as a copy would find none to read.
std::optional<Dateikennung> DateikennungVon(const std::string& pfad);

}  // namespace plattform

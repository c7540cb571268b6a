#pragma once
// Read-only access to HKEY_LOCAL_MACHINE, which under Wine lives in the prefix's "system.reg".
#include <optional>
#include <string>

namespace plattform {

// The string value `wert` of key `schluessel` below HKEY_LOCAL_MACHINE ("SOFTWARE\\Atari\\..."; matching of key
// and value names is case-insensitive, as in the registry). nullopt when the key cannot be opened or has no such
// string value. Texts are returned in Windows-1252.
// String values are REG_SZ and REG_EXPAND_SZ (returned as stored, not expanded); a value of another type counts
// as missing. The program is 32-bit: on a 64-bit prefix Wine keeps its view of "Software\..." below
// "Software\Wow6432Node\...", which is opened when the key itself does not exist.
std::optional<std::string> RegistryHKLMLesen(const std::string& schluessel, const std::string& wert);

// Whether the key exists at all, whether or not it holds any value.
bool RegistryHKLMSchluesselExistiert(const std::string& schluessel);

}  // namespace plattform

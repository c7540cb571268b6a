#pragma once
// The order the simple exchange sort gives
//
//   for i in 0 .. n-2: for j in i+1 .. n-1: if a[i] > a[j] then swap a[i], a[j]
//
// computed in O(n log n). Where no two keys are equal that is the one sorted order. Keys that compare equal come
// out in the order the exchange sort leaves them in, which is not their input order (the sort is not stable).
//
// Why the order of equal keys can be had without running the sort: take the keys equal to some v (V) and those
// smaller (S); the larger ones never decide anything for V. A pass of the sort carries the running minimum along,
// and the first key that is smaller than it takes over while the old one moves into its place. Seen from V this
// means: every S (in input order) is taken out of the list once, and at that moment the V keys standing before
// it (all earlier S are gone) turn by one, the first of them going to their end. After the last S the V keys
// keep their order. So the V keys end as a queue that grows at its end as they appear in the input and turns
// by one at every S in between.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <numeric>
#include <span>
#include <vector>

namespace shell {

namespace tauschsortierung_intern {

// Counts over places 0 .. n-1 (Fenwick tree): add at a place, sum up to a place, the k-th set place.
class Zaehlbaum {
 public:
  explicit Zaehlbaum(std::size_t n) : baum_(n + 1, 0) {}
  void Addieren(std::size_t platz, long wert) {
    for (std::size_t i = platz + 1; i < baum_.size(); i += i & (~i + 1)) baum_[i] += wert;
  }
  // Sum over places 0 .. platz-1.
  long SummeVor(std::size_t platz) const {
    long summe = 0;
    for (std::size_t i = platz; i > 0; i -= i & (~i + 1)) summe += baum_[i];
    return summe;
  }
  // The place where the running sum first exceeds k (k counted from 0); every count 0 or 1.
  std::size_t KterPlatz(long k) const {
    std::size_t platz = 0;
    std::size_t schritt = 1;
    while (schritt * 2 < baum_.size()) schritt *= 2;
    for (; schritt > 0; schritt /= 2) {
      if (platz + schritt < baum_.size() && baum_[platz + schritt] <= k) {
        platz += schritt;
        k -= baum_[platz];
      }
    }
    return platz;
  }

 private:
  std::vector<long> baum_;
};

// The places of a key order `nach` (sorted by key, equal keys by input place) put in the exchange sort's
// order; gleichWieVoriger(i) tells whether the key at sorted place i equals the one at place i - 1.
template <typename GleichWieVoriger>
void GleicheOrdnen(std::vector<std::size_t>& nach, GleichWieVoriger gleichWieVoriger) {
  const std::size_t n = nach.size();
  // Without two equal keys the sorted order is the answer.
  bool gleicheDa = false;
  for (std::size_t i = 1; i < n && !gleicheDa; ++i) gleicheDa = gleichWieVoriger(i);
  if (!gleicheDa) return;

  Zaehlbaum kleinere(n);  // the places of the keys smaller than the run in hand
  std::vector<std::size_t> einfuegeStelle;
  std::vector<std::size_t> lauf;
  for (std::size_t anfang = 0; anfang < n;) {
    std::size_t ende = anfang + 1;
    while (ende < n && gleichWieVoriger(ende)) ++ende;
    const std::size_t m = ende - anfang;
    if (m > 1) {
      // The queue of the run lives in a list `lauf` read from place `vorn` round to the place before it; a key
      // joins at the queue's end, which is list place `vorn`, and a turn moves `vorn` on by one.
      einfuegeStelle.assign(m, 0);
      std::size_t vorn = 0;
      for (std::size_t k = 0; k < m; ++k) {
        const std::size_t platz = nach[anfang + k];
        einfuegeStelle[k] = vorn;
        vorn = (vorn + 1) % (k + 1);
        const std::size_t bis = k + 1 < m ? nach[anfang + k + 1] : n;
        const long zwischen = kleinere.SummeVor(bis) - kleinere.SummeVor(platz + 1);
        vorn = (vorn + static_cast<std::size_t>(zwischen) % (k + 1)) % (k + 1);
      }
      // Where each key ends in the list once all have joined: the later ones first, each taking the free place
      // that was its insertion place.
      Zaehlbaum frei(m);
      for (std::size_t k = 0; k < m; ++k) frei.Addieren(k, 1);
      lauf.assign(m, 0);
      for (std::size_t k = m; k-- > 0;) {
        const std::size_t ziel = frei.KterPlatz(static_cast<long>(einfuegeStelle[k]));
        frei.Addieren(ziel, -1);
        lauf[ziel] = nach[anfang + k];
      }
      for (std::size_t k = 0; k < m; ++k) nach[anfang + k] = lauf[(vorn + k) % m];
      for (std::size_t k = 0; k < m; ++k) kleinere.Addieren(lauf[k], 1);
    } else {
      kleinere.Addieren(nach[anfang], 1);
    }
    anfang = ende;
  }
}

// a-z as A-Z in each of the eight bytes, every other byte unchanged. A byte's low seven bits plus 0x1F reach
// 0x80 from 'a' on, plus 0x05 from '{' on; no sum carries into the next byte.
inline std::uint64_t AchtGross(std::uint64_t x) {
  constexpr std::uint64_t eins = 0x0101010101010101u;
  constexpr std::uint64_t hoch = 0x8080808080808080u;
  const std::uint64_t sieben = x & ~hoch;
  const std::uint64_t abKleinA = (sieben + (0x80 - 'a') * eins) & hoch;
  const std::uint64_t nachKleinZ = (sieben + (0x80 - 'z' - 1) * eins) & hoch;
  const std::uint64_t klein = abKleinA & ~nachKleinZ & ~x;  // and the byte's own high bit clear
  return x - (klein >> 2);                                   // 0x80 >> 2 is the 0x20 between the cases
}

// Eight bytes from p on as one number, the first byte highest.
inline std::uint64_t AchtBytes(const char* p) {
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
  return x;
}

// The bytes ab .. ab+7 of the text as one number, the first byte highest, missing bytes 0.
inline std::uint64_t Wort(std::string_view text, std::size_t ab) {
  if (text.size() >= ab + 8) return AchtBytes(text.data() + ab);
  const std::size_t rest = text.size() > ab ? text.size() - ab : 0;
  if (rest == 0) return 0;
  // The text's last eight bytes, where it has them, moved up so that byte ab comes first.
  if (text.size() >= 8) return AchtBytes(text.data() + text.size() - 8) << (8 * (8 - rest));
  std::uint64_t x = 0;
  for (std::size_t i = 0; i < rest; ++i) x = (x << 8) | static_cast<unsigned char>(text[ab + i]);
  return x << (8 * (8 - rest));
}

inline unsigned char Gross(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

// The texts' order from byte ab on, both taken as they are or (MitGross) with a-z as A-Z: bytes as unsigned
// values, a text that ends first is the smaller. -1, 0 or 1.
template <bool MitGross>
int AbVergleich(std::string_view a, std::string_view b, std::size_t ab) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  std::size_t i = ab;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x = Wort(a, i);
    std::uint64_t y = Wort(b, i);
    if constexpr (MitGross) {
      x = AchtGross(x);
      y = AchtGross(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  for (; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if constexpr (MitGross) {
      x = Gross(x);
      y = Gross(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Sorts by a strict total order. Lists made of a few stretches that are each in order or in reverse order
// (names kept in order or written backwards, where "S999" follows "S1000") are merged stretch by stretch in
// linear time per round; other lists go to std::sort.
template <typename T, typename Kleiner>
void SortierenNachLaeufen(std::vector<T>& a, Kleiner kleiner) {
  const std::size_t n = a.size();
  std::vector<std::size_t> grenzen{0};  // where each stretch begins, then n
  for (std::size_t anfang = 0; anfang < n;) {
    std::size_t ende = anfang + 1;
    if (ende < n && kleiner(a[ende], a[anfang])) {
      while (ende < n && kleiner(a[ende], a[ende - 1])) ++ende;
      std::reverse(a.begin() + static_cast<std::ptrdiff_t>(anfang), a.begin() + static_cast<std::ptrdiff_t>(ende));
    } else {
      while (ende < n && !kleiner(a[ende], a[ende - 1])) ++ende;
    }
    grenzen.push_back(ende);
    anfang = ende;
    // Short stretches on average: no order worth keeping.
    if (grenzen.size() > 16 && grenzen.size() * 16 > anfang) {
      std::sort(a.begin(), a.end(), kleiner);
      return;
    }
  }
  std::vector<T> puffer(grenzen.size() > 2 ? n : 0);
  while (grenzen.size() > 2) {
    std::vector<std::size_t> neu{0};
    for (std::size_t k = 0; k + 1 < grenzen.size(); k += 2) {
      const auto anfang = a.begin() + static_cast<std::ptrdiff_t>(grenzen[k]);
      const auto mitte = a.begin() + static_cast<std::ptrdiff_t>(grenzen[k + 1]);
      const std::size_t bis = k + 2 < grenzen.size() ? grenzen[k + 2] : grenzen[k + 1];
      const auto ende = a.begin() + static_cast<std::ptrdiff_t>(bis);
      std::merge(anfang, mitte, mitte, ende, puffer.begin() + static_cast<std::ptrdiff_t>(grenzen[k]), kleiner);
      neu.push_back(bis);
    }
    a.swap(puffer);
    grenzen.swap(neu);
  }
}

// The exchange sort's order of texts in TextKleiner's order, taken as they are or (MitGross) with a-z as A-Z.
// Each text's first sixteen bytes become two numbers (first byte highest, missing bytes 0), which order the
// texts wherever they differ; only texts whose numbers agree are compared from byte 16 on (a shorter one is
// then the beginning of the other, up to zero bytes, so the rest and the lengths decide). The sort moves
// small records instead of following a pointer to each text, and with the input place as the last key every
// record is different, so any sort gives the one order the exchange sort's runs start from.
template <bool MitGross>
std::vector<std::size_t> TextOrdnung(std::span<const std::string> texte) {
  struct Eintrag {
    std::uint64_t vorn, dahinter;
    std::size_t platz;
  };
  const std::size_t n = texte.size();
  std::vector<Eintrag> eintraege(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t vorn = Wort(texte[i], 0);
    std::uint64_t dahinter = Wort(texte[i], 8);
    if constexpr (MitGross) {
      vorn = AchtGross(vorn);
      dahinter = AchtGross(dahinter);
    }
    eintraege[i] = {vorn, dahinter, i};
  }
  // -1, 0 or 1 by the texts alone.
  auto vergleich = [&](const Eintrag& a, const Eintrag& b) {
    if (a.vorn != b.vorn) return a.vorn < b.vorn ? -1 : 1;
    if (a.dahinter != b.dahinter) return a.dahinter < b.dahinter ? -1 : 1;
    return AbVergleich<MitGross>(texte[a.platz], texte[b.platz], 16);
  };
  auto kleiner = [&](const Eintrag& a, const Eintrag& b) {
    const int v = vergleich(a, b);
    return v != 0 ? v < 0 : a.platz < b.platz;
  };
  SortierenNachLaeufen(eintraege, kleiner);
  std::vector<std::size_t> nach(n);
  for (std::size_t i = 0; i < n; ++i) nach[i] = eintraege[i].platz;
  GleicheOrdnen(nach, [&](std::size_t i) { return vergleich(eintraege[i - 1], eintraege[i]) == 0; });
  return nach;
}

}  // namespace tauschsortierung_intern

// The order of std::less<std::string> (bytes as unsigned values; a text that ends first is the smaller),
// compared eight bytes at a time without a library call: sorted names often share long beginnings
// ("SECTION1234", "SECTION1235").
struct TextKleiner {
  bool operator()(std::string_view a, std::string_view b) const {
    return tauschsortierung_intern::AbVergleich<false>(a, b, 0) < 0;
  }
};

// The numbers (0-based input places) of the keys in the order the exchange sort above leaves them; `kleiner`
// is the strict order the sort compares with (a[i] > a[j] means kleiner(a[j], a[i])).
template <typename Schluessel, typename Kleiner>
std::vector<std::size_t> Tauschsortierung(const std::vector<Schluessel>& schluessel, Kleiner kleiner) {
  if constexpr (std::is_same_v<Schluessel, std::string> && std::is_same_v<Kleiner, TextKleiner>) {
    return tauschsortierung_intern::TextOrdnung<false>(schluessel);
  } else {
    const std::size_t n = schluessel.size();
    std::vector<std::size_t> nach(n);
    std::iota(nach.begin(), nach.end(), std::size_t{0});
    // Sorted by key, equal keys by input place: each run of equal keys then lists its places in input order.
    std::stable_sort(nach.begin(), nach.end(),
                     [&](std::size_t a, std::size_t b) { return kleiner(schluessel[a], schluessel[b]); });
    tauschsortierung_intern::GleicheOrdnen(
        nach, [&](std::size_t i) { return !kleiner(schluessel[nach[i - 1]], schluessel[nach[i]]); });
    return nach;
  }
}

// Puts places 1 .. platz.size() of a list that counts from 1 into a sort's order: new place i takes the element
// at old place platz[i - 1] + 1. Plain values are copied out once and gathered back without a branch per
// element; others are moved in place, one cycle of the order at a time: each element is moved once, plus one
// move per cycle.
template <typename T>
void NachOrdnung(std::vector<T>& liste, const std::vector<std::size_t>& platz) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    const std::vector<T> alt(liste.begin() + 1, liste.begin() + 1 + static_cast<std::ptrdiff_t>(platz.size()));
    for (std::size_t i = 0; i < platz.size(); ++i) liste[i + 1] = alt[platz[i]];
    return;
  }
  std::vector<bool> fertig(platz.size(), false);
  for (std::size_t start = 0; start < platz.size(); ++start) {
    if (fertig[start] || platz[start] == start) continue;
    T erster = std::move(liste[start + 1]);
    std::size_t ziel = start;
    while (platz[ziel] != start) {
      fertig[ziel] = true;
      liste[ziel + 1] = std::move(liste[platz[ziel] + 1]);
      ziel = platz[ziel];
    }
    fertig[ziel] = true;
    liste[ziel + 1] = std::move(erster);
  }
}

// The order of two texts' upper-case forms (a-z as A-Z, every other byte as it is) in TextKleiner's order,
// without making those forms: -1, 0 or 1.
inline int GrossVergleich(std::string_view a, std::string_view b) {
  return tauschsortierung_intern::AbVergleich<true>(a, b, 0);
}

// The exchange sort's order of texts compared as their upper-case forms (a-z as A-Z, every other byte as it
// is) in TextKleiner's order, without making those forms.
inline std::vector<std::size_t> TauschsortierungInGrossbuchstaben(std::span<const std::string> texte) {
  return tauschsortierung_intern::TextOrdnung<true>(texte);
}

}  // namespace shell

#pragma once
// The reference the read benchmarks are measured against in the same run: reading the same file whole, as cat
// does (open, read in large steps, close). The counter "xLesen" of a benchmark is its time over this one.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace benchhilfe {

inline double GanzLesenSekunden(const std::string& pfad, int runden = 200) {
  std::vector<char> puffer(1 << 17);
  const auto start = std::chrono::steady_clock::now();
  long summe = 0;
  for (int i = 0; i < runden; ++i) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    for (ssize_t n; (n = ::read(fd, puffer.data(), puffer.size())) > 0;) summe += puffer[0] + n;
    ::close(fd);
  }
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summe == -1 ? 0 : sekunden / runden;
}

// Times the body of a benchmark loop; the mean over the iterations in seconds.
class Stoppuhr {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stopp() {
    summe_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    ++anzahl_;
  }
  double Mittel() const { return anzahl_ == 0 ? 0 : summe_ / anzahl_; }

 private:
  std::chrono::steady_clock::time_point start_;
  double summe_ = 0;
  int anzahl_ = 0;
};

}  // namespace benchhilfe

/*
 * Reads the thread's processor clock and the process's memory from Linux, and prints results:
 * details at once, figures gathered in one string until PrintFigures.
 */
#include "bench/Measure.h"

#include <ctime>
#include <fstream>

namespace gw::bench {
namespace {

std::string figures;

double CpuNow() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // 2 s and 500000 ns give 2000.5 ms.
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double StatusMegabytes(std::string_view label) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The system reports kB, and stod skips the blanks and stops at the unit: "204800 kB" gives
    // 200.
    if (line.starts_with(label)) return std::stod(line.substr(label.size())) / 1024;
  }
  throw std::runtime_error(fmt::format("The system does not report {}", label));
}

}  // namespace

double CpuMilliseconds(const std::function<void()>& work) {
  const double start = CpuNow();
  work();
  return CpuNow() - start;
}

double Samples::Percentile(int percent) const {
  std::vector<double> sorted = values_;
  std::ranges::sort(sorted);
  // The index rounds down: 300 samples give 297 for 99 percent. Without samples, or at 100
  // percent, `at` throws.
  return sorted.at(sorted.size() * percent / 100);
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

void Detail(std::string_view what, double value, std::string_view unit) {
  fmt::print("{:<52}{:>10.2f} {}\n", what, value, unit);
  std::fflush(stdout);
}

void Figure(std::string_view name, double value) { figures += fmt::format("{}: {:.2f}\n", name, value); }
void PrintFigures() { fmt::print("\n{}", figures); }

}  // namespace gw::bench

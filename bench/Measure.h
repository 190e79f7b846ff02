#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace gw::bench {

// The processor time that this thread spends on `work`. Unlike the wall clock, it stands while others have the core.
double CpuMilliseconds(const std::function<void()>& work);

class Samples {
 public:
  void Time(const std::function<void()>& work) { values_.push_back(CpuMilliseconds(work)); }
  double Percentile(int percent) const;
  double Median() const { return Percentile(50); }

 private:
  std::vector<double> values_;
};

double ResidentMegabytes();
double PeakResidentMegabytes();

// A row of the table, printed at once.
void Detail(std::string_view what, double value, std::string_view unit);
// One of the lines that end the output.
void Figure(std::string_view name, double value);
void PrintFigures();

}  // namespace gw::bench

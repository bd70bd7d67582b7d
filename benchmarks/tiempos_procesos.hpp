#pragma once
// What the benchmarks that time fresh processes share: the clock, the
// median of the runs, and how many processes to time (VT_PROCESOS, 3 by
// default).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace vt::bench {

using Reloj = std::chrono::steady_clock;

inline double ms_desde(Reloj::time_point t0) {
    return std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
}

// -1 for no runs.
inline double mediana(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline int procesos() {
    const char* p = std::getenv("VT_PROCESOS");
    return p ? std::max(1, std::atoi(p)) : 3;
}

} // namespace vt::bench

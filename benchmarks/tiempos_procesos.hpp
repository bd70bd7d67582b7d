#pragma once
// What the benchmarks that time fresh processes share: the clock, the
// median of the runs, how many processes to time (VT_PROCESOS, 3 by
// default), and the reading of what a child sends back.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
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

// Fills `v` with the doubles a child writes on `fd` up to its end; whether
// it wrote them all.
inline bool lee_valores(int fd, std::vector<double>& v) {
    const std::size_t total = v.size() * sizeof(double);
    std::size_t leidos = 0;
    auto* p = reinterpret_cast<char*>(v.data());
    while (leidos < total) {
        const ssize_t k = read(fd, p + leidos, total - leidos);
        if (k <= 0) break;
        leidos += std::size_t(k);
    }
    return leidos == total;
}

} // namespace vt::bench

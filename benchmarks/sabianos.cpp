// The Sabian look-up on a 1 MB sabia.txt (360 records of three long lines):
// one record, and the four look-ups of the oracle with its working file.
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "tables/sabianos.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A program and a working folder under the system's temporary folder,
// holding a sabia.txt of about `bytes` bytes.
void prepara(std::size_t bytes) {
    static std::string carpeta;
    if (carpeta.empty()) {
        char plantilla[] = "/tmp/vt-bench-sabia-XXXXXX";
        carpeta = std::string(mkdtemp(plantilla)) + "/";
        std::filesystem::create_directories(carpeta + "temp");
    }
    vt::platform::folders().program_folder = carpeta;
    vt::platform::folders().temp_folder = carpeta + "temp/";
    const std::size_t largo = bytes / 1080;
    std::string t;
    t.reserve(bytes + 4000);
    for (int p = 1; p <= 360; ++p)
        for (const char* k : {"symbol ", "note ", "word "}) {
            std::string l = "    " + std::string(k) + std::to_string(p) + " ";
            l.resize(largo, 'x');
            t += l + "\r\n";
        }
    vt::text::write_file(carpeta + "sabia.txt", t);
}

void BM_SabianoUnRegistro(benchmark::State& state) {
    prepara(1 << 20);
    int fase = 0;
    for (auto _ : state) {
        vt::tables::RegistroSabiano r;
        std::string error;
        if (!vt::tables::lee_sabiano(1 + (fase++ * 97) % 360, r, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SabianoUnRegistro)->Unit(benchmark::kMillisecond);

void BM_SabianoOraculo(benchmark::State& state) {
    prepara(1 << 20);
    for (int i = 1; i <= 12; ++i) vt::engine::motor().cuspides_natal[i] = 30.0 * i - 0.5;
    for (auto _ : state) {
        vt::tables::TablaSabiana t = vt::tables::sabianos(3, 1, 0);
        if (!t.error.empty()) state.SkipWithError(t.error.c_str());
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_SabianoOraculo)->Unit(benchmark::kMillisecond);

} // namespace

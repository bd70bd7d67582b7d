#pragma once
// A FIFO standing where the program expects one of its files, watched: a
// reader that opens a FIFO waits for a writer that never comes, and a test
// of such a reader must fail, not hang. The watchdog, while it lives, opens
// the FIFO's other end whenever something holds it open to read, writes a
// line no file format of the program takes and closes it again, so that
// the reader goes on; espero() then tells the test that something opened
// the FIFO. Watching needs no deadline: the program must never open it.
//
//   const test::FifoVigilado fifo(carpeta + "idiomaVT.mdb");
//   ASSERT_TRUE(fifo.hecho());
//   ... the start ...
//   EXPECT_FALSE(fifo.espero());
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace vt::test {

class FifoVigilado {
public:
    explicit FifoVigilado(std::string ruta) : ruta_(std::move(ruta)), hecho_(::mkfifo(ruta_.c_str(), 0644) == 0) {
        if (hecho_) vigia_ = std::thread([this] { vigila(); });
    }
    ~FifoVigilado() { para(); }
    FifoVigilado(const FifoVigilado&) = delete;
    FifoVigilado& operator=(const FifoVigilado&) = delete;

    // Whether the FIFO was made (nothing stood at its path).
    bool hecho() const { return hecho_; }
    // Whether anything opened it to read.
    bool espero() const { return espero_; }
    // Ends the watching; the FIFO stays.
    void para() {
        fin_ = true;
        if (vigia_.joinable()) vigia_.join();
    }
    const std::string& ruta() const { return ruta_; }

private:
    void vigila() {
        static constexpr char linea[] = "A FIFO stood here in place of a file of the program.\r\n";
        while (!fin_) {
            // Opens only while a reader holds the FIFO, or waits in its open.
            const int fd = ::open(ruta_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                espero_ = true;
                if (::write(fd, linea, sizeof linea - 1) < 0) {
                    // The reader gone meanwhile: closing ends it all the same.
                }
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string ruta_;
    bool hecho_;
    std::atomic<bool> espero_{false};
    std::atomic<bool> fin_{false};
    std::thread vigia_;
};

} // namespace vt::test

#pragma once
// Keeps the engine's shared state across a computation that has to run
// through it, and puts it back on every way out.
#include "engine/estado.hpp"

namespace vt::forecast {

class GuardaMotor {
public:
    GuardaMotor() : copia_(engine::motor()) {}
    ~GuardaMotor() { engine::motor() = copia_; }
    GuardaMotor(const GuardaMotor&) = delete;
    GuardaMotor& operator=(const GuardaMotor&) = delete;

private:
    engine::EstadoMotor copia_;
};

} // namespace vt::forecast

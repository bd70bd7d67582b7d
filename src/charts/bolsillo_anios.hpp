#pragma once
// The pocket wheel's age-year ring: every house cut into six parts of its
// own width, five ticks just outside the outer circle, and at the fourth
// the last two digits of the year the age point reaches it.
#include <string>

namespace vt::charts {

// The label of house i for a birth date "dd/mm/yyyy...": Y + 4 + 6 (i - 1)
// cut to its last two characters.
std::string rotulo_anio_bolsillo(const std::string& fecha_cli, int casa);

void graf_anios_nat();
void pr_graf_anios_nat();

} // namespace vt::charts

#pragma once
// The printed page of the technique aspect listing: "Aspects to Radix for"
// and the client at the top left, the listing page's lines below in a
// fixed-pitch face (the columns of the list stay aligned), the page number
// when there are several, and the page footer. Coordinates are twips on the
// printer and on the preview canvas alike.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::forecast {

// The lines the listing shows on its page p (0 the first): the first page's
// lines, and on a later page the two heading lines and that page's lines.
std::vector<std::string> lineas_pagina_aspectos(const std::vector<std::string>& lineas, int p);
// The number of listing pages (1 for an empty list).
int paginas_aspectos(const std::vector<std::string>& lineas);

// Page p (0 the first) of `lineas` for `cliente`; `titulo` the caption of
// the window printing, for the page frame.
void pagina_aspectos(platform::Surface& s, const std::vector<std::string>& lineas, int p,
                     const std::string& cliente, const std::string& titulo);

} // namespace vt::forecast

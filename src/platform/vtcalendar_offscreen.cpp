/*
 * Paints onto an in-memory surface through a SurfaceBackend and copies the result to the screen in
 * one step. Initialize must come first: until then FillRect and BlastToScreen return at once.
 * Draw3DRect is built from three FillRect calls, so drawing passes through the single opaque_text
 * call there. The text colour and the font are state that each later fill picks up.
 */
#include "platform/vtcalendar_offscreen.hpp"

namespace vt::platform {

Color translate_color(Color color, SurfaceBackend& backend) {
    if (color & kSystemColorFlag) return backend.system_color(static_cast<int>(color & 0xFF));
    return color & 0xFFFFFF;
}

void OffScreenDC::Font(const CalFont* NewFont) {
    // A null font keeps the earlier selection, so has_font_ never goes back to false.
    if (!NewFont) return;
    font_ = *NewFont;
    has_font_ = true;
}

void OffScreenDC::Initialize(int CtlWidth, int CtlHeight) {
    mcxCtlWidth = CtlWidth;
    mcyCtlHeight = CtlHeight;
    backend_.create(CtlWidth, CtlHeight);
    initialized_ = true;
}

void OffScreenDC::FillRect(int nLeft, int nTop, int nWidth, int nHeight, Color rgbColor,
                           const std::string& sCaption, int CaptionAlign) {
    if (!initialized_) return;
    // The fill colour stays behind as the back colour; after Draw3DRect, BackColor() is therefore
    // the face colour.
    back_ = rgbColor;
    int x = 0, y = 0;
    if (!sCaption.empty()) {
        const TextSize size = backend_.text_extent(sCaption, has_font_ ? font_ : CalFont{});
        // The remainder picks the column and the quotient the row: 5 gives column 2 and row 1,
        // right-aligned at the top.
        const int column = CaptionAlign >= 0 && CaptionAlign <= 8 ? CaptionAlign % 3 : 0;
        const int row = CaptionAlign >= 0 && CaptionAlign <= 8 ? CaptionAlign / 3 : 0;
        switch (column) {
        case 1: x = nLeft + 3; break;
        case 2: x = nLeft + nWidth - 3 - size.width; break;
        default: x = nLeft + (nWidth - size.width) / 2; break;
        }
        switch (row) {
        case 1: y = nTop + 3; break;
        case 2: y = nTop + nHeight - 3 - size.height; break;
        default: y = nTop + (nHeight - size.height) / 2; break;
        }
    }
    backend_.opaque_text({nLeft, nTop, nLeft + nWidth, nTop + nHeight}, rgbColor, x, y, sCaption,
                         text_, has_font_ ? &font_ : nullptr);
}

void OffScreenDC::Draw3DRect(int nLeft, int nTop, int nWidth, int nHeight,
                             const std::string& sCaption, int CaptionAlign, int Appearance) {
    // The three system colours are fetched on first use and then kept; a face of 0 means not
    // fetched yet.
    if (face_ == 0) {
        face_ = backend_.system_color(15);
        highlight_ = backend_.system_color(20);
        shadow_ = backend_.system_color(16);
    }
    Color outer = 0, inner = 0;
    switch (Appearance) {
    case 0: outer = shadow_; inner = highlight_; break;
    case 1: outer = shadow_; inner = shadow_; break;
    case 2: outer = highlight_; inner = shadow_; break;
    case 3: outer = highlight_; inner = 0; break;
    default: break;
    }
    // The edges come from overlap: the second fill leaves the outer colour on the right column and
    // bottom row, the third leaves the inner colour on the left and top.
    FillRect(nLeft, nTop, nWidth, nHeight, outer, {}, 0);
    FillRect(nLeft, nTop, nWidth - 1, nHeight - 1, inner, {}, 0);
    FillRect(nLeft + 1, nTop + 1, nWidth - 2, nHeight - 2, face_, sCaption, CaptionAlign);
    if (Appearance == 3) InvertRect(nLeft + 1, nTop + 1, nWidth - 2, nHeight - 2);
}

void OffScreenDC::BlastToScreen(int Left, int Top, int Width, int Height) {
    if (!initialized_) return;
    backend_.copy_to_screen(Left, Top, Width == -1 ? mcxCtlWidth : Width,
                            Height == -1 ? mcyCtlHeight : Height);
}

} // namespace vt::platform
